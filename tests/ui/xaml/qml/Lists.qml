import QtQuick

Item {
    width: 300
    height: 200

    ListView {
        objectName: "list"
        width: 300
        height: 200
        model: ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
        delegate: Rectangle { width: 300; height: 50; color: index % 2 ? "#333" : "#555" }
    }

    Flickable {
        objectName: "plain"
        width: 100
        height: 100
        contentWidth: 100
        contentHeight: 400
    }
}
