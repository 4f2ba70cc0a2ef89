/*
 * Checks how a navigation parameter held in a QVariant is turned into a page name and into the
 * value handed to that page. ResolveNavigationTarget picks the page from the parameter's type and
 * returns a null string when there is none, while ResolveNavigationParameter unwraps or converts
 * some parameters and returns others as they are. The helpers build the two forms a parameter can
 * take, a pointer typed as its record or a plain QObject pointer, because the map has to recognise
 * both. Playback requests are the special case: what they resolve to depends on the content inside
 * them.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/models/AtoZLetterModel.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CatchUpDayModel.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/GenreModel.h"
#include "data/foundation/models/GuidanceDialogModel.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "data/foundation/models/Win8BrandModel.h"
#include "shell/navigation/IPlayableContentViewModel.h"
#include "shell/navigation/NavigationMap.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/navigation/models/CatchUpDayModelEx.h"
#include "shell/navigation/models/CatchUpPageModel.h"
#include "shell/navigation/models/CategoriesPageModel.h"
#include "shell/navigation/models/CollectionsGroupContinuationModel.h"
#include "shell/navigation/models/CollectionsResultsPageModel.h"
#include "shell/navigation/models/ExceptionDetailsModel.h"
#include "shell/navigation/models/GenreModelEx.h"
#include "shell/navigation/models/SignInDialogModel.h"

namespace rewinda::testing {

// Stand-ins for parameter records of pages whose Parts have not landed: the map matches by class name.
class SettingsPageModel : public QObject {
    Q_OBJECT
};

// A request to show the player, as the playback workflow makes it.
class FakePlayable : public QObject, public shell::IPlayableContentViewModel {
    Q_OBJECT
public:
    // The content is held as a QObject pointer, so the map must find out from the object itself
    // whether it is an episode or a brand.
    FakePlayable(std::shared_ptr<QObject> content, bool playFromStart)
        : _content(std::move(content)), _fromStart(playFromStart) {}
    std::shared_ptr<QObject> Content() const override { return _content; }
    bool PlayFromStart() const override { return _fromStart; }
    // A fixed value that has to reappear unchanged in the PlayerPageModel built from this request.
    QString AnalyticsMetadata() const override { return QStringLiteral("rail|3"); }
    // True rather than false, so that a model which ignored this and kept a false default would be
    // noticed.
    bool IsGuidanceRequired() const override { return true; }

private:
    std::shared_ptr<QObject> _content;
    bool _fromStart;
};

namespace {

using shell::NavigationMap;

// The variant holds exactly std::shared_ptr<T>. Reading it back with value() has to name the same
// pointer type.
template <typename T>
QVariant Record() {
    return QVariant::fromValue(std::make_shared<T>());
}

// Types outside the record registry travel as plain objects.
template <typename T>
QVariant Object() {
    // After the cast the variant's own type says just QObject, and the class can be learned only
    // from the object's meta-object.
    return QVariant::fromValue(std::static_pointer_cast<QObject>(std::make_shared<T>()));
}

// The variant does not reveal the IPlayableContentViewModel interface either; it has to be
// discovered on the object.
QVariant Playable(std::shared_ptr<QObject> content, bool playFromStart = false) {
    return QVariant::fromValue(
        std::static_pointer_cast<QObject>(std::make_shared<FakePlayable>(std::move(content), playFromStart)));
}

// A null page means that the parameter leads to no page.
struct TargetCase {
    const char* name;
    QVariant parameter;
    QString page;
};

TEST(NavigationMapTest, ResolvesThePageOfEachParameterType) {
    // Three cases are easy to misread. The derived brand travels under its base pointer type and
    // still reaches the brand page. SettingsPageModel lives in this test's namespace, so a match
    // by class name cannot depend on the namespace. The text "BrandModel" leads nowhere, because a
    // string that spells a type name is not an instance of that type.
    const TargetCase cases[] = {
        {"brand", Record<data::BrandModel>(), QStringLiteral("BrandHubView")},
        {"derived brand",
         QVariant::fromValue(std::shared_ptr<data::BrandModel>(std::make_shared<data::Win8BrandModel>())),
         QStringLiteral("BrandHubView")},
        {"episode", Record<data::EpisodeModel>(), QStringLiteral("BrandHubView")},
        {"collections page", Record<shell::CollectionsResultsPageModel>(), QStringLiteral("BoxsetsPage")},
        {"collection", Record<data::CollectionModel>(), QStringLiteral("BrandHubView")},
        {"continuation", Record<shell::CollectionsGroupContinuationModel>(), QStringLiteral("BrandHubView")},
        {"letter", Record<data::AtoZLetterModel>(), QStringLiteral("AtoZBrandsResultsView")},
        {"catch-up page", Record<shell::CatchUpPageModel>(), QStringLiteral("CatchUpPage")},
        {"catch-up day", Record<data::CatchUpDayModel>(), QStringLiteral("CatchUpPage")},
        {"catch-up day ex", Record<shell::CatchUpDayModelEx>(), QStringLiteral("CatchUpPage")},
        {"genre", Record<data::GenreModel>(), QStringLiteral("CategoriesPage")},
        {"genre ex", Record<shell::GenreModelEx>(), QStringLiteral("CategoriesPage")},
        {"categories page", Record<shell::CategoriesPageModel>(), QStringLiteral("CategoriesPage")},
        {"named only", Object<SettingsPageModel>(), QStringLiteral("SettingsPage")},
        {"error", Record<shell::ExceptionDetailsModel>(), QStringLiteral("ErrorView")},
        {"guidance dialog", Record<data::GuidanceDialogModel>(), QStringLiteral("GuidanceDialogView")},
        {"sign-in dialog", Record<shell::SignInDialogModel>(), QStringLiteral("SignInDialogView")},
        {"playable episode", Playable(std::make_shared<data::EpisodeModel>()),
         QStringLiteral("PlayerPageView")},
        {"playable brand", Playable(std::make_shared<data::BrandModel>()), QString()},
        {"player page model", Record<shell::PlayerPageModel>(), QString()},
        {"plain object", QVariant::fromValue(std::make_shared<QObject>()), QString()},
        {"text", QVariant(QStringLiteral("BrandModel")), QString()},
        {"nothing", QVariant(), QString()},
    };
    for (const auto& c : cases) {
        const QString page = NavigationMap::ResolveNavigationTarget(c.parameter);
        EXPECT_EQ(page, c.page) << c.name;
        // QString treats null and empty as equal, so the comparison above would accept an empty
        // name where null is expected.
        EXPECT_EQ(page.isNull(), c.page.isNull()) << c.name;
    }
}

TEST(NavigationMapTest, RequestToPlayIsNotAPage) {
    // The workflow wraps an episode just as a playable does, but it asks for playback to begin and
    // is not itself a destination. It is refused with an exception, whereas unknown parameters
    // quietly give a null page.
    const QVariant request = QVariant::fromValue(
        std::make_shared<data::PlayableContentWorkflow>(std::make_shared<data::EpisodeModel>()));
    EXPECT_THROW(NavigationMap::ResolveNavigationTarget(request), data::NotSupportedException);
}

TEST(NavigationMapTest, ContinuationNavigatesWithItsItems) {
    auto continuation = std::make_shared<shell::CollectionsGroupContinuationModel>();
    auto first = std::make_shared<data::CollectionModel>();
    continuation->SetItems({QVariant::fromValue(first)});
    // The target page gets the bare list of items; the continuation around them is dropped.
    const QVariant parameter = NavigationMap::ResolveNavigationParameter(QVariant::fromValue(continuation));
    ASSERT_EQ(parameter.toList().size(), 1);
    // Comparing shared pointers compares identity, so this also proves that the item was passed on
    // and not copied.
    EXPECT_EQ(parameter.toList().first().value<std::shared_ptr<data::CollectionModel>>(), first);
}

TEST(NavigationMapTest, PlayableEpisodeBecomesPlayerPageModelAndBrandStaysBrand) {
    auto episode = std::make_shared<data::EpisodeModel>();
    // The flag is inverted on the way: playFromStart false becomes ResumeSelected true, and the
    // second call below checks the opposite.
    const auto model = NavigationMap::ResolveNavigationParameter(Playable(episode, false))
                           .value<std::shared_ptr<shell::PlayerPageModel>>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Episode(), episode);
    EXPECT_TRUE(model->ResumeSelected());
    EXPECT_TRUE(model->IsResume());
    EXPECT_EQ(model->AnalyticsMetadata(), u"rail|3");
    EXPECT_TRUE(model->IsGuidanceRequired());
    EXPECT_FALSE(NavigationMap::ResolveNavigationParameter(Playable(episode, true))
                     .value<std::shared_ptr<shell::PlayerPageModel>>()
                     ->ResumeSelected());

    // A brand cannot be played directly, so the request is unwrapped and the brand itself comes
    // out, typed as BrandModel although it went in as a QObject pointer.
    auto brand = std::make_shared<data::BrandModel>();
    EXPECT_EQ(
        NavigationMap::ResolveNavigationParameter(Playable(brand)).value<std::shared_ptr<data::BrandModel>>(),
        brand);

    // A parameter with no special handling is returned as it came.
    const QVariant other = Record<data::GenreModel>();
    EXPECT_EQ(NavigationMap::ResolveNavigationParameter(other), other);
}

}  // namespace
}  // namespace rewinda::testing

#include "NavigationMapTest.moc"
