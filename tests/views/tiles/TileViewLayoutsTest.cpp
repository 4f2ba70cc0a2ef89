#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/models/EpisodeModel.h"
#include "uikit/UiKitModule.h"
#include "views/ViewsModule.h"
#include "views/tiles/OosPlayableContentTileView.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

// The simpler tile's layout, loaded as the pages load it, on a desktop device.
class OosPlayableContentTileLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        _family = data::DeviceFamily::Current()->Identifier();
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(u"Windows.Desktop"_s);
        uikit::UiKitModule::EnsureRegistered();
        views::ViewsModule::EnsureRegistered();
        engine.addImportPath(u"qrc:/qt/qml"_s);
    }
    void TearDown() override { data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_family); }

    QQmlEngine engine;

private:
    QString _family;
};

TEST_F(OosPlayableContentTileLayoutTest, ShowsTheEpisodeAndFollowsThePlayTextRule) {
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import Rewinda.Views\nOosPlayableContentTileView { width: 800 }"),
                      QUrl(u"qrc:/test/Inline.qml"_s));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* tile = qobject_cast<views::OosPlayableContentTileView*>(object.get());
    ASSERT_NE(tile, nullptr);

    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetName(u"Removal Van"_s);
    episode->SetShortSummary(u"Dot's lodger moves in with a piano."_s);
    episode->SetProgrammeType(data::ProgrammeTypeEnum::Sst);
    tile->SetDataContext(QVariant::fromValue(episode));
    tile->SetStyling(views::OosPlayableContentTileView::StylingType::BrandHub);

    auto text = [&](const char* name) {
        auto* item = tile->findChild<QQuickItem*>(QString::fromLatin1(name));
        return item != nullptr ? item->property("text").toString() : u"<missing>"_s;
    };
    EXPECT_EQ(text("title"), u"Removal Van");
    EXPECT_EQ(text("summary"), u"Dot's lodger moves in with a piano.");

    auto* playText = tile->findChild<QQuickItem*>(u"PlayText"_s);
    auto* container = tile->findChild<QQuickItem*>(u"PlayTextContainer"_s);
    ASSERT_NE(playText, nullptr);
    ASSERT_NE(container, nullptr);
    tile->SetPlayTextString(u"Play"_s);
    EXPECT_FALSE(playText->isVisible());
    EXPECT_FALSE(container->isVisible());
    tile->SetPlayTextString(u"Resume"_s);
    EXPECT_EQ(text("PlayText"), u"Resume");
    EXPECT_TRUE(container->isVisible());
    EXPECT_TRUE(playText->isVisible());
}

}  // namespace
}  // namespace rewinda::testing
