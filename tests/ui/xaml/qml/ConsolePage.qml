import QtQuick
import RewindaTest

RecordingPage {
    objectName: "console"
}
