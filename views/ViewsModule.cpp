/*
 * Links the QML modules that hold the pages and tells the shared page registry which layout
 * belongs to each page name. RegisterPages calls EnsureRegistered itself, so callers need no set
 * order between the two. Placeholder sections come last, because they fill just the names that are
 * still free.
 */
#include "views/ViewsModule.h"

#include <QUrl>

#include <string>

#include "platform/xaml/PageRegistry.h"
#include "playback/PlaybackModule.h"
#include "views/placeholder/PlaceholderView.h"

void qml_register_types_Rewinda_Views();

namespace rewinda::views {

void ViewsModule::EnsureRegistered() {
    playback::PlaybackModule::EnsureRegistered();
    // Storing the address is enough to make the linker keep the registration code; the function is
    // not called here. The volatile pointer stops the compiler from dropping the reference.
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
    registry.Register(QStringLiteral("HomeView"), layout("HomeView.qml"));
    registry.Register(QStringLiteral("HomeChildView"), layout("HomeChildView.qml"));
    registry.Register(QStringLiteral("SearchResultsPageView"), layout("SearchResultsPageView.qml"));
    for (const char* page :
         {"BrandHubView", "BrandHubWatchView", "BrandHubEpisodesView", "BrandHubPeopleAlsoWatchedView",
          "BrandHubVaultiaView", "AboutThisProgrammeView", "AboutThisEpisodeView"}) {
        // The temporary string lives until the whole statement ends, so its character pointer
        // stays valid while layout copies it.
        registry.Register(QString::fromLatin1(page), layout((std::string(page) + ".qml").c_str()));
    }
    // The player page belongs to the Playback module, so the layout helper's Views prefix does not
    // fit it.
    registry.Register(QStringLiteral("PlayerPageView"),
                      QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/Playback/PlayerPageView.qml")));
    // Sections without a page of their own yet are named by a placeholder page.
    for (const auto& section : PlaceholderView::Sections()) {
        if (!registry.Contains(section.first)) {
            registry.Register(section.first, layout("PlaceholderView.qml"));
        }
    }
}

}  // namespace rewinda::views
