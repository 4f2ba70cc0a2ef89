import QtQuick
import Rewinda.UiKit

// Title area on top, a divider in the highlight colour, then the content; a spinner while loading.
LoadableContentPageBase {
    id: page

    default property alias content: contentArea.data

    onTitleContentChanged: if (titleContent) titleContent.parent = titleArea

    Item {
        id: titleArea
        objectName: "titleArea"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: childrenRect.height
    }

    Rectangle {
        id: divider
        objectName: "divider"
        visible: !page.isHideDivider
        anchors { left: parent.left; right: parent.right; top: titleArea.bottom; topMargin: Theme.spacingS }
        height: Math.max(1, Theme.spacingXs / 2)
        color: page.highlightBrush.valid ? page.highlightBrush : Theme.accent
    }

    Item {
        id: contentArea
        objectName: "contentArea"
        visible: !page.isHideSlice
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: divider.visible ? divider.bottom : titleArea.bottom; topMargin: Theme.spacingM
        }
    }

    Spinner {
        anchors.centerIn: contentArea
        isActive: page.isLoading
    }
}
