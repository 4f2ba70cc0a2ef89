/*
 * Loads a small QML item whose bindings call the converters and the localised text lookup, then
 * reads the results back as properties, so a converter that cannot be reached from a layout fails
 * here.
 */
#include <gtest/gtest.h>

#include "uikit/fixture/UiKitQml.h"

using rewinda::testing::UiKitQml;

// Layouts reach the converters through the singleton; visibilities compare with the platform's enumeration.
TEST(ValueConvertersQmlTest, LayoutsCallTheConvertersInBindings) {
    UiKitQml qml;
    auto item = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
Item {
    property bool shown: ValueConverters.booleanToVisibility(true) === Xaml.Visibility.Visible
    property bool hidden: ValueConverters.booleanToVisibility(true, "!") === Xaml.Visibility.Collapsed
    property string count: ValueConverters.conditionalCountFormat(3)
    property string cropped: ValueConverters.stringLengthTruncation("Hello there, world", 10)
    property var failed: ValueConverters.deviceFamilyToVisibility(1, "")
    property int runs: ValueConverters.searchResultTextRuns("Grand Designs", "des").length
    property string text: Localization.text("ContinueButtonText")
})"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->property("shown").toBool());
    EXPECT_TRUE(item->property("hidden").toBool());
    EXPECT_EQ(item->property("count").toString(), QStringLiteral("(3)"));
    // Ten characters would end inside "there", so the cut goes back to the end of "Hello" before
    // the dots are added.
    EXPECT_EQ(item->property("cropped").toString(), QStringLiteral("Hello..."));
    // Null may reach a var property as an invalid variant or as a null one; either passes.
    EXPECT_FALSE(item->property("failed").isValid() && !item->property("failed").isNull());
    EXPECT_EQ(item->property("runs").toInt(), 3);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("Continue"));
}
