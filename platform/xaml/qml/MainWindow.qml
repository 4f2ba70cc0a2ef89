import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml

// The application window: a chrome bar with the back button, and the root frame below it. On the console
// family the window fills the screen and the content keeps inside the TV-safe margins.
AppWindow {
    id: window
    width: 1024
    height: 768
    color: "#101418"
    rootFrame: frame

    Rectangle {
        id: chrome
        objectName: "chrome"
        readonly property bool shown: !window.isConsole && !window.isFullScreenMode
        visible: shown
        height: shown ? 40 : 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        color: "#1b2129"

        ToolButton {
            objectName: "backButton"
            visible: SystemNavigationManager.appViewBackButtonVisibility === Xaml.AppViewBackButtonVisibility.Visible
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
            text: "\u2190"
            font.pixelSize: 20
            palette.buttonText: "white"
            focusPolicy: Qt.NoFocus
            onClicked: SystemNavigationManager.raiseBackRequested()
        }
    }

    Frame {
        id: frame
        objectName: "rootFrame"
        anchors {
            left: parent.left; right: parent.right; top: chrome.bottom; bottom: parent.bottom
            leftMargin: window.tvSafeHorizontal; rightMargin: window.tvSafeHorizontal
            topMargin: window.tvSafeVertical; bottomMargin: window.tvSafeVertical
        }
    }
}
