#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <deque>
#include <optional>

#include "platform/xaml/NavigationEventArgs.h"
#include "platform/xaml/PageStackEntry.h"
#include "platform/xaml/XamlTypes.h"

#include <QQmlEngine>

namespace rewinda::platform::xaml {

class Page;
class PageRegistry;

// Hosts one page at a time and keeps the back and forward history. Navigations are synchronous: within
// the call the old page is asked (navigating-from, cancellable), the stacks and the content change, the
// old page hears navigated-from, the frame raises navigated and the new page hears navigated-to.
// Loaded/Unloaded follow later from the event loop. A navigation asked for inside those callbacks runs
// once the current one has finished. Both stacks keep their nearest entry last.
class Frame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY contentChanged)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY historyChanged)
    Q_PROPERTY(bool canGoForward READ CanGoForward NOTIFY historyChanged)
    Q_PROPERTY(int backStackDepth READ BackStackDepth NOTIFY historyChanged)
    Q_PROPERTY(QString currentSourcePageType READ CurrentSourcePageType NOTIFY historyChanged)
    Q_PROPERTY(int cacheSize READ CacheSize WRITE SetCacheSize NOTIFY cacheSizeChanged)

public:
    static constexpr int kDefaultCacheSize = 10;

    explicit Frame(QQuickItem* parent = nullptr);
    ~Frame() override;

    // Navigates to a registered page type. False when the type is unknown, its layout fails, its root is
    // not a Page or the old page cancels. Asked for during another navigation, it is queued (true).
    bool Navigate(const QString& sourcePageType, const QVariant& parameter = {});
    void GoBack();
    void GoForward();

    bool CanGoBack() const { return !_backStack.isEmpty(); }
    bool CanGoForward() const { return !_forwardStack.isEmpty(); }
    int BackStackDepth() const { return int(_backStack.size()); }
    QString CurrentSourcePageType() const { return _current ? _current->SourcePageType : QString(); }
    std::optional<PageStackEntry> CurrentEntry() const { return _current; }

    const QList<PageStackEntry>& BackStack() const { return _backStack; }
    const QList<PageStackEntry>& ForwardStack() const { return _forwardStack; }
    void RemoveBackStackEntry(qsizetype index);
    void RemoveForwardStackEntry(qsizetype index);
    void ClearBackStack();
    void ClearForwardStack();

    // The page shown, or whatever was put here with SetContent (no navigation events, stacks untouched).
    QQuickItem* Content() const { return _content; }
    void SetContent(QQuickItem* content);

    int CacheSize() const { return _cacheSize; }
    void SetCacheSize(int size);

    // The history as text (stacks and current entry); parameters must be text or absent. Null when an
    // entry carries another kind of parameter.
    QString GetNavigationState() const;
    // Restores a history written by GetNavigationState; the current entry's page is then shown with mode
    // Refresh unless `suppressNavigate`. False (nothing changed) for text that is not such a history.
    bool SetNavigationState(const QString& state, bool suppressNavigate = false);

    PageRegistry& Registry() const;
    void SetRegistry(PageRegistry* registry) { _registry = registry; }
    // The engine that loads layouts: the one set here, else this frame's or an ancestor's, else the
    // registry's.
    QQmlEngine* Engine() const;
    void SetEngine(QQmlEngine* engine) { _engine = engine; }

signals:
    void navigating(rewinda::platform::xaml::NavigatingCancelEventArgs* e);
    void navigated(rewinda::platform::xaml::NavigationEventArgs* e);
    void navigationFailed(const rewinda::platform::xaml::NavigationFailedEventArgs* e);
    void contentChanged();
    void historyChanged();
    void cacheSizeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Request {
        NavigationMode Mode;
        PageStackEntry Entry;
    };
    struct CacheEntry {
        QPointer<Page> Instance;
        quint64 LastUse = 0;
    };

    bool Submit(Request request);
    bool Run(const Request& request);
    Page* Acquire(const QString& sourcePageType);
    Page* Create(const QString& sourcePageType);
    void Evict(const Page* keep);
    void ReleaseIfUncached(Page* page);
    void Place(QQuickItem* content);
    bool Fail(const QString& sourcePageType, const QString& reason);

    QList<PageStackEntry> _backStack;
    QList<PageStackEntry> _forwardStack;
    std::optional<PageStackEntry> _current;
    QPointer<QQuickItem> _content;
    QHash<QString, CacheEntry> _cache;
    quint64 _useCounter = 0;
    int _cacheSize = kDefaultCacheSize;
    std::deque<Request> _pending;
    bool _navigating = false;
    PageRegistry* _registry = nullptr;
    QPointer<QQmlEngine> _engine;
};

}  // namespace rewinda::platform::xaml
