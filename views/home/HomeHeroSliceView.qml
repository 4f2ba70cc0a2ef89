import QtQuick
import Rewinda.UiKit
import Rewinda.Views

// The hero row on desktop and phone: larger tiles under the row's title.
HomeSliceView {
    objectName: "RootGrid"
    showSeeAll: false
    titleSize: Theme.fontTitle
}
