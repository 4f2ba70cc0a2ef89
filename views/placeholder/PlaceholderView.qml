import QtQuick
import Rewinda.UiKit
import Rewinda.Views

PlaceholderView {
    id: page
    objectName: "placeholderView"

    Text {
        objectName: "sectionTitle"
        anchors.centerIn: parent
        text: page.sectionTitle
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
    }
}
