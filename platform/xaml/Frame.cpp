/*
 * Runs the page navigations of a frame and keeps its history and page cache. Navigate, GoBack,
 * GoForward and a restored state become requests that Submit runs one after another through Run.
 * Run finds the target entry, lets listeners and the old page cancel, and gets a page from
 * Acquire, which reuses a cached one or calls Create. Only then does it change the stacks and the
 * content and send the navigated notifications. Pages it creates are QObject children of the
 * frame, and they are deleted once they are neither shown nor cached.
 */
#include "platform/xaml/Frame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/xaml/Page.h"
#include "platform/xaml/PageRegistry.h"
#include "platform/xaml/UiThread.h"
#include "platform/xaml/XamlModule.h"

namespace rewinda::platform::xaml {

Q_LOGGING_CATEGORY(lcFrame, "rewinda.xaml.frame")

namespace {

// An entry becomes a pair of type name and parameter, with JSON null for an absent parameter. No
// value means the parameter is not text and the history cannot be written.
std::optional<QJsonValue> EntryToJson(const PageStackEntry& entry) {
    QJsonValue parameter;
    if (!entry.Parameter.isValid() || entry.Parameter.isNull()) {
        parameter = QJsonValue(QJsonValue::Null);
    } else if (entry.Parameter.typeId() == QMetaType::QString) {
        parameter = entry.Parameter.toString();
    } else {
        return std::nullopt;
    }
    return QJsonArray{entry.SourcePageType, parameter};
}

std::optional<PageStackEntry> EntryFromJson(const QJsonValue& value) {
    const QJsonArray pair = value.toArray();
    // toArray gives an empty array for anything else, and the size is tested before the elements
    // are read.
    if (!value.isArray() || pair.size() != 2 || !pair.at(0).isString() ||
        !(pair.at(1).isString() || pair.at(1).isNull())) {
        return std::nullopt;
    }
    PageStackEntry entry{pair.at(0).toString(), {}};
    if (pair.at(1).isString()) {
        entry.Parameter = pair.at(1).toString();
    }
    return entry;
}

// One bad entry rejects the whole stack. A missing key reads as undefined, which is not an array,
// and is rejected too.
std::optional<QList<PageStackEntry>> StackFromJson(const QJsonValue& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    QList<PageStackEntry> stack;
    for (const QJsonValue& item : value.toArray()) {
        auto entry = EntryFromJson(item);
        if (!entry) {
            return std::nullopt;
        }
        stack.append(*entry);
    }
    return stack;
}

}  // namespace

Frame::Frame(QQuickItem* parent) : QQuickItem(parent) {
    XamlModule::EnsureRegistered();
    setFlag(ItemIsFocusScope, false);
}

// Pages made by Create go with the frame as its QObject children. Content handed to SetContent is
// only a visual child, so the frame does not delete it.
Frame::~Frame() = default;

PageRegistry& Frame::Registry() const {
    return _registry ? *_registry : PageRegistry::Default();
}

QQmlEngine* Frame::Engine() const {
    if (_engine) {
        return _engine;
    }
    // The search starts at the frame itself, so the nearest engine wins.
    for (const QQuickItem* item = this; item != nullptr; item = item->parentItem()) {
        if (QQmlEngine* engine = qmlEngine(item)) {
            return engine;
        }
    }
    if (window() != nullptr) {
        if (QQmlEngine* engine = qmlEngine(window())) {
            return engine;
        }
    }
    return Registry().Engine();
}

bool Frame::Navigate(const QString& sourcePageType, const QVariant& parameter) {
    // Checked before queueing, so an unknown type fails at once even while another navigation
    // runs.
    if (!Registry().Contains(sourcePageType)) {
        return Fail(sourcePageType, QStringLiteral("the page type is not registered"));
    }
    return Submit({NavigationMode::New, {sourcePageType, parameter}});
}

// An empty stack is detected in Run, not here, because a queued request must see the stacks as the
// navigation before it leaves them.
void Frame::GoBack() {
    Submit({NavigationMode::Back, {}});
}

void Frame::GoForward() {
    Submit({NavigationMode::Forward, {}});
}

// For a queued request, true means only that it was accepted. The outermost call drains the queue
// in order, including requests added meanwhile, but returns the result of its own request.
bool Frame::Submit(Request request) {
    if (_navigating) {
        _pending.push_back(std::move(request));
        return true;
    }
    bool result = Run(request);
    while (!_pending.empty()) {
        Request next = std::move(_pending.front());
        _pending.pop_front();
        Run(next);
    }
    return result;
}

bool Frame::Run(const Request& request) {
    PageStackEntry target;
    switch (request.Mode) {
        case NavigationMode::New:
            target = request.Entry;
            break;
        case NavigationMode::Back:
            if (_backStack.isEmpty()) {
                return false;
            }
            target = _backStack.last();
            break;
        case NavigationMode::Forward:
            if (_forwardStack.isEmpty()) {
                return false;
            }
            target = _forwardStack.last();
            break;
        // Refresh shows _current again and does not read the entry in the request.
        case NavigationMode::Refresh:
            if (!_current) {
                return false;
            }
            target = *_current;
            break;
    }
    // Navigate has checked new requests, but entries restored by SetNavigationState reach this
    // point unchecked.
    if (!Registry().Contains(target.SourcePageType)) {
        return Fail(target.SourcePageType, QStringLiteral("the page type is not registered"));
    }

    _navigating = true;
    // Clears the flag on every return path below; if it stayed set, later requests would only be
    // queued and never run.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_navigating};

    // Content that is not a Page gives null and gets no page callbacks. The QPointer guards
    // against a handler deleting the page.
    QPointer<Page> old = qobject_cast<Page*>(_content.data());
    // The event arguments live on this stack frame, so handlers must not keep the pointer. Once a
    // listener has cancelled, the old page is not asked.
    NavigatingCancelEventArgs navigating{request.Mode, target.SourcePageType, target.Parameter, false};
    emit this->navigating(&navigating);
    if (old && !navigating.Cancel) {
        old->OnNavigatingFrom(navigating);
    }
    if (navigating.Cancel) {
        return false;
    }

    // Fetched before the stacks are touched, so a layout that fails to load leaves history and
    // content as they were.
    Page* next = Acquire(target.SourcePageType);
    if (next == nullptr) {
        return false;
    }

    switch (request.Mode) {
        case NavigationMode::New:
            // The first navigation has no current entry, so nothing goes on the back stack.
            if (_current) {
                _backStack.append(*_current);
            }
            _forwardStack.clear();
            break;
        // With A and B on the back stack and C current, B is the target: C goes to the forward
        // stack, B leaves the back stack, and A remains. Forward does the reverse.
        case NavigationMode::Back:
            if (_current) {
                _forwardStack.append(*_current);
            }
            _backStack.removeLast();
            break;
        case NavigationMode::Forward:
            if (_current) {
                _backStack.append(*_current);
            }
            _forwardStack.removeLast();
            break;
        case NavigationMode::Refresh:
            break;
    }
    // The target was copied out of the stack, so removing its entry above did not affect it.
    _current = target;
    // Set before contentChanged and OnNavigatedTo, so code that runs in them can already reach the
    // frame.
    next->SetFrame(this);
    Place(next);
    emit historyChanged();

    NavigationEventArgs navigated{request.Mode, target.SourcePageType, target.Parameter, next};
    // Old and next are the same when a cached page is navigated to again, for instance with
    // another parameter. It then gets only OnNavigatedTo and must not be released.
    if (old && old != next) {
        old->OnNavigatedFrom(navigated);
    }
    emit this->navigated(&navigated);
    next->OnNavigatedTo(navigated);

    // Comes last, after the callbacks that may still use the old page.
    if (old && old != next) {
        ReleaseIfUncached(old);
    }
    return true;
}

Page* Frame::Acquire(const QString& sourcePageType) {
    auto it = _cache.find(sourcePageType);
    if (it != _cache.end()) {
        // An entry whose page was deleted or has been switched to Disabled is dropped and a new
        // page is built.
        if (it->Instance && it->Instance->NavigationCacheMode() != NavigationCacheMode::Disabled) {
            // The counter serves as a clock: a higher value means more recently used.
            it->LastUse = ++_useCounter;
            return it->Instance;
        }
        _cache.erase(it);
    }
    Page* page = Create(sourcePageType);
    if (page != nullptr && page->NavigationCacheMode() != NavigationCacheMode::Disabled) {
        _cache.insert(sourcePageType, CacheEntry{page, ++_useCounter});
        // The new page is not yet the content, so it is passed as the one to keep; otherwise it
        // could be evicted before it is shown.
        Evict(page);
    }
    return page;
}

Page* Frame::Create(const QString& sourcePageType) {
    QQmlEngine* engine = Engine();
    if (engine == nullptr) {
        Fail(sourcePageType, QStringLiteral("no QML engine to load the layout"));
        return nullptr;
    }
    // Layouts use the modules' QML-written types, which are found through the qmldir files in the resources.
    const QString modules = QStringLiteral("qrc:/qt/qml");
    if (!engine->importPathList().contains(modules)) {
        engine->addImportPath(modules);
    }
    const QUrl layout = Registry().LayoutFor(sourcePageType);
    QQmlComponent component(engine, layout, QQmlComponent::PreferSynchronous);
    // PreferSynchronous loads local layouts within the constructor. A component that is not ready
    // here, even one still loading, counts as a failure.
    if (component.status() != QQmlComponent::Ready) {
        Fail(sourcePageType, component.errorString());
        return nullptr;
    }
    // A frame created from C++ may have no QML context and then uses the engine's root context.
    QQmlContext* context = qmlContext(this) ? qmlContext(this) : engine->rootContext();
    // Creation is split in two so that parent, ownership and cache mode are in place before
    // Component.onCompleted runs.
    QObject* root = component.beginCreate(context);
    auto* page = qobject_cast<Page*>(root);
    if (page == nullptr) {
        if (root != nullptr) {
            component.completeCreate();
            delete root;
        }
        Fail(sourcePageType,
             root ? QStringLiteral("the layout's root element is not a Page") : component.errorString());
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting the page; its lifetime is the frame's
    // concern.
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    // Relies on the type being registered, which Run has checked. A cache mode in the registration
    // replaces the one the layout has set so far.
    if (const PageRegistration* registration = Registry().Find(sourcePageType); registration->CacheMode) {
        page->SetNavigationCacheMode(*registration->CacheMode);
    }
    component.completeCreate();
    return page;
}

void Frame::Evict(const Page* keep) {
    // Required pages stay and do not count; Enabled pages beyond the cache size go, least recently used
    // first.
    for (;;) {
        // Counted afresh in each round, because the erase below invalidates the iterators. With a
        // cache size of 10 and 11 Enabled pages, one round evicts a page and the next returns.
        int enabled = 0;
        QHash<QString, CacheEntry>::iterator oldest = _cache.end();
        for (auto it = _cache.begin(); it != _cache.end(); ++it) {
            if (!it->Instance || it->Instance->NavigationCacheMode() != NavigationCacheMode::Enabled) {
                continue;
            }
            ++enabled;
            if (it->Instance != keep && it->Instance != _content &&
                (oldest == _cache.end() || it->LastUse < oldest->LastUse)) {
                oldest = it;
            }
        }
        // The count may stay above the limit when only the shown page and the one to keep are
        // left.
        if (enabled <= _cacheSize || oldest == _cache.end()) {
            return;
        }
        // Copied first, since erasing destroys the entry. The erase must precede the release,
        // which would otherwise find the page in the cache and keep it.
        QPointer<Page> evicted = oldest->Instance;
        _cache.erase(oldest);
        ReleaseIfUncached(evicted);
    }
}

// Spares the shown page and cached pages. A cached page that has since become Disabled loses its
// entry and goes. Deletion is posted, and the QPointer turns it into a no-op if the page has died
// by then.
void Frame::ReleaseIfUncached(Page* page) {
    if (page == nullptr || page == _content) {
        return;
    }
    for (auto it = _cache.begin(); it != _cache.end(); ++it) {
        if (it->Instance == page) {
            if (page->NavigationCacheMode() != NavigationCacheMode::Disabled) {
                return;
            }
            _cache.erase(it);
            break;
        }
    }
    // Deleted after its Unloaded, which is already queued.
    UiThread::Post([doomed = QPointer<Page>(page)]() { delete doomed.data(); });
}

// Showing the same item again emits nothing. The old item is only detached visually; its QObject
// parent stays, so a cached page still belongs to the frame.
void Frame::Place(QQuickItem* content) {
    if (_content == content) {
        return;
    }
    if (_content) {
        _content->setParentItem(nullptr);
    }
    _content = content;
    if (content != nullptr) {
        content->setParentItem(this);
        content->setPosition(QPointF(0, 0));
        content->setSize(size());
    }
    emit contentChanged();
}

// Only pages whose QObject parent is this frame are released, so a page supplied by a caller stays
// with its owner. Place comes first because the release spares whatever is shown.
void Frame::SetContent(QQuickItem* content) {
    QPointer<QQuickItem> old = _content;
    Place(content);
    if (auto* page = qobject_cast<Page*>(old.data())) {
        if (page->parent() == this) {
            ReleaseIfUncached(page);
        }
    }
}

void Frame::SetCacheSize(int size) {
    if (size < 0 || size == _cacheSize) {
        return;
    }
    _cacheSize = size;
    // A smaller size takes effect at once. No page needs protection beyond the shown one, which
    // Evict spares by itself.
    Evict(nullptr);
    emit cacheSizeChanged();
}

// Index 0 is the entry farthest back. An index out of range is ignored without a signal.
void Frame::RemoveBackStackEntry(qsizetype index) {
    if (index < 0 || index >= _backStack.size()) {
        return;
    }
    _backStack.removeAt(index);
    emit historyChanged();
}

void Frame::RemoveForwardStackEntry(qsizetype index) {
    if (index < 0 || index >= _forwardStack.size()) {
        return;
    }
    _forwardStack.removeAt(index);
    emit historyChanged();
}

void Frame::ClearBackStack() {
    _backStack.clear();
    emit historyChanged();
}

void Frame::ClearForwardStack() {
    _forwardStack.clear();
    emit historyChanged();
}

// All or nothing: one parameter that is not text, in either stack or the current entry, makes the
// result a null string.
QString Frame::GetNavigationState() const {
    QJsonObject state;
    auto writeStack = [](const QList<PageStackEntry>& stack) -> std::optional<QJsonArray> {
        QJsonArray array;
        for (const PageStackEntry& entry : stack) {
            auto json = EntryToJson(entry);
            if (!json) {
                return std::nullopt;
            }
            array.append(*json);
        }
        return array;
    };
    auto back = writeStack(_backStack);
    auto forward = writeStack(_forwardStack);
    if (!back || !forward) {
        return {};
    }
    state.insert(u"back", *back);
    state.insert(u"forward", *forward);
    if (_current) {
        auto current = EntryToJson(*_current);
        if (!current) {
            return {};
        }
        state.insert(u"current", *current);
    } else {
        state.insert(u"current", QJsonValue(QJsonValue::Null));
    }
    return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}

bool Frame::SetNavigationState(const QString& state, bool suppressNavigate) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(state.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject object = document.object();
    auto back = StackFromJson(object.value(u"back"));
    auto forward = StackFromJson(object.value(u"forward"));
    std::optional<PageStackEntry> current;
    // JSON null means there was no current page. A missing key is undefined, not null, so it fails
    // in EntryFromJson.
    if (!object.value(u"current").isNull()) {
        current = EntryFromJson(object.value(u"current"));
        if (!current) {
            return false;
        }
    }
    if (!back || !forward) {
        return false;
    }
    // Assigned only after all three parts have been read, so rejected text changes nothing.
    _backStack = *back;
    _forwardStack = *forward;
    _current = current;
    emit historyChanged();
    if (current && !suppressNavigate) {
        // The result is ignored: true says that the history was restored, not that its page could
        // be shown. During another navigation the refresh is queued.
        Submit({NavigationMode::Refresh, *current});
    }
    return true;
}

void Frame::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Place sizes the content only once, so later size changes of the frame are passed on here.
    if (_content) {
        _content->setSize(newGeometry.size());
    }
}

// Returns false so that callers can report and leave in one statement. The arguments are valid
// only during the signal.
bool Frame::Fail(const QString& sourcePageType, const QString& reason) {
    qCWarning(lcFrame) << "navigation to" << sourcePageType << "failed:" << reason;
    const NavigationFailedEventArgs args{sourcePageType, reason};
    emit navigationFailed(&args);
    return false;
}

}  // namespace rewinda::platform::xaml
