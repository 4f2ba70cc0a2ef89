/*
 * Checks the layers that keep small values between runs: typed launch settings, JSON text storage
 * and generated device ids, all over one in-memory store. Tests write through one layer and often
 * look at the raw store, so key names and stored types are fixed here too. Values that are absent
 * or of the wrong type have to give a default instead of an error.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"

#include <QRegularExpression>

#include "shell/services/AppLocalSettings.h"
#include "shell/services/DeviceIdService.h"
#include "shell/services/JsonStorageService.h"
#include "shell/services/LocalSettings.h"
#include "support/InMemoryLocalSettings.h"

using namespace rewinda;
using namespace rewinda::shell;

namespace {

struct SettingsFixture : ::testing::Test {
    std::shared_ptr<rewinda::testing::InMemoryLocalSettings> store =
        std::make_shared<rewinda::testing::InMemoryLocalSettings>();
    std::shared_ptr<AppLocalSettings> app = std::make_shared<AppLocalSettings>(store);

    // Builds a new object on each call, so a value read through a second one has come from the
    // store and not from a field.
    std::shared_ptr<shell::LocalSettings> Landing() {
        auto settings = std::make_shared<shell::LocalSettings>();
        settings->SetAppLocalSettings(app);
        return settings;
    }
};

}  // namespace

TEST_F(SettingsFixture, FreshInstallationIsFirstLaunchWithCounterZero) {
    auto settings = Landing();
    EXPECT_TRUE(settings->IsFirstLaunch());
    EXPECT_EQ(settings->LaunchCounter(), 0);

    settings->SetIsFirstLaunch(false);
    settings->SetLaunchCounter(3);
    EXPECT_FALSE(Landing()->IsFirstLaunch());
    EXPECT_EQ(Landing()->LaunchCounter(), 3);
    EXPECT_EQ(store->Get(QStringLiteral("isFirstLaunch")), QVariant(false));
    EXPECT_EQ(store->Get(QStringLiteral("launchCounter")), QVariant(3));
}

TEST_F(SettingsFixture, ValuesOfAnotherTypeReadAsTheDefaults) {
    store->Set(QStringLiteral("isFirstLaunch"), QStringLiteral("false"));
    // The number 2.5 is not rounded to a counter, and the text "false" is not converted to a bool:
    // a value of another type gives the default, true for the first launch and 0 for the counter.
    store->Set(QStringLiteral("launchCounter"), 2.5);
    EXPECT_TRUE(Landing()->IsFirstLaunch());
    EXPECT_EQ(Landing()->LaunchCounter(), 0);
}

TEST_F(SettingsFixture, StoringNothingClearsTheKey) {
    app->Set(QStringLiteral("displayName"), QStringLiteral("Ada"));
    // An invalid QVariant acts as removal, so a key cannot hold "nothing" as a value.
    app->Set(QStringLiteral("displayName"), QVariant());
    EXPECT_FALSE(app->Get(QStringLiteral("displayName")).isValid());
}

TEST_F(SettingsFixture, JsonStorageKeepsJsonTextUnderTheKey) {
    JsonStorageService storage(app);
    storage.Save(QStringLiteral("guidanceSession"), QList<int>{1, 2, 3});
    EXPECT_EQ(store->Get(QStringLiteral("guidanceSession")).toString(), QStringLiteral("[1,2,3]"));
    EXPECT_EQ(storage.Load<QList<int>>(QStringLiteral("guidanceSession")), (QList<int>{1, 2, 3}));
    // A null string is still written, as the JSON word null, so the key exists afterwards.
    storage.Save(QStringLiteral("name"), QString());
    EXPECT_EQ(store->Get(QStringLiteral("name")).toString(), QStringLiteral("null"));
}

TEST_F(SettingsFixture, JsonStorageGivesTheDefaultForAbsentOrUnreadableText) {
    JsonStorageService storage(app);
    EXPECT_TRUE(storage.Load<QList<int>>(QStringLiteral("missing")).isEmpty());
    // Cut off before the closing bracket, so it does not parse; the text under wrongType parses
    // but holds a string where an int belongs. Both give an empty list, with no partial content.
    store->Set(QStringLiteral("broken"), QStringLiteral("[1, 2"));
    EXPECT_TRUE(storage.Load<QList<int>>(QStringLiteral("broken")).isEmpty());
    store->Set(QStringLiteral("wrongType"), QStringLiteral("[\"a\"]"));
    EXPECT_TRUE(storage.Load<QList<int>>(QStringLiteral("wrongType")).isEmpty());
    // Valid JSON, but not a whole number: the result is the default 0, not 1 or 2.
    store->Set(QStringLiteral("fraction"), QStringLiteral("1.5"));
    EXPECT_EQ(storage.Load<int>(QStringLiteral("fraction")), 0);
}

TEST_F(SettingsFixture, ConstructorsNameTheirMissingArguments) {
    try {
        JsonStorageService storage(nullptr);
        FAIL();
    } catch (const rewinda::data::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), QStringLiteral("appLocalSettings"));
    }
    try {
        DeviceIdService service(QString(), app);
        FAIL();
    } catch (const rewinda::data::ArgumentException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("deviceIdKey must not be null or empty"));
    }
}

TEST_F(SettingsFixture, DeviceIdIsCreatedOnceAndKeptAcrossInstances) {
    AnalyticsDeviceIdService first(app);
    const QString id = first.DeviceId();
    // The id is lower-case hexadecimal in groups of 8, 4, 4, 4 and 12 with hyphens and no braces.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
            .match(id)
            .hasMatch())
        << id.toStdString();
    EXPECT_EQ(store->Get(QStringLiteral("deviceId")).toString(), id);
    // A second instance must find the stored id; making a new one would turn the same installation
    // into another device.
    EXPECT_EQ(AnalyticsDeviceIdService(app).DeviceId(), id);

    FreeWheelDeviceIdService adId(app);
    // The two services use separate keys, so their ids are created independently and differ.
    EXPECT_NE(adId.DeviceId(), id);
    EXPECT_EQ(store->Get(QStringLiteral("freeWheelDeviceId")).toString(), adId.DeviceId());
}
