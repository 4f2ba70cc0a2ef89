#include "views/ViewsModule.h"

#include <QUrl>

#include "platform/xaml/PageRegistry.h"
#include "playback/PlaybackModule.h"

void qml_register_types_Rewinda_Views();

namespace rewinda::views {

void ViewsModule::EnsureRegistered() {
    playback::PlaybackModule::EnsureRegistered();
    static void (*volatile registration)() = &qml_register_types_Rewinda_Views;
    (void)registration;
}

void ViewsModule::RegisterPages() {
    EnsureRegistered();
    auto& registry = platform::xaml::PageRegistry::Default();
    const auto layout = [](const char* file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/Views/") + QString::fromLatin1(file));
    };
    registry.Register(QStringLiteral("ExtendedSplashScreen"), layout("ExtendedSplashScreen.qml"));
    registry.Register(QStringLiteral("WelcomeView"), layout("WelcomeView.qml"));
    registry.Register(QStringLiteral("MenuView"), layout("MenuView.qml"));
    registry.Register(QStringLiteral("PlayerPageView"),
                      QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/Playback/PlayerPageView.qml")));
}

}  // namespace rewinda::views
