import QtQuick
import RewindaViewsTest

TestCorePage {
    ListView {
        objectName: "first"
        width: 300
        height: 200
        model: 20
        delegate: Rectangle { width: 300; height: 50; color: "#333" }
    }
    ListView {
        objectName: "second"
        y: 200
        width: 300
        height: 200
        model: 20
        delegate: Rectangle { width: 300; height: 50; color: "#555" }
    }
}
