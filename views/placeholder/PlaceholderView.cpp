/*
 * Finds the page type being navigated to in a fixed table and shows the localised name of that
 * section as the title. The title is set before the base page handles the arrival.
 */
#include "views/placeholder/PlaceholderView.h"

#include "data/foundation/Localization.h"
#include "platform/xaml/NavigationEventArgs.h"

namespace rewinda::views {

PlaceholderView::PlaceholderView(QQuickItem* parent) : Page(parent) {}

// The table is built on the first call and lives until the program ends, which is why a reference
// can be returned.
const QList<std::pair<QString, QString>>& PlaceholderView::Sections() {
    static const QList<std::pair<QString, QString>> sections{
        {QStringLiteral("BoxsetsPage"), QStringLiteral("BoxSetsTitle")},
        {QStringLiteral("CatchUpPage"), QStringLiteral("c3catchup")},
        {QStringLiteral("CategoriesPage"), QStringLiteral("c4genres")},
        {QStringLiteral("AtoZBrandsResultsView"), QStringLiteral("AtoZSearchPageTitle")},
        {QStringLiteral("SettingsPage"), QStringLiteral("c6settings")},
        {QStringLiteral("HelpView"), QStringLiteral("c6help")},
        {QStringLiteral("VaultiaView"), QStringLiteral("myRewindaPivotTitle")},
        {QStringLiteral("BrandHubView"), QStringLiteral("AboutTheShowHeader")},
    };
    return sections;
}

void PlaceholderView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    for (const auto& [page, key] : Sections()) {
        // A page type missing from the table leaves the title as it was. Each type is listed once,
        // so at most one row matches.
        if (page == e.SourcePageType) {
            _sectionTitle = data::Localization::GetByLocalizationKey(key);
            Q_EMIT sectionTitleChanged();
        }
    }
    Page::OnNavigatedTo(e);
}

}  // namespace rewinda::views
