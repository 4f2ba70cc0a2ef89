#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <optional>
#include <vector>

#include "views/base/CoreView.h"

namespace rewinda::uikit {
class MultiLevelMenuContainer;
}

namespace rewinda::views {

class HomeHeroSliceXboxView;
class HomeSliceXboxView;

// The home page: the hero row and the further rows. On the console it remembers which tile had focus
// and, coming back with Back, puts focus and the scroll position back on it.
class HomeView : public CoreView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollViewer MEMBER scrollViewer NOTIFY namedElementsChanged)

public:
    // The identity of a focused home tile, kept across navigation.
    class ItemIdentifier {
    public:
        explicit ItemIdentifier(const QQuickItem* element);
        QString Brand;
        QString Episode;
        QString Summary;
        bool AreSame(const ItemIdentifier& other) const;
    };

    explicit HomeView(QQuickItem* parent = nullptr);

    // A tile's horizontal extent in a row, in window coordinates.
    struct TileSpan {
        int index = -1;
        double left = 0;
        double right = 0;
    };
    // The tile of a row that lies under `from` (the one under its centre, else the nearest), so that
    // moving between rows keeps the horizontal position; -1 for a row without tiles.
    static int NearestTile(const std::vector<TileSpan>& row, const TileSpan& from);
    // The index in the horizontal list `row` of the realised tile nearest below or above `from`.
    Q_INVOKABLE int nearestTileIn(QQuickItem* row, QQuickItem* from) const;

    // Hooked by the layout on each console row as it loads.
    Q_INVOKABLE void homeHeroSliceXboxViewLoaded(QQuickItem* hero);
    Q_INVOKABLE void homeSliceXboxViewLoaded(QQuickItem* slice);

    const std::optional<ItemIdentifier>& LastFocusedItem() const { return lastFocusedItem; }
    bool IsFocusRestored() const { return isFocusRestored; }

signals:
    void namedElementsChanged();

protected:
    void componentComplete() override;
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) override;

private:
    void HomeView_ButtonsLoaded(HomeHeroSliceXboxView* hero);

    std::optional<ItemIdentifier> lastFocusedItem;
    bool isFocusRestored = false;
    double lastScrollViewerPosition = 0;
    QQuickItem* scrollViewer = nullptr;
    QPointer<uikit::MultiLevelMenuContainer> multiLevelMenuContainer;
};

}  // namespace rewinda::views
