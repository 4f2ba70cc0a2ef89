/*
 * Writes the offsets and metrics of a page's lists into its page state and later scrolls the lists
 * back. Save and Restore walk the page in the same order and build the same keys, so each list
 * finds its own values. Restore tries to scroll at once; a list that cannot reach its offsets yet
 * goes into a shared table of pending restores. From then on metricsChanged drives the work:
 * OnScrollViewerUpdated compares the metrics with the saved ones and, once they agree, schedules
 * the final scroll.
 */
#include "views/base/ScrollStateRecycler.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>

#include <array>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/system/Scheduler.h"
#include "platform/xaml/UiThread.h"

namespace rewinda::views {

namespace {

Q_LOGGING_CATEGORY(lcRecycling, "rewinda.views.recycling")

using platform::xaml::ScrollViewer;
using platform::xaml::Visibility;

// Saved values, in restore order.
enum Value {
    // These are indexes into both Values and kSuffixes, and Current fills its array by position,
    // so a new value needs its place in all three. The order is not uniform: extent and viewport
    // have height first, scrollable size has width first.
    H,
    V,
    ExtentH,
    ExtentW,
    ScrollableW,
    ScrollableH,
    ViewportH,
    ViewportW,
    HVisible,
    VVisible,
    Count
};
using Values = std::array<double, Count>;

// The key suffix of each value, in restore order.
const QString kSuffixes[Count] = {
    QStringLiteral("_hsv"),     QStringLiteral("_vsv"),    QStringLiteral("_ehsv"),  QStringLiteral("_ewsv"),
    QStringLiteral("_swsv"),    QStringLiteral("_shsv"),   QStringLiteral("_vphsv"), QStringLiteral("_vpwsv"),
    QStringLiteral("_chsbvsv"), QStringLiteral("_cvsbvsv")};

struct Pending {
    QPointer<ScrollViewer> scrollViewer;
    std::optional<Values> values;  // none: back to the start
};

QHash<const ScrollViewer*, Pending>& PendingTable() {
    static QHash<const ScrollViewer*, Pending> table;
    return table;
}

// Layout arithmetic leaves tiny differences, so 120.004 and 120 count as equal while 120.02 does
// not.
bool Same(double a, double b) {
    return std::abs(a - b) < 0.01;
}

// A string tag names the list; otherwise its position does. The second list of a page without a
// tag keeps its vertical offset under "1_vsv".
QString KeyBase(const ScrollViewer& scrollViewer, qsizetype index) {
    const QVariant tag = scrollViewer.Tag();
    return tag.metaType().id() == QMetaType::QString ? tag.toString() : QString::number(index);
}

Values Current(const ScrollViewer& s) {
    return {s.HorizontalOffset(),
            s.VerticalOffset(),
            s.ExtentHeight(),
            s.ExtentWidth(),
            s.ScrollableWidth(),
            s.ScrollableHeight(),
            s.ViewportHeight(),
            s.ViewportWidth(),
            s.ComputedHorizontalScrollBarVisibility() == Visibility::Visible ? 1.0 : 0.0,
            s.ComputedVerticalScrollBarVisibility() == Visibility::Visible ? 1.0 : 0.0};
}

// Scrolls to the offsets where they differ from the current ones.
void ScrollTo(ScrollViewer& s, double h, double v) {
    // An axis that is already in place is passed as empty, so only the other one is moved; if both
    // are, no view change is requested at all.
    const std::optional<double> horizontal = Same(s.HorizontalOffset(), h) ? std::nullopt : std::optional(h);
    const std::optional<double> vertical = Same(s.VerticalOffset(), v) ? std::nullopt : std::optional(v);
    if (horizontal || vertical) {
        s.ChangeView(horizontal, vertical, std::nullopt, true);
    }
}

// The metrics' own change signal stands for the mirrored properties: every change reaches the handler.
const char* const kMirrored = "_rewindaScrollMirrored";

}  // namespace

// Goes on below an item that matches, so a list nested in another list is found too, right after
// its outer one. The order matters, because KeyBase may use the position as a key.
QList<QQuickItem*> ScrollStateRecycler::GetVisualChildren(QQuickItem* root,
                                                          const std::function<bool(QQuickItem*)>& match) {
    QList<QQuickItem*> found;
    if (root == nullptr) {
        return found;
    }
    for (QQuickItem* child : root->childItems()) {
        if (match(child)) {
            found.append(child);
        }
        found.append(GetVisualChildren(child, match));
    }
    return found;
}

QList<ScrollViewer*> ScrollStateRecycler::ScrollViewersOf(QQuickItem* page) {
    QList<ScrollViewer*> scrollViewers;
    for (QQuickItem* item :
         GetVisualChildren(page, [](QQuickItem* i) { return ScrollViewer::IsScrollViewer(i); })) {
        // Items without a viewer are left out, so positions count viewers and not matching
        // elements.
        if (auto* scrollViewer = ScrollViewer::For(item)) {
            scrollViewers.append(scrollViewer);
        }
    }
    return scrollViewers;
}

void ScrollStateRecycler::ClearPending() {
    PendingTable().clear();
}

bool ScrollStateRecycler::IsPending(const ScrollViewer* scrollViewer) {
    return PendingTable().contains(scrollViewer);
}

// The values are read before the list is sent to the start; the other way round, zero offsets
// would be saved.
void ScrollStateRecycler::Save(QQuickItem* page, const shell::ObjectDictionaryPtr& pageState) {
    const auto scrollViewers = ScrollViewersOf(page);
    for (qsizetype i = 0; i < scrollViewers.size(); ++i) {
        ScrollViewer& s = *scrollViewers[i];
        const QString base = KeyBase(s, i);
        const Values values = Current(s);
        for (int v = 0; v < Count; ++v) {
            if (v == HVisible || v == VVisible) {
                pageState->insert(base + kSuffixes[v], int(values[v]));
            } else {
                pageState->insert(base + kSuffixes[v], values[v]);
            }
        }
        // Found under the same key later, even when other lists come before it by then.
        if (!s.Tag().isValid()) {
            s.SetTag(base);
        }
        ScrollTo(s, 0, 0);
    }
}

// The metrics stay in the state. Restore reads the two missing offsets as 0, and so brings the
// list to the start.
void ScrollStateRecycler::Clear(QQuickItem* page, const shell::ObjectDictionaryPtr& pageState) {
    const auto scrollViewers = ScrollViewersOf(page);
    for (qsizetype i = 0; i < scrollViewers.size(); ++i) {
        const QString base = KeyBase(*scrollViewers[i], i);
        pageState->remove(base + kSuffixes[H]);
        pageState->remove(base + kSuffixes[V]);
    }
}

void ScrollStateRecycler::Restore(QQuickItem* page, platform::xaml::NavigationMode mode,
                                  const shell::ObjectDictionaryPtr& pageState) {
    const auto scrollViewers = ScrollViewersOf(page);
    for (qsizetype i = 0; i < scrollViewers.size(); ++i) {
        ScrollViewer* s = scrollViewers[i];
        // Caught for each list, so that one failure does not keep the lists after it from being
        // restored.
        try {
            Values saved{};
            if (pageState) {
                const QString base = KeyBase(*s, i);
                for (int v = 0; v < Count; ++v) {
                    const QVariant value = pageState->value(base + kSuffixes[v]);
                    saved[v] = value.isValid() ? value.toDouble() : 0.0;
                }
            }
            // A fresh visit starts at the top even if the page state still holds offsets from an
            // earlier one.
            if (mode == platform::xaml::NavigationMode::New) {
                saved[H] = 0;
                saved[V] = 0;
            }
            // Brings the layout up to date, so that the offsets set and read back below belong to
            // the present content.
            s->UpdateLayout();
            // An entry left from an earlier restore goes first; otherwise a metrics change during
            // the scroll below could act on its old offsets.
            PendingTable().remove(s);
            double sum = 0;
            for (double v : saved) {
                sum += v;
            }
            // Missing keys count as 0, so a sum of 0 means that nothing was saved for this list.
            // With offsets of 0 but a saved extent of 2000 the sum is positive, and the saved
            // values are used.
            if (pageState && sum > 0) {
                ScrollTo(*s, saved[H], saved[V]);
                if (Same(s->HorizontalOffset(), saved[H]) && Same(s->VerticalOffset(), saved[V])) {
                    // Already there: the restore of the whole page is complete.
                    return;
                }
                // The offset could not be reached, for instance 900 in a list that can scroll only
                // 200 so far. The saved values wait for the content to grow.
                PendingTable().insert(s, Pending{s, saved});
            } else {
                ScrollTo(*s, 0, 0);
                PendingTable().insert(s, Pending{s, std::nullopt});
            }
            // Restore runs again on later arrivals with the same viewer. The mark keeps it to one
            // connection; without it the handler would run once more per change after each visit.
            if (!s->property(kMirrored).toBool()) {
                s->setProperty(kMirrored, true);
                QObject::connect(s, &ScrollViewer::metricsChanged, s, [s] { OnScrollViewerUpdated(s); });
            }
        } catch (const std::exception& error) {
            qCWarning(lcRecycling) << "A list's scroll state was not restored:" << error.what();
        }
    }
}

void ScrollStateRecycler::OnScrollViewerUpdated(ScrollViewer* scrollViewer) {
    auto& table = PendingTable();
    const auto it = table.constFind(scrollViewer);
    if (it == table.cend()) {
        return;
    }
    // A copy, because the entry it comes from is removed below and the scheduled action still
    // needs the values.
    const std::optional<Values> saved = it->values;
    if (saved) {
        const Values now = Current(*scrollViewer);
        // The offsets are left out, as they are what is still to be restored. With a saved extent
        // height of 2000 and a present one of 900 the entry stays in the table, and the next
        // metrics change compares again.
        for (int v : {ScrollableW, ScrollableH, ExtentH, ExtentW, ViewportH, ViewportW, HVisible, VVisible}) {
            if (!Same(now[v],
                      (v == HVisible || v == VVisible) ? ((*saved)[v] == 0 ? 0.0 : 1.0) : (*saved)[v])) {
                return;  // the content has not come back yet
            }
        }
    }
    // Removed before the delay starts, so further metrics changes in the meantime do not schedule
    // a second scroll.
    table.remove(scrollViewer);
    QPointer<ScrollViewer> guarded(scrollViewer);
    platform::xaml::UiThread::Scheduler().Schedule(
        std::chrono::milliseconds(RestoreDelayMilliseconds), [guarded, saved] {
            // The list may have been destroyed during the delay. Without saved values it goes to
            // the start.
            if (guarded) {
                ScrollTo(*guarded, saved ? (*saved)[H] : 0.0, saved ? (*saved)[V] : 0.0);
            }
        });
}

}  // namespace rewinda::views
