#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <optional>

#include "views/base/CoreView.h"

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

    // Hooked by the layout on each console row as it loads.
    Q_INVOKABLE void homeHeroSliceXboxViewLoaded(QQuickItem* hero);
    Q_INVOKABLE void homeSliceXboxViewLoaded(QQuickItem* slice);

    const std::optional<ItemIdentifier>& LastFocusedItem() const { return lastFocusedItem; }
    bool IsFocusRestored() const { return isFocusRestored; }

signals:
    void namedElementsChanged();

protected:
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) override;

private:
    void HomeView_ButtonsLoaded(HomeHeroSliceXboxView* hero);

    std::optional<ItemIdentifier> lastFocusedItem;
    bool isFocusRestored = false;
    double lastScrollViewerPosition = 0;
    QQuickItem* scrollViewer = nullptr;
};

}  // namespace rewinda::views
