/*
 * Checks that channel logos can be looked up by key and built, and that the QML converter reaches
 * the same components. Both tests first register the logos with a QML engine and at the end clear
 * the application resources, which are shared statically. The first test walks a table of keys and
 * creates every logo; the second loads a small QML item whose properties hold the converter's
 * answers.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>

#include <memory>

#include "uikit/fixture/UiKitQml.h"
#include "uikit/selectors/ApplicationResources.h"
#include "uikit/selectors/ChannelLogoResources.h"

namespace {

using rewinda::uikit::ApplicationResources;
using rewinda::uikit::ChannelLogoResources;

// One lookup key with the properties its logo must have. A key starts with the channel code, may
// carry Colour after it, and may end in a size such as BrandHubLarge, as the rows show.
struct LogoCase {
    const char* key;
    const char* label;
    bool colour;
    const char* size;
};

// Every key a converter or tile view model can name draws the channel's name; the unknown channel
// draws nothing, so a layout can hold its place without a stray mark.
TEST(ChannelLogoResourcesTest, EveryNamedKeyBuildsItsChannelsLogo) {
    rewinda::testing::UiKitQml qml;
    ChannelLogoResources::Register(&qml.engine);
    const LogoCase cases[] = {
        {"QZTransmissionChannelIconVector", "Qz", false, ""},
        {"PVTransmissionChannelIconVectorBrandHubLarge", "Pravo", false, "BrandHubLarge"},
        {"TNTransmissionChannelIconVectorBrandHubSmall", "Tunova", false, "BrandHubSmall"},
        {"SvColourTransmissionChannelIconVector", "Sevra", true, ""},
        {"ZeTransmissionChannelIconVector", "Ze", false, ""},
        {"XXTransmissionChannelIconVector", "", false, ""},
    };
    ChannelLogoResources resources;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QQmlComponent* component = resources.logo(QString::fromLatin1(c.key));
        ASSERT_NE(component, nullptr);
        // QQmlComponent::create hands the new object to the caller, so the unique_ptr deletes it
        // at the end of each round.
        std::unique_ptr<QObject> logo(component->create());
        ASSERT_NE(logo, nullptr) << component->errorString().toStdString();
        EXPECT_EQ(logo->property("label").toString(), QString::fromUtf8(c.label));
        EXPECT_EQ(logo->property("colour").toBool(), c.colour);
        EXPECT_EQ(logo->property("size").toString(), QString::fromLatin1(c.size));
        // Visibility is tied to the label: a logo without a name must be hidden, although its
        // component exists and can be created.
        EXPECT_EQ(qobject_cast<QQuickItem*>(logo.get())->isVisible(), *c.label != '\0');
    }
    // Unlike the unknown channel, which has a logo of its own, a key that is not registered yields
    // no component at all.
    EXPECT_EQ(resources.logo(QStringLiteral("NoSuchKey")), nullptr);
    EXPECT_EQ(resources.logo(QString()), nullptr);
    // The registry outlives the local engine, so it is emptied before the engine goes.
    ApplicationResources::Clear();
}

// The brand page asks the converter, which falls back to the unknown channel's logo.
TEST(ChannelLogoResourcesTest, TheConverterFindsTheRegisteredLogos) {
    rewinda::testing::UiKitQml qml;
    ChannelLogoResources::Register(&qml.engine);
    auto item = qml.Create(QStringLiteral(
        "import QtQuick\nimport Rewinda.UiKit\nItem {\n"
        "  property var known: ValueConverters.channelCodeToLogoVectorControlTemplate(\"pv\", "
        "\"BrandHubLarge\")\n"
        "  property var other: ValueConverters.channelCodeToLogoVectorControlTemplate(\"Wx\")\n"
        "  property var none: ValueConverters.channelCodeToLogoVectorControlTemplate(\"\")\n}\n"));
    ASSERT_NE(item, nullptr);
    // The code is upper-cased and the size appended: "pv" with "BrandHubLarge" becomes
    // PVTransmissionChannelIconVectorBrandHubLarge. Comparing pointers shows that the converter
    // returns the registered component itself and not a copy.
    EXPECT_EQ(item->property("known").value<QObject*>(),
              ApplicationResources::Find(QStringLiteral("PVTransmissionChannelIconVectorBrandHubLarge")));
    // "Wx" is given without a size, so its key ends at IconVector.
    EXPECT_EQ(item->property("other").value<QObject*>(),
              ApplicationResources::Find(QStringLiteral("WXTransmissionChannelIconVector")));
    EXPECT_EQ(item->property("none").value<QObject*>(), nullptr);
    ApplicationResources::Clear();
}

}  // namespace
