#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

#include <functional>

#include "platform/xaml/ScrollViewer.h"
#include "platform/xaml/XamlTypes.h"
#include "shell/serialization/ObjectDictionary.h"

namespace rewinda::views {

// Keeps the scroll position of every list in a page across the page's reuse by its frame: on departure
// the positions and metrics go into the page state and the lists scroll to the start; on a later arrival
// each list scrolls back once its content has grown to the saved size. Restores still waiting are shared
// by all pages and dropped at every arrival and departure. UI thread only.
class ScrollStateRecycler {
public:
    // Every element below `root` (not the root) for which `match` holds, depth first in pre-order.
    static QList<QQuickItem*> GetVisualChildren(QQuickItem* root,
                                                const std::function<bool(QQuickItem*)>& match);
    // The scroll viewers of a page, in that order.
    static QList<platform::xaml::ScrollViewer*> ScrollViewersOf(QQuickItem* page);

    static void Save(QQuickItem* page, const shell::ObjectDictionaryPtr& pageState);
    // Forgets the saved offsets only: a page left backwards comes back at the start.
    static void Clear(QQuickItem* page, const shell::ObjectDictionaryPtr& pageState);
    static void Restore(QQuickItem* page, platform::xaml::NavigationMode mode,
                        const shell::ObjectDictionaryPtr& pageState);

    static void ClearPending();
    static bool IsPending(const platform::xaml::ScrollViewer* scrollViewer);

    // How long a list whose content is back waits before it scrolls.
    static constexpr int RestoreDelayMilliseconds = 100;

private:
    static void OnScrollViewerUpdated(platform::xaml::ScrollViewer* scrollViewer);
};

}  // namespace rewinda::views
