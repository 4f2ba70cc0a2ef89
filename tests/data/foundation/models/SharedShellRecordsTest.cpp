/*
 * Exercises two small value holders directly, with neither a fixture nor an event loop: a playback
 * request wrapped around an episode, and a menu entry with a text and a navigation object. The
 * request tests tell an unset option from a given one and check the refusal of a null episode. The
 * menu tests swap the navigation object and count signals with QSignalSpy as soon as the setters
 * return.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/MenuItem.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "data/foundation/models/Win8BrandModel.h"

namespace rewinda::data {
namespace {

TEST(PlayableContentWorkflowTest, PlayFromStartIsAbsentUnlessGiven) {
    auto episode = std::make_shared<EpisodeModel>();

    const PlayableContentWorkflow undecided(episode);
    EXPECT_FALSE(undecided.PlayFromStart().has_value());
    EXPECT_EQ(undecided.Episode(), episode);
    EXPECT_FALSE(undecided.GuidanceChecked());
    EXPECT_EQ(undecided.Workflow(), nullptr);
    EXPECT_TRUE(undecided.AnalyticsMetadata().isNull());

    // A bool in second place sets the start choice, while the QString below picks the analytics
    // text and leaves the choice unset. An explicit false must therefore still count as a value.
    const PlayableContentWorkflow resume(episode, false, QStringLiteral("home|continue"));
    ASSERT_TRUE(resume.PlayFromStart().has_value());
    EXPECT_FALSE(*resume.PlayFromStart());
    EXPECT_EQ(resume.AnalyticsMetadata(), QStringLiteral("home|continue"));

    const PlayableContentWorkflow labelled(episode, QStringLiteral("search"));
    EXPECT_FALSE(labelled.PlayFromStart().has_value());
    EXPECT_EQ(labelled.AnalyticsMetadata(), QStringLiteral("search"));
}

TEST(PlayableContentWorkflowTest, RefusesAnAbsentEpisode) {
    // The unary plus turns the captureless lambdas into plain function pointers. Their closure
    // types differ, so without it the braced list would have no common element type.
    for (const auto& make : {
             +[] { PlayableContentWorkflow request(nullptr); },
             +[] { PlayableContentWorkflow request(nullptr, true); },
         }) {
        try {
            make();
            // A constructor that returned normally would skip the catch block and pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), QStringLiteral("episode"));
        }
    }
}

TEST(MenuItemTest, NavigationParameterTypeFullName) {
    MenuItem none(QStringLiteral("Parental Control"), nullptr);
    EXPECT_TRUE(none.NavigationParameterTypeFullName().isNull());

    MenuItem brand(QStringLiteral("Moorland"), std::make_shared<BrandModel>());
    EXPECT_EQ(brand.NavigationParameterTypeFullName(), QStringLiteral("rewinda::data::BrandModel"));

    // The run-time type counts, not the static one.
    std::shared_ptr<BrandModel> derived = std::make_shared<Win8BrandModel>();
    brand.SetNavigationParameter(derived);
    EXPECT_EQ(brand.NavigationParameterTypeFullName(), QStringLiteral("rewinda::data::Win8BrandModel"));
    EXPECT_EQ(brand.NavigationParameter(), derived);

    // Clearing the object must clear the name as well, so that no type name is left over from the
    // previous object.
    brand.SetNavigationParameter(nullptr);
    EXPECT_TRUE(brand.NavigationParameterTypeFullName().isNull());
}

TEST(MenuItemTest, TextRaisesOnEveryWriteAndParameterRaisesNothing) {
    MenuItem item(QStringLiteral("Sign In"), nullptr);
    QSignalSpy named(&item, &MenuItem::propertyChanged);
    QSignalSpy bound(&item, &MenuItem::textChanged);

    // This repeats the text the item already has and still counts: two text writes give two
    // signals of both kinds, and the parameter write between them adds none.
    item.SetText(QStringLiteral("Sign In"));
    item.SetNavigationParameter(std::make_shared<BrandModel>());
    item.SetText(QStringLiteral("Sign Out"));

    ASSERT_EQ(named.count(), 2);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("Text"));
    EXPECT_EQ(named.at(1).at(0).toString(), QStringLiteral("Text"));
    EXPECT_EQ(bound.count(), 2);
    EXPECT_EQ(item.ToString(), QStringLiteral("Sign Out"));
}

TEST(MenuItemTest, DefaultItemHasNothing) {
    const MenuItem item;
    EXPECT_TRUE(item.Text().isNull());
    EXPECT_TRUE(item.ToString().isNull());
    EXPECT_EQ(item.NavigationParameter(), nullptr);
    EXPECT_TRUE(item.NavigationParameterTypeFullName().isNull());
}

}  // namespace
}  // namespace rewinda::data
