/*
 * Checks the campaign values sent when buttons and list items are clicked. CampaignNaming turns a
 * slice into a name or into nothing; the home page behaviours add positions to that name, while
 * the simpler ones start from a fixed prefix. The result travels as an
 * InternalCampaignValueMessage, which the fixture's recorder collects for comparison. Clicks are
 * raised by calling the signal or the attached list object, so no window or input event is needed.
 */
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QStringListModel>

#include "data/foundation/IoC.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "platform/xaml/ListViewBase.h"
#include "shell/messages/InternalCampaignValueMessage.h"
#include "support/MessengerRecorder.h"
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignButtonBehaviour.h"
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignHomePageButtonBehaviour.h"
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignListViewBaseBehaviour.h"
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignSeeAllListViewBaseBehaviour.h"
#include "uikit/behaviours/campaign/CampaignNaming.h"
#include "uikit/behaviours/campaign/ICampaignTextRules.h"
#include "uikit/fixture/UiKitQml.h"

using rewinda::data::SliceItemModel;
using rewinda::data::SliceModel;
using rewinda::shell::InternalCampaignValueMessage;
using rewinda::testing::MessengerRecorder;
using rewinda::testing::Named;
using rewinda::testing::UiKitQml;
using rewinda::uikit::CampaignNaming;

namespace {

// A home slice view model as the behaviours read it: through its properties.
class FakeHomeSlice : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* slice MEMBER slice)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(bool isContinueWatching MEMBER isContinueWatching)
    Q_PROPERTY(bool isMyList MEMBER isMyList)

public:
    // Not owned: the test keeps the slice alive. These properties have no change signal, so a
    // slice swapped in later is noticed because the behaviour reads it again at the click.
    QObject* slice = nullptr;
    int index = 0;
    bool isContinueWatching = false;
    bool isMyList = false;
};

std::shared_ptr<SliceModel> Slice(const QString& type, const QString& templateName = QString(),
                                  const QString& title = QString()) {
    auto slice = std::make_shared<SliceModel>();
    slice->SetType(type);
    slice->SetTitle(title);
    // A null template name, the default, leaves the slice without collection properties at all,
    // whereas an empty but non-null one would still create them.
    if (!templateName.isNull()) {
        auto properties = std::make_shared<rewinda::data::CollectionPropertiesModel>();
        properties->SetTemplate(templateName);
        slice->SetCollectionProperties(properties);
    }
    return slice;
}

class CampaignBehavioursTest : public ::testing::Test {
protected:
    // Recording starts before an item is created, so a message sent too early would show up in the
    // lists compared below.
    void SetUp() override { recorder.Record<InternalCampaignValueMessage>(); }
    QStringList Values() const {
        QStringList values;
        for (const auto& m : recorder.Messages<InternalCampaignValueMessage>()) {
            values << m.InternalCampaignValue();
        }
        return values;
    }
    // Needs at least one recorded message, because the last element of an empty list is undefined.
    QString LastExtra() const {
        return recorder.Messages<InternalCampaignValueMessage>().back().ExtraInternalCampaignValue();
    }

    UiKitQml qml;
    MessengerRecorder recorder;
};

}  // namespace

