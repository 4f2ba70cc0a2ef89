import QtQuick
import QtQuick.Controls
import Rewinda.UiKit

// Page-up and page-down buttons stacked on the edge of a scrolling area.
ScrollViewPagerBase {
    id: pager

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight * 2 + Theme.spacingS

    component Chevron: Button {
        id: chevron
        property bool pointsUp: true
        width: Theme.controlHeight
        height: Theme.controlHeight
        focusPolicy: Qt.NoFocus
        opacity: enabled ? 1 : 0.35
        background: Rectangle {
            radius: Theme.radiusM
            color: chevron.down ? Theme.surfaceRaised : Theme.surface
        }
        contentItem: Canvas {
            id: glyph
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                const arm = Theme.iconSize / 3
                const cx = width / 2
                const cy = height / 2
                const rise = chevron.pointsUp ? -arm / 2 : arm / 2
                ctx.reset()
                ctx.strokeStyle = Theme.textPrimary
                ctx.lineWidth = Theme.focusBorderWidth / 2
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.beginPath()
                ctx.moveTo(cx - arm, cy - rise)
                ctx.lineTo(cx, cy + rise)
                ctx.lineTo(cx + arm, cy - rise)
                ctx.stroke()
            }
        }
    }

    Column {
        spacing: Theme.spacingS
        Chevron { objectName: "T_UpButton"; pointsUp: true }
        Chevron { objectName: "T_DownButton"; pointsUp: false }
    }
}
