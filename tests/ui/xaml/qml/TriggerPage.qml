import QtQuick
import Rewinda.Platform.Xaml
import RewindaTest

Page {
    TestTrigger { id: wide; objectName: "wide" }
    TestTrigger { id: tall; objectName: "tall"; startActive: true }

    Rectangle { id: box; objectName: "box"; width: 10; height: 10 }

    VisualStateGroup {
        objectName: "width"
        states: [ State { name: "Wide"; when: wide.isActive; PropertyChanges { target: box; width: 300 } } ]
    }
    VisualStateGroup {
        objectName: "height"
        states: [ State { name: "Tall"; when: tall.isActive; PropertyChanges { target: box; height: 300 } } ]
    }
}