TEST(CampaignNamingTest, SliceNamesInTableOrder) {
    using Use = CampaignNaming::Use;
    // An empty name means that the slice has no campaign name for this use.
    struct Case {
        std::shared_ptr<SliceModel> slice;
        Use use;
        std::optional<QString> name;
    };
    // Matching is exact in case. The template HERO gives its own name, while hero falls through to
    // the title and gives collection_drama; the type most_popular in small letters gives nothing.
    // The use counts as well: MYLIST has a name for an item button but none for the see-all link.
    const Case cases[] = {
        {Slice(QStringLiteral("COLLECTION"), QStringLiteral("HERO")), Use::ItemButton,
         QStringLiteral("hero")},
        {Slice(QStringLiteral("COLLECTION"), QStringLiteral("BOXSET")), Use::SeeAll,
         QStringLiteral("box_sets")},
        {Slice(QStringLiteral("MOST_POPULAR")), Use::ItemButton, QStringLiteral("most_popular")},
        {Slice(QStringLiteral("RECOMMENDATIONS")), Use::SeeAll, QStringLiteral("recommendations")},
        {Slice(QStringLiteral("CONTINUE_WATCHING")), Use::ItemButton, QStringLiteral("continue_watching")},
        {Slice(QStringLiteral("MYLIST")), Use::ItemButton, QStringLiteral("my_list")},
        {Slice(QStringLiteral("MYLIST")), Use::SeeAll, std::nullopt},
        {Slice(QStringLiteral("COLLECTION"), QStringLiteral("hero"), QStringLiteral("Drama")),
         Use::ItemButton, QStringLiteral("collection_drama")},
        {Slice(QStringLiteral("most_popular")), Use::ItemButton, std::nullopt},
        {Slice(QStringLiteral("OTHER")), Use::ItemButton, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampaignNaming::SliceName(*c.slice, c.use), c.name) << c.slice->Type().toStdString();
    }
}

// The title goes through whatever rules are registered: here "Best of Drama" is lowered, its
// spaces become underscores, and the collection prefix is put in front.
TEST(CampaignNamingTest, CollectionTitlesPassTheBoundTextRules) {
    rewinda::data::IoC::Register<rewinda::uikit::ICampaignTextRules>(
        std::make_shared<rewinda::uikit::FunctionCampaignTextRules>(
            [](const QString& text) { return text.toLower().replace(QLatin1Char(' '), QLatin1Char('_')); }));
    EXPECT_EQ(CampaignNaming::SliceName(
                  *Slice(QStringLiteral("COLLECTION"), QString(), QStringLiteral("Best of Drama")),
                  CampaignNaming::Use::ItemButton),
              QStringLiteral("collection_best_of_drama"));
    // The container is shared by the whole process; rules left in it would change the names other
    // tests expect.
    rewinda::data::IoC::Clear();
}

TEST_F(CampaignBehavioursTest, ButtonSendsItsPrefixOnceEvenWhenAttachedTwice) {
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick.Controls
import Rewinda.UiKit
Button { AnalyticsInternalCampaignButtonBehaviour { objectName: "b"; prefix: "welcome_sign_in" } })"));
    ASSERT_TRUE(item);
    auto* behaviour =
        Named<rewinda::uikit::AnalyticsInternalCampaignButtonBehaviour>(item.get(), QStringLiteral("b"));
    // Creating the QML has already attached the behaviour to its button. A second attach to the
    // same button must not add a second click handler, so one click gives one message.
    behaviour->Attach(item.get());
    QMetaObject::invokeMethod(item.get(), "clicked");
    EXPECT_EQ(Values(), QStringList{QStringLiteral("welcome_sign_in")});
    // A prefix of blanks counts as no prefix: the click sends nothing and the count stays at one.
    behaviour->SetPrefix(QStringLiteral("  "));
    QMetaObject::invokeMethod(item.get(), "clicked");
    EXPECT_EQ(Values().size(), 1);
}

TEST_F(CampaignBehavioursTest, ListSendsThePrefixWithThePosition) {
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
ListView {
    width: 100; height: 100
    model: ["a", "b", "c"]
    delegate: Item { width: 10; height: 10 }
    ListViewBase.isItemClickEnabled: true
    AnalyticsInternalCampaignListViewBaseBehaviour { objectName: "b"; prefix: "brand_more" }
})"));
    ASSERT_TRUE(item);
    auto* list = rewinda::platform::xaml::ListViewBase::For(item.get());
    // Positions are sent counting from one, so index 0 becomes link1 and index 2 becomes link3.
    list->raiseItemClick(0);
    list->raiseItemClick(2);
    Named<rewinda::uikit::AnalyticsInternalCampaignListViewBaseBehaviour>(item.get(), QStringLiteral("b"))
        ->SetIsIndexRequired(false);
    // With the index no longer required the whole suffix goes, not just its number.
    list->raiseItemClick(1);
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("brand_more_link1"), QStringLiteral("brand_more_link3"),
                                     QStringLiteral("brand_more")}));
}

