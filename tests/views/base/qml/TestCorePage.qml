import QtQuick
import RewindaViewsTest

TestCorePage {
    Item {
        objectName: "focusTarget"
        width: 10
        height: 10
        activeFocusOnTab: true
    }
}
