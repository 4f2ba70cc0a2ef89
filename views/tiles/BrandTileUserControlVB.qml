import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

// A programme brand tile: its picture and its texts under it.
BrandTileUserControlVBBase {
    id: control

    property real imageHeight: width * 424 / 752
    readonly property alias image: picture

    implicitHeight: imageHeight + Theme.spacingS + element.implicitHeight

    CatalogueImage {
        id: picture
        objectName: "tileImage"
        width: parent.width
        height: control.imageHeight
        placeholderColor: Theme.surfaceRaised
        source: control.imageHref !== "" ? ValueConverters.imageResize(control.imageHref, 752, 424) : ""
    }

    ContentTile {
        id: element
        objectName: "BrandElement"
        anchors { left: parent.left; right: parent.right; top: picture.bottom; topMargin: Theme.spacingS }
        title: control.brand ? control.brand.name : ""
        summaryHeader: control.summaryHeader
        summary: control.summary
        newSeriesVisibility: ValueConverters.booleanToVisibility(control.sliceItem ? control.sliceItem.newSeriesAvailable : false)
    }
}
