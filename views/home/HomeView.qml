import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

HomeView {
    id: page
    objectName: "homeView"
    analyticsPageName: "home"
    scrollViewer: slicesListView

    readonly property var vm: page.viewModel
    readonly property bool consoleLayout: Theme.isConsole
    // Tiles per row by window band; the console shows three and a see-all button.
    readonly property int columns: consoleLayout ? 3 : width >= 1366 ? 5 : width >= 1024 ? 4 : width >= 640 ? 3 : 2
    readonly property real tileWidth: (width - 2 * Theme.pageMargin - (columns - 1) * Theme.spacingM
                                       - (consoleLayout ? Theme.controlHeight * 3 : Theme.controlHeight)) / columns

    Rectangle { anchors.fill: parent; color: Theme.background }

    ListView {
        id: slicesListView
        objectName: "slicesListView"
        anchors.fill: parent
        visible: !(page.vm && page.vm.isCmsError)
        topMargin: Theme.spacingL
        bottomMargin: Theme.spacingXl
        spacing: Theme.spacingL
        clip: true
        focus: true
        keyNavigationEnabled: true
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: height * 0.25
        preferredHighlightEnd: height * 0.75
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: height
        model: page.vm ? page.vm.slices : null

        header: Loader {
            id: heroLoader
            objectName: "heroSlice"
            width: slicesListView.width
            height: item && page.vm && page.vm.heroSlice && page.vm.heroSlice.sliceItemsCount > 0
                    ? item.implicitHeight + Theme.spacingL : 0
            visible: height > 0
            focus: false
            sourceComponent: page.consoleLayout ? heroXbox : heroDesktop
        }

        delegate: Loader {
            required property int index
            required property var modelData
            width: slicesListView.width
            height: item ? item.implicitHeight : 0
            focus: ListView.isCurrentItem
            sourceComponent: page.consoleLayout ? sliceXbox : sliceDesktop
            onLoaded: {
                item.sliceViewModel = modelData;
                item.focus = true;
                if (page.consoleLayout) {
                    page.homeSliceXboxViewLoaded(item);
                }
            }
        }

        Keys.onUpPressed: event => {
            const hero = headerItem && headerItem.item;
            if (currentIndex === 0 && hero && headerItem.visible && !hero.activeFocus) {
                hero.forceActiveFocus();
                positionViewAtBeginning();
                event.accepted = true;
            } else {
                event.accepted = false;
            }
        }
    }

    Component {
        id: heroDesktop
        HomeHeroSliceView {
            sliceViewModel: page.vm ? page.vm.heroSlice : null
            tileWidth: page.tileWidth * 2 + Theme.spacingM
            downTarget: slicesListView.currentItem
        }
    }

    Component {
        id: heroXbox
        HomeHeroSliceXboxView {
            id: hero
            sliceViewModel: page.vm ? page.vm.heroSlice : null
            Component.onCompleted: page.homeHeroSliceXboxViewLoaded(hero)
            Keys.onDownPressed: slicesListView.forceActiveFocus()
        }
    }

    Component {
        id: sliceDesktop
        HomeSliceView {
            sliceViewModel: null
            tileWidth: page.tileWidth
        }
    }

    Component {
        id: sliceXbox
        HomeSliceXboxView {
            tileWidth: page.tileWidth
        }
    }

    Spinner {
        objectName: "loadingSpinner"
        anchors.centerIn: parent
        isActive: page.vm ? page.vm.isLoading : false
    }

    ErrorContainer {
        anchors.centerIn: parent
        isServiceError: page.vm ? page.vm.isServiceError : false
        isConnectionError: page.vm ? page.vm.isConnectionError : false
    }

    function focusHero() {
        const hero = slicesListView.headerItem && slicesListView.headerItem.item;
        if (hero && slicesListView.headerItem.visible) {
            hero.forceActiveFocus();
            slicesListView.positionViewAtBeginning();
            return true;
        }
        return false;
    }

    // The hero row takes focus when it arrives after the page had it.
    Connections {
        target: page.vm
        function onHeroSliceChanged() {
            if (page.activeFocus || slicesListView.activeFocus) Qt.callLater(page.focusHero);
        }
    }

    // Focus arriving on the page goes to the hero row, or the first row without one.
    onActiveFocusChanged: {
        if (activeFocus && !page.focusHero()) {
            slicesListView.forceActiveFocus();
        }
    }
}
