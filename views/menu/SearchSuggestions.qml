import QtQuick
import QtQuick.Controls
import Rewinda.UiKit
import Rewinda.Views

// The menu's search field with its suggestions, inside a search popup.
FocusScope {
    id: panel

    required property var vm
    readonly property alias textBox: field
    readonly property alias suggestions: list

    signal chosen()

    function choose(item) {
        panel.vm.selectSearchItemCommand.Execute(item);
        panel.chosen();
    }

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Theme.spacingS

        TextField {
            id: field
            objectName: "searchTextBox"
            width: parent.width
            height: Theme.controlHeight
            focus: true
            placeholderText: Localization.text("StartSearchText")
            placeholderTextColor: Theme.textMuted
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            leftPadding: Theme.spacingM
            rightPadding: Theme.spacingM
            background: Rectangle {
                radius: Theme.radiusS
                color: Theme.surfaceRaised
                border.width: field.activeFocus ? Theme.focusBorderWidth : 1
                border.color: field.activeFocus ? Theme.highlight : Theme.divider
            }
            onTextEdited: panel.vm.queryText = text
            Connections {
                target: panel.vm
                function onQueryTextChanged() {
                    if (field.text !== panel.vm.queryText) field.text = panel.vm.queryText;
                }
            }
            // Down moves to the suggestions and selects the first.
            Keys.onDownPressed: event => {
                list.forceActiveFocus();
                if (list.count > 0) list.currentIndex = 0;
                event.accepted = false;
            }
        }

        ListView {
            id: list
            objectName: "limitedSearchResults"
            width: parent.width
            height: contentHeight
            interactive: false
            keyNavigationEnabled: true
            model: panel.vm.limitedSearchResults
            delegate: Item {
                id: suggestion
                required property var modelData
                required property int index
                width: ListView.view.width
                height: Theme.controlHeight
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusS
                    color: suggestion.ListView.isCurrentItem && list.activeFocus ? Theme.surfaceRaised : "transparent"
                    border.width: suggestion.ListView.isCurrentItem && list.activeFocus ? Theme.focusBorderWidth : 0
                    border.color: Theme.highlight
                }
                Text {
                    anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: Theme.spacingM }
                    text: suggestion.modelData.brand ? suggestion.modelData.brand.name : ""
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.choose(suggestion.modelData)
                }
            }
            Keys.onReturnPressed: if (currentItem) panel.choose(currentItem.modelData)
            Keys.onEnterPressed: if (currentItem) panel.choose(currentItem.modelData)
            Keys.onUpPressed: event => {
                if (currentIndex <= 0) { field.forceActiveFocus(); event.accepted = true; } else { event.accepted = false; }
            }
        }

        Text {
            objectName: "NoItemsToShowPanel"
            visible: panel.vm.isNothingToShow
            text: Localization.text("NoResultsFoundText")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
