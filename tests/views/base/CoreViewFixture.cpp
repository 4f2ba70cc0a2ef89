/*
 * Builds the surroundings in which pages are tested: services in the IoC container, session and
 * navigation state, and a window with a frame whose pages come from QML test files. Much of this
 * is static, so SetUp clears it before filling it and TearDown clears it again. The navigation
 * helpers settle outstanding work before they return, so that a test looks at the page afterwards.
 */
#include "CoreViewFixture.h"

#include "data/foundation/IoC.h"
#include "data/foundation/models/BrandModel.h"
#include "platform/xaml/UiThread.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/startup/SuspensionManager.h"

namespace rewinda::testing {

using data::IoC;

void CoreViewFixture::SetUp() {
    TestCorePage::Register();
    IoC::Clear();
    dispatcher->immediate = true;
    IoC::Register<shell::IDispatcherHelperService>(dispatcher);
    IoC::Register<shell::IBitmapImageWrapperFactory>(images);
    IoC::Register<shell::IInternetConnectionService>(connection);
    IoC::Register<shell::INavigationService>(navigation);
    shell::SuspensionManager::Reset();
    shell::SuspensionManager::SetFolder(folder);
    shell::NavigateToCommand::Reset();
    // The factory captures this fixture, so TearDown has to empty it before the fixture is gone.
    TestCorePage::Factory() = [this] { return std::make_shared<RecordingViewModel>(dispatcher, images); };

    platform::xaml::UiThread::SetDispatcher(&scheduler);
    platform::xaml::UiThread::SetScheduler(&scheduler);
    registry.SetEngine(&engine);
    window = std::make_unique<QQuickWindow>();
    window->resize(800, 600);
    // Held as a raw pointer: the frame's parent is the window's content item, so it goes away with
    // the window and must not be used after that.
    frame = new platform::xaml::Frame(window->contentItem());
    frame->setSize(QSizeF(800, 600));
    frame->SetRegistry(&registry);
    const QUrl page =
        QUrl::fromLocalFile(QStringLiteral(REWINDA_SOURCE_DIR "/tests/views/base/qml/TestCorePage.qml"));
    // Six page names share one QML file, so tests can tell history entries apart by name without a
    // page for each.
    for (const char* type : {"A", "B", "C", "D", "BrandHubView", "ErrorView"}) {
        registry.Register(QString::fromLatin1(type), page);
    }
    registry.Register(
        QStringLiteral("ListPage"),
        QUrl::fromLocalFile(QStringLiteral(REWINDA_SOURCE_DIR "/tests/views/base/qml/TestListPage.qml")));
}

void CoreViewFixture::TearDown() {
    // The window goes first, while the scheduler is still installed. Work posted during its
    // destruction is then run, and only afterwards are the pointers to the scheduler withdrawn.
    window.reset();
    scheduler.RunPending();
    platform::xaml::UiThread::SetDispatcher(nullptr);
    platform::xaml::UiThread::SetScheduler(nullptr);
    TestCorePage::Factory() = {};
    shell::SuspensionManager::Reset();
    shell::NavigateToCommand::Reset();
    IoC::Clear();
}

void CoreViewFixture::Go(const QString& page, const QVariant& parameter) {
    // A failed assertion leaves only this helper, before Settle; the calling test carries on.
    ASSERT_TRUE(frame->Navigate(page, parameter));
    Settle();
}

void CoreViewFixture::Back() {
    frame->GoBack();
    Settle();
}

void CoreViewFixture::Forward() {
    frame->GoForward();
    Settle();
}

shell::ObjectDictionaryPtr CoreViewFixture::FrameState() const {
    return shell::SuspensionManager::SessionStateForFrame(frame);
}

QString CoreViewFixture::BrandParameter(const QString& webSafeTitle) {
    auto brand = std::make_shared<data::BrandModel>();
    // The title is the only field set, so a test can recognise the brand by it after the round
    // trip through text.
    brand->SetBrandWebSafeTitle(webSafeTitle);
    return shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(brand));
}

}  // namespace rewinda::testing
