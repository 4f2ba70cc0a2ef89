import QtQuick
import RewindaTest

RecordingPage {
    id: page

    Rectangle {
        anchors.fill: parent
        color: page.objectName === "details" ? "#2d5b88" : "#3c7a4a"
    }

    Text {
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 40
        text: page.objectName === "details" ? "Details page" : "Home page"
    }
}
