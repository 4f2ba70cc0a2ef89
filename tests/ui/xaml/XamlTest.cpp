/*
 * Prepares the stage for the XAML tests by making a manual scheduler the source of dispatching and
 * timers, and by placing an 800 by 600 frame in a window.
 */
#include "XamlTest.h"

#include "platform/xaml/UiThread.h"

namespace rewinda::testing {

using platform::xaml::UiThread;

void XamlTest::SetUp() {
    RegisterTestTypes();
    RecordingPage::Reset();
    UiThread::SetDispatcher(&scheduler);
    UiThread::SetScheduler(&scheduler);
    registry.SetEngine(&engine);
    window = std::make_unique<QQuickWindow>();
    window->resize(800, 600);
    frame = new platform::xaml::Frame(window->contentItem());
    frame->setSize(QSizeF(800, 600));
    frame->SetRegistry(&registry);
    for (const char* type : {"A", "B", "C"}) {
        registry.Register(QString::fromLatin1(type), Layout(QStringLiteral("RecordingPage.qml")));
    }
}

void XamlTest::TearDown() {
    // Deleting the window can leave work queued; it runs here while the dispatcher is still set,
    // before the journal is cleared.
    window.reset();
    scheduler.RunPending();
    UiThread::SetDispatcher(nullptr);
    UiThread::SetScheduler(nullptr);
    RecordingPage::Reset();
}

QUrl XamlTest::Layout(const QString& fileName) {
    return QUrl::fromLocalFile(QStringLiteral(REWINDA_SOURCE_DIR "/tests/ui/xaml/qml/") + fileName);
}

QStringList XamlTest::Take() {
    // The exchange empties the journal, so a line is returned once.
    return std::exchange(RecordingPage::Journal(), {});
}

}  // namespace rewinda::testing
