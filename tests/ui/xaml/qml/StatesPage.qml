import QtQuick
import Rewinda.Platform.Xaml

Page {
    id: page
    width: 400
    height: 300

    Rectangle {
        id: box
        objectName: "box"
        width: 10
        height: 10
        opacity: 1
    }

    VisualStateGroup {
        objectName: "layout"
        name: "LayoutStates"
        states: [
            State { name: "Narrow"; PropertyChanges { target: box; width: 50 } },
            State { name: "Wide"; PropertyChanges { target: box; width: 200 } }
        ]
    }

    VisualStateGroup {
        objectName: "fade"
        name: "FadeStates"
        states: [
            State { name: "Shown"; PropertyChanges { target: box; opacity: 1 } },
            State { name: "Hidden"; PropertyChanges { target: box; opacity: 0 } }
        ]
        transitions: [
            Transition { NumberAnimation { property: "opacity"; duration: 80 } }
        ]
    }
}
