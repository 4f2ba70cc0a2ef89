/*
 * Builds the two playable tiles from inline QML and checks that the items inside their layouts
 * show what the data, styling and play text call for. SetUp registers the modules, import path and
 * channel logos first, since the snippets compiled by Create depend on them. The tests then set
 * data from C++ and look the inner items up by object name. The device family and application
 * resources outlive a single test, so TearDown puts the one back and clears the other.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/models/EpisodeModel.h"
#include "uikit/UiKitModule.h"
#include "uikit/selectors/ApplicationResources.h"
#include "uikit/selectors/ChannelLogoResources.h"
#include "views/ViewsModule.h"
#include "views/tiles/OosPlayableContentTileView.h"
#include "views/tiles/PlayableContentTileView.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

// The tiles' layouts, loaded as the pages load them, on a desktop device.
class TileViewLayoutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _family = data::DeviceFamily::Current()->Identifier();
        // The play text test relies on this family: "Play" is hidden on the desktop but shown on
        // the console. The old value is read first so that it can be restored.
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(u"Windows.Desktop"_s);
        uikit::UiKitModule::EnsureRegistered();
        views::ViewsModule::EnsureRegistered();
        engine.addImportPath(u"qrc:/qt/qml"_s);
        uikit::ChannelLogoResources::Register(&engine);
    }
    void TearDown() override {
        // The engine is a member and is destroyed only after TearDown, so the resources are
        // cleared while it still exists.
        uikit::ApplicationResources::Clear();
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_family);
    }

    // Compiles the snippet with the views import in front and returns its root object, owned by
    // the caller. A compile error or a root of another type gives null, so callers assert before
    // use. Ownership is released only after the type check; on a mismatch the object is deleted
    // here.
    template <typename T>
    std::unique_ptr<T> Create(const char* qml) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import Rewinda.Views\n") + qml, QUrl(u"qrc:/test/Inline.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        if (qobject_cast<T*>(object.get()) == nullptr) {
            return nullptr;
        }
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

    // Tiles are locals of the test body, so they are destroyed before the engine that created
    // them.
    QQmlEngine engine;

private:
    QString _family;
};

TEST_F(TileViewLayoutsTest, ShowsTheEpisodeAndFollowsThePlayTextRule) {
    auto owner = Create<views::OosPlayableContentTileView>("OosPlayableContentTileView { width: 800 }");
    ASSERT_NE(owner, nullptr);
    auto* tile = owner.get();

    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetName(u"Removal Van"_s);
    episode->SetShortSummary(u"Dot's lodger moves in with a piano."_s);
    episode->SetProgrammeType(data::ProgrammeTypeEnum::Sst);
    tile->SetDataContext(QVariant::fromValue(episode));
    // This tile already has its item, so setting the styling is what makes the view model and
    // fills the layout.
    tile->SetStyling(views::OosPlayableContentTileView::StylingType::BrandHub);

    auto text = [&](const char* name) {
        auto* item = tile->findChild<QQuickItem*>(QString::fromLatin1(name));
        // The marker makes a renamed or absent item fail the comparison visibly, where an empty
        // string could pass for an empty text.
        return item != nullptr ? item->property("text").toString() : u"<missing>"_s;
    };
    EXPECT_EQ(text("title"), u"Removal Van");
    EXPECT_EQ(text("summary"), u"Dot's lodger moves in with a piano.");

    auto* playText = tile->findChild<QQuickItem*>(u"PlayText"_s);
    auto* container = tile->findChild<QQuickItem*>(u"PlayTextContainer"_s);
    ASSERT_NE(playText, nullptr);
    ASSERT_NE(container, nullptr);
    tile->SetPlayTextString(u"Play"_s);
    // isVisible() gives the effective state, which is also false when a parent item is hidden.
    EXPECT_FALSE(playText->isVisible());
    EXPECT_FALSE(container->isVisible());
    tile->SetPlayTextString(u"Resume"_s);
    EXPECT_EQ(text("PlayText"), u"Resume");
    EXPECT_TRUE(container->isVisible());
    EXPECT_TRUE(playText->isVisible());
}

// A catch-up tile shows the brand and the channel's logo, the colour one while it is the current tile.
TEST_F(TileViewLayoutsTest, TheExpandableTileShowsTheChannelLogoOfItsStyling) {
    auto tile = Create<views::PlayableContentTileView>("PlayableContentTileView { width: 800; styling: 1 }");
    ASSERT_NE(tile, nullptr);
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetBrandTitle(u"Quarry Street"_s);
    episode->SetTransmissionChannelCode(u"pv"_s);
    tile->SetDataContext(QVariant::fromValue(episode));

    auto* title = tile->findChild<QQuickItem*>(u"title"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), u"Quarry Street");
    auto logo = [&](const char* container, QQuickItem* root = nullptr) {
        auto* loader = (root ? root : tile.get())->findChild<QQuickItem*>(QString::fromLatin1(container));
        // The logo is the object held by a loader, so null means that the loader was not found or
        // has nothing loaded. Without a root the search starts at the catch-up tile.
        return loader != nullptr ? loader->property("item").value<QQuickItem*>() : nullptr;
    };
    ASSERT_NE(logo("channelIconContainer"), nullptr);
    EXPECT_FALSE(logo("channelIconContainer")->property("label").toString().isEmpty());
    EXPECT_FALSE(logo("channelIconContainer")->property("colour").toBool());
    EXPECT_EQ(logo("channelIconFocusedContainer"), nullptr);
    // Highlighting swaps the logos: the focused container gets one and the plain container loses
    // its own. The logo is looked up again each time, because an earlier pointer may belong to an
    // unloaded item.
    tile->setProperty("highlighted", true);
    ASSERT_NE(logo("channelIconFocusedContainer"), nullptr);
    EXPECT_TRUE(logo("channelIconFocusedContainer")->property("colour").toBool());
    EXPECT_EQ(logo("channelIconContainer"), nullptr);

    // The brand page's tiles leave the channel to the page.
    auto brand = Create<views::PlayableContentTileView>("PlayableContentTileView { width: 800; styling: 0 }");
    ASSERT_NE(brand, nullptr);
    // It is the same episode, channel code included, so the absent logo comes from the styling and
    // not from the data.
    brand->SetDataContext(QVariant::fromValue(episode));
    EXPECT_EQ(logo("channelIconContainer", brand.get()), nullptr);
}

}  // namespace
}  // namespace rewinda::testing
