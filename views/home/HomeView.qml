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
    readonly property int columns: consoleLayout ? 3 : Theme.tileColumns(width)
    readonly property real tileWidth: (width - 2 * Theme.pageMargin - (columns - 1) * Theme.spacingM
                                       - (consoleLayout ? Theme.controlHeight * 3 : Theme.controlHeight)) / columns

    Rectangle { anchors.fill: parent; color: Theme.background }

    // The page has no menu column: the container holds only the rows.
    MultiLevelMenuContainer {
        id: multiLevelMenuContainer
        objectName: "multiLevelMenuContainer"
        anchors.fill: parent
        content: ListView {
            id: slicesListView
            objectName: "slicesListView"
            visible: !(page.vm && page.vm.isCmsError)
            bottomMargin: Theme.spacingXl
            spacing: Theme.spacingL
            clip: true
            focus: true
            keyNavigationEnabled: true
            // The hero row is the list's header, above the current row: while the hero has focus, or the
            // rows have none (arriving, or the menu has it), the current row must not pull the list down
            // past the hero.
            readonly property bool rowsHaveFocus: activeFocus && !(headerItem && headerItem.hero.activeFocus)
            highlightRangeMode: rowsHaveFocus ? ListView.ApplyRange : ListView.NoHighlightRange
            // The current row sits in the middle half, or higher where it would not fit there whole.
            readonly property real currentRowHeight: currentItem ? currentItem.height : 0
            preferredHighlightBegin: Math.max(0, Math.min(height * 0.25, height - currentRowHeight - Theme.spacingL))
            preferredHighlightEnd: Math.max(height * 0.75, preferredHighlightBegin + currentRowHeight)
            // A quick, even move to the next row, however tall the rows are.
            highlightMoveVelocity: -1
            highlightMoveDuration: Theme.durationSlow
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: height
            model: page.vm ? page.vm.slices : null

            // The top gap is part of the header: the list's own top margin is left out whenever it settles
            // at its bounds.
            header: Item {
                readonly property alias hero: heroLoader
                width: slicesListView.width
                height: Theme.spacingL + heroLoader.height
                Loader {
                    id: heroLoader
                    objectName: "heroSlice"
                    y: Theme.spacingL
                    width: parent.width
                    height: item && page.vm && page.vm.heroSlice && page.vm.heroSlice.sliceItemsCount > 0
                            ? item.implicitHeight + Theme.spacingL : 0
                    visible: height > 0
                    sourceComponent: page.consoleLayout ? heroXbox : heroDesktop
                }
                // The hero grows as its tiles lay out; a list does not move for a header growing above its
                // first row, so a hero in view would slide up out of it. Later, once the list has moved
                // the header and its origin.
                onHeightChanged: if (!slicesListView.rowsHaveFocus) Qt.callLater(page.showHero)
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
                }
            }

            Keys.onUpPressed: event => { event.accepted = page.moveRow(-1); }
            Keys.onDownPressed: event => { event.accepted = page.moveRow(1); }
        }
    }

    Component {
        id: heroDesktop
        HomeHeroSliceView {
            sliceViewModel: page.vm ? page.vm.heroSlice : null
            tileWidth: page.tileWidth * 2 + Theme.spacingM
        }
    }

    Component {
        id: heroXbox
        HomeHeroSliceXboxView {
            id: hero
            sliceViewModel: page.vm ? page.vm.heroSlice : null
            // Loaded again each time the cached page comes back, which is when focus is restored.
            Lifecycle.onLoaded: page.homeHeroSliceXboxViewLoaded(hero)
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
            id: slice
            tileWidth: page.tileWidth
            Lifecycle.onLoaded: page.homeSliceXboxViewLoaded(slice)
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

    function heroRow() {
        const loader = slicesListView.headerItem && slicesListView.headerItem.hero;
        return loader && loader.item && loader.visible ? loader.item : null;
    }

    // Up and Down between rows; on desktop and phone the tile in the same column (or the nearest one)
    // takes focus. False when there is no row that way.
    function moveRow(step) {
        const hero = page.heroRow();
        const onHero = hero !== null && hero.activeFocus;
        const index = onHero ? (step > 0 ? 0 : -1) : slicesListView.currentIndex + step;
        if (index >= slicesListView.count || (index < 0 && (onHero || hero === null))) {
            return false;
        }
        const loader = index >= 0 ? slicesListView.itemAtIndex(index) : null;
        const target = index < 0 ? hero : loader && loader.item;
        const from = slicesListView.Window.activeFocusItem;
        if (!page.consoleLayout && target && target.tilesList) {
            const column = page.nearestTileIn(target.tilesList, from);
            if (column >= 0) {
                target.tilesList.currentIndex = column;
            }
        } else if (page.consoleLayout && target && index >= 0) {
            // Between rows the column stays; from the hero the row starts at its first tile.
            target.preferButton(onHero || !from ? "button1" : from.objectName);
        }
        if (index < 0) {
            return page.focusHero();
        }
        // Down from the hero to the row that is already current: nothing moves the list for it.
        const stays = index === slicesListView.currentIndex;
        slicesListView.currentIndex = index;
        if (slicesListView.currentItem) {
            slicesListView.currentItem.forceActiveFocus();
        }
        if (stays) {
            slicesListView.positionViewAtIndex(index, ListView.Contain);
        }
        return true;
    }

    function showHero() {
        slicesListView.positionViewAtBeginning();
    }

    function focusHero() {
        const hero = page.heroRow();
        if (hero) {
            hero.forceActiveFocus();
            page.showHero();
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
