import QtQuick
import RewindaTest

RecordingPage {
    Item {
        objectName: "inner"
        Item {
            objectName: "nested"
        }
    }
}