TEST_F(CampaignBehavioursTest, HomePageButtonNamesSliceAndItemAndLabelsContinueWatching) {
    auto slice = Slice(QStringLiteral("MOST_POPULAR"));
    FakeHomeSlice viewModel;
    viewModel.slice = slice.get();
    viewModel.index = 1;
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick.Controls
import Rewinda.UiKit
Button { AnalyticsInternalCampaignHomePageButtonBehaviour { objectName: "b"; index: 2 } })"));
    ASSERT_TRUE(item);
    auto* behaviour = Named<rewinda::uikit::AnalyticsInternalCampaignHomePageButtonBehaviour>(
        item.get(), QStringLiteral("b"));
    behaviour->SetHomeSliceViewModel(&viewModel);
    // Both positions count from one: the slice index 1 gives p2 and the button index 2 gives l3.
    QMetaObject::invokeMethod(item.get(), "clicked");
    EXPECT_EQ(Values().back(), QStringLiteral("homepage_most_popular_p2_l3"));
    // The extra value belongs to the continue watching slice; for other slices it stays null.
    EXPECT_TRUE(LastExtra().isNull());

    auto watching = Slice(QStringLiteral("CONTINUE_WATCHING"));
    QList<std::shared_ptr<SliceItemModel>> items;
    for (int i = 0; i < 3; ++i) {
        auto sliceItem = std::make_shared<SliceItemModel>();
        auto episode = std::make_shared<rewinda::data::EpisodeModel>();
        // Only the third item is marked as a next episode, and the button's index is 2. The label
        // below therefore shows that the item was picked by that index and not simply taken from
        // the front.
        episode->SetNextEpisode(i == 2);
        sliceItem->SetEpisode(episode);
        items << sliceItem;
    }
    watching->SetSliceItems(items);
    viewModel.slice = watching.get();
    viewModel.isContinueWatching = true;
    QMetaObject::invokeMethod(item.get(), "clicked");
    EXPECT_EQ(Values().back(), QStringLiteral("homepage_continue_watching_p2_l3"));
    EXPECT_EQ(LastExtra(), QStringLiteral("label_next_episode"));

    // A negative index points at no item, so the click sends nothing and the two earlier messages
    // remain.
    behaviour->SetIndex(-1);
    QMetaObject::invokeMethod(item.get(), "clicked");
    EXPECT_EQ(Values().size(), 2);
}

TEST_F(CampaignBehavioursTest, SeeAllListSendsForTheSliceButNotForTheViewersList) {
    auto hero = Slice(QStringLiteral("COLLECTION"), QStringLiteral("HERO"));
    auto mine = Slice(QStringLiteral("MYLIST"));
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
ListView {
    model: ["a"]
    delegate: Item {}
    ListViewBase.isItemClickEnabled: true
    AnalyticsInternalCampaignSeeAllListViewBaseBehaviour { objectName: "b"; index: 0 }
})"));
    ASSERT_TRUE(item);
    auto* behaviour = Named<rewinda::uikit::AnalyticsInternalCampaignSeeAllListViewBaseBehaviour>(
        item.get(), QStringLiteral("b"));
    auto* list = rewinda::platform::xaml::ListViewBase::For(item.get());
    list->raiseItemClick(0);  // no slice yet
    // The slice is wrapped as a plain QObject pointer, the type in which QML would pass it on.
    behaviour->SetSlice(QVariant::fromValue(static_cast<QObject*>(hero.get())));
    list->raiseItemClick(0);
    behaviour->SetSlice(QVariant::fromValue(static_cast<QObject*>(mine.get())));
    list->raiseItemClick(0);
    // Three clicks give one message. The first had no slice and the third had MYLIST, which has no
    // see-all name; the hero slice at index 0 gives p1.
    EXPECT_EQ(Values(), QStringList{QStringLiteral("homepage_hero_p1_seeall")});
}

#include "CampaignBehavioursTest.moc"
