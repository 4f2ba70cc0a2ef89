/*
 * Implements a page that notes its navigation, lifecycle and data context callbacks as text lines
 * in one journal shared by all its instances. Navigation callbacks then call an optional hook,
 * through which a test can act in the middle of a navigation. Journal, hook and counters are
 * static state, so a test calls Reset to start with an empty journal and no hook.
 */
#include "RecordingPage.h"

#include <QtQml/qqml.h>
#include <QMetaEnum>

#include "TestTrigger.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/Lifecycle.h"

namespace rewinda::testing {

using platform::xaml::NavigationMode;

namespace {

// Neither counter is cleared by Reset, so serial numbers keep rising from test to test. Compare
// differences, not absolute values.
int g_created = 0;
int g_alive = 0;

QString ModeName(NavigationMode mode) {
    return QString::fromLatin1(QMetaEnum::fromType<NavigationMode>().valueToKey(int(mode)));
}

}  // namespace

RecordingPage::RecordingPage(QQuickItem* parent) : Page(parent), _serial(++g_created) {
    ++g_alive;
}

RecordingPage::~RecordingPage() {
    --g_alive;
}

// Returns a reference to the single list, so callers can read and also change it.
QStringList& RecordingPage::Journal() {
    static QStringList journal;
    return journal;
}

int RecordingPage::Created() {
    return g_created;
}

int RecordingPage::Alive() {
    return g_alive;
}

std::function<void(RecordingPage&, const QString&)>& RecordingPage::Hook() {
    static std::function<void(RecordingPage&, const QString&)> hook;
    return hook;
}

void RecordingPage::Reset() {
    Journal().clear();
    Hook() = nullptr;
}

// The type name is empty until the first OnNavigatedTo, so a line written earlier starts with a
// space.
void RecordingPage::Write(const QString& line) {
    Journal().append(Name() + u' ' + line);
}

void RecordingPage::componentComplete() {
    // The base class completes first; the lifecycle signals are connected after that.
    Page::componentComplete();
    auto* lifecycle = platform::xaml::Lifecycle::For(this);
    connect(lifecycle, &platform::xaml::Lifecycle::loaded, this, [this] { Write(QStringLiteral("loaded")); });
    connect(lifecycle, &platform::xaml::Lifecycle::unloaded, this,
            [this] { Write(QStringLiteral("unloaded")); });
}

void RecordingPage::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    // Has to come before Write, which puts this name at the start of the line.
    _type = e.SourcePageType;
    Write(QStringLiteral("to %1 %2 depth=%3 content=%4")
              .arg(ModeName(e.NavigationMode), e.Parameter.toString())
              .arg(Frame()->BackStackDepth())
              .arg(Frame()->Content() == this ? u"self" : u"other"));
    // Runs after the line is written, so whatever the hook sets off is journalled behind it.
    if (Hook()) {
        Hook()(*this, QStringLiteral("to"));
    }
}

void RecordingPage::OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) {
    Write(QStringLiteral("navigatingFrom %1 %2 depth=%3 content=%4")
              .arg(ModeName(e.NavigationMode), e.SourcePageType)
              .arg(Frame()->BackStackDepth())
              .arg(Frame()->Content() == this ? u"self" : u"other"));
    // Works once: the flag is cleared as it is used, so a repeated navigation goes through. The
    // cancelled attempt is still in the journal.
    if (CancelNext) {
        CancelNext = false;
        e.Cancel = true;
    }
    if (Hook()) {
        Hook()(*this, QStringLiteral("navigatingFrom"));
    }
}

void RecordingPage::OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) {
    Write(QStringLiteral("from %1 %2 depth=%3 content=%4")
              .arg(ModeName(e.NavigationMode), e.SourcePageType)
              .arg(Frame()->BackStackDepth())
              .arg(Frame()->Content() == this ? u"self" : u"other"));
    if (Hook()) {
        Hook()(*this, QStringLiteral("from"));
    }
}

void RecordingPage::OnDataContextChanged(const QVariant& oldValue, const QVariant& newValue) {
    Write(QStringLiteral("dataContext %1->%2").arg(oldValue.toString(), newValue.toString()));
}

void RegisterTestTypes() {
    // The static initializer runs on the first call only, so each fixture may call this without
    // registering the types twice.
    static const bool registered = [] {
        qmlRegisterType<RecordingPage>("RewindaTest", 1, 0, "RecordingPage");
        qmlRegisterType<TestTrigger>("RewindaTest", 1, 0, "TestTrigger");
        return true;
    }();
    (void)registered;
}

}  // namespace rewinda::testing
