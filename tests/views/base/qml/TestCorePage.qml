import QtQuick
import Rewinda.Platform.Xaml
import RewindaViewsTest

TestCorePage {
    analyticsPageName: "test-page"
    Item {
        objectName: "focusTarget"
        width: 10
        height: 10
        activeFocusOnTab: true
    }

    VisualStateGroup {
        objectName: "viewStates"
        name: "ApplicationViewStates"
        states: [
            State { name: "FullScreenLandscape" },
            State { name: "Filled" },
            State { name: "Snapped" },
            State { name: "FullScreenPortrait" }
        ]
    }
}
