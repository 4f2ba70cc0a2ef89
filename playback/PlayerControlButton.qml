import QtQuick
import QtQuick.Controls
import Rewinda.UiKit

// A round control-panel button drawing one glyph: "play", "pause", "rewind", "forward", "fullscreen" or
// "exitFullscreen". Return, Enter and the controller's A press it.
Button {
    id: control

    property string glyph: "play"

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.StrongFocus
    scale: ring.growth
    onGlyphChanged: shape.requestPaint()

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    background: Rectangle {
        radius: height / 2
        color: control.glyph === "play" || control.glyph === "pause" ? Theme.accent : Theme.surfaceRaised
        opacity: control.enabled ? (control.down ? 0.8 : 1.0) : 0.4
        FocusRing {
            id: ring
            shown: control.activeFocus
            radius: height / 2
        }
    }

    contentItem: Canvas {
        id: shape
        implicitWidth: Theme.iconSize / 2
        implicitHeight: Theme.iconSize / 2
        onPaint: {
            const c = getContext("2d")
            const w = width, h = height
            c.reset()
            c.fillStyle = Theme.textOnAccent
            c.strokeStyle = Theme.textOnAccent
            c.lineWidth = Math.max(1, w / 10)
            function triangle(x0, x1, y0, y1) {
                c.beginPath(); c.moveTo(x0, y0); c.lineTo(x1, (y0 + y1) / 2); c.lineTo(x0, y1); c.closePath(); c.fill()
            }
            switch (control.glyph) {
            case "play": triangle(w * 0.2, w * 0.9, 0, h); break
            case "pause": c.fillRect(w * 0.15, 0, w * 0.25, h); c.fillRect(w * 0.6, 0, w * 0.25, h); break
            case "forward": triangle(0, w / 2, h * 0.1, h * 0.9); triangle(w / 2, w, h * 0.1, h * 0.9); break
            case "rewind": triangle(w / 2, 0, h * 0.1, h * 0.9); triangle(w, w / 2, h * 0.1, h * 0.9); break
            case "fullscreen": c.strokeRect(w * 0.1, h * 0.2, w * 0.8, h * 0.6); break
            case "exitFullscreen": c.strokeRect(w * 0.3, h * 0.35, w * 0.4, h * 0.3); break
            }
        }
    }
}
