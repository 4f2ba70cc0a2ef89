import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit

// Four dots that pulse in turn while the spinner is active.
SpinnerBase {
    id: spinner

    readonly property bool showing: activeStates.currentState === "Active"
    property color dotColour: Theme.textPrimary

    implicitWidth: rectanglesStackPanel.implicitWidth
    implicitHeight: rectanglesStackPanel.implicitHeight
    opacity: 0

    Rectangle { id: templateRectangle; objectName: "TemplateRectangle"; visible: false; color: spinner.dotColour; opacity: 0.3 }
    Rectangle { id: templateActiveRectangle; objectName: "TemplateActiveRectangle"; visible: false; color: spinner.dotColour }

    Row {
        id: rectanglesStackPanel
        objectName: "rectanglesStackPanel"
        spacing: Theme.spacingS

        Repeater {
            model: 4
            Rectangle {
                id: dot
                required property int index
                objectName: "Rectangle" + (index + 1)
                width: Theme.spacingM
                height: width
                radius: width / 2
                color: templateRectangle.color
                opacity: templateRectangle.opacity

                SequentialAnimation on opacity {
                    running: spinner.showing
                    loops: Animation.Infinite
                    PauseAnimation { duration: dot.index * Theme.durationNormal }
                    NumberAnimation { to: templateActiveRectangle.opacity; duration: Theme.durationNormal }
                    NumberAnimation { to: templateRectangle.opacity; duration: Theme.durationSlow }
                    PauseAnimation { duration: (3 - dot.index) * Theme.durationNormal }
                }
            }
        }
    }

    VisualStateGroup {
        id: activeStates
        name: "ActiveStates"
        states: [
            State { name: "Active"; PropertyChanges { target: spinner; opacity: 1 } },
            State { name: "NotActive"; PropertyChanges { target: spinner; opacity: 0 } }
        ]
    }

    VisualStateGroup {
        name: "ThemeStates"
        states: [
            State { name: "DarkTheme"; PropertyChanges { target: spinner; dotColour: Theme.textPrimary } },
            State { name: "LightTheme"; PropertyChanges { target: spinner; dotColour: Theme.background } }
        ]
    }
}
