/*
 * Covers a set of small independent helpers: argument and state checks, PIN rules, a one-entry
 * cache, device family and version lookup, a screen ratio test and a sequence visitor. Most tests
 * are tables or single calls with no shared state. The cache tests move a fake clock by hand, so
 * expiry is exact to the millisecond without waiting. The device and version tests also compare
 * the helpers with what the platform layer reports.
 */
#include <gtest/gtest.h>

#include <QList>

#include <memory>
#include <vector>

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/Ensure.h"
#include "data/foundation/PinChecker.h"
#include "data/foundation/ScreenResolutionHelper.h"
#include "data/foundation/SequenceVisitorExtensions.h"
#include "data/foundation/SingleItemCache.h"
#include "data/foundation/VersionHelper.h"
#include "platform/system/DeviceInformation.h"
#include "support/FakeClock.h"

namespace rewinda::data {
namespace {

TEST(EnsureTest, ArgumentChecksThrowArgumentErrorsWithTheGivenTexts) {
    EXPECT_NO_THROW(Ensure::NotNullOrEmpty(QStringLiteral("url"), QStringLiteral("x")));
    // Qt tells a null string from an empty one; both must fail with the same text.
    for (const QString& value : {QString(), QStringLiteral("")}) {
        try {
            Ensure::NotNullOrEmpty(QStringLiteral("url"), value);
            // Reached only when the call above did not throw. Without it a missing exception would
            // pass unnoticed, because the checks sit in the handler.
            ADD_FAILURE() << "no failure";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("url must not be null or empty"));
            EXPECT_EQ(e.ParamName(), QStringLiteral("url"));
        }
    }

    const std::shared_ptr<int> none;
    try {
        Ensure::NotNull(QStringLiteral("service"), none);
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), QStringLiteral("service"));
    }
    // NotNull covers more than pointers: a null QString and a std::function with no target count
    // as null too. An empty but non-null string passes, unlike in NotNullOrEmpty.
    EXPECT_THROW(Ensure::NotNull(QStringLiteral("text"), QString()), ArgumentNullException);
    EXPECT_THROW(Ensure::NotNull(QStringLiteral("callback"), std::function<void()>()), ArgumentNullException);
    EXPECT_NO_THROW(Ensure::NotNull(QStringLiteral("text"), QStringLiteral("")));
    EXPECT_NO_THROW(Ensure::NotNull(QStringLiteral("service"), std::make_shared<int>(1)));

    try {
        // The text is the complete message here, not a parameter name to build one from.
        Ensure::Condition(QStringLiteral("count must be positive"), false);
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("count must be positive"));
    }
    EXPECT_NO_THROW(Ensure::Condition(QStringLiteral("unused"), true));
}

TEST(EnsureTest, AssertionsAreNotArgumentErrors) {
    try {
        Ensure::Assert(false, QStringLiteral("Refresh"));
        // The argument handler comes first, so an assertion that became an argument error would be
        // caught there and reported.
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentException&) {
        ADD_FAILURE() << "an assertion must not be an argument error";
    } catch (const AssertionException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Assertion failure in Refresh"));
    }
    EXPECT_NO_THROW(Ensure::Assert(true));

    const QList<int> positive{1, 2, 3};
    // One failing item is enough: 1 passes, -2 does not.
    const QList<int> mixed{1, -2};
    const auto isPositive = [](const int& v) { return v > 0; };
    EXPECT_NO_THROW(Ensure::AssertForAll(&positive, std::function<bool(const int&)>(isPositive)));
    EXPECT_THROW(Ensure::AssertForAll(&mixed, std::function<bool(const int&)>(isPositive)),
                 AssertionException);
    // The sequence type is spelled out because it can't be deduced from nullptr. A missing
    // sequence or predicate is an assertion failure too, not an argument error.
    EXPECT_THROW(Ensure::AssertForAll<QList<int>>(nullptr, isPositive), AssertionException);
    EXPECT_THROW(Ensure::AssertForAll(&positive, std::function<bool(const int&)>()), AssertionException);
}

TEST(PinCheckerTest, FormatRules) {
    struct Case {
        QString pin;
        std::optional<int> digits;
        bool expected;
    };
    // With no digit count any length passes except zero. Digits are judged by Unicode category, so
    // other scripts' decimal digits count, while superscripts and fractions do not. A blank is not
    // trimmed, so " 123" fails.
    const Case cases[] = {
        {QStringLiteral("3070"), 4, true},
        {QStringLiteral("123"), 4, false},
        {QStringLiteral("12345"), 4, false},
        {QStringLiteral("12a4"), 4, false},
        {QStringLiteral("12a4"), std::nullopt, false},
        {QStringLiteral(""), std::nullopt, false},
        {QString(), 4, false},
        {QStringLiteral("12345"), std::nullopt, true},
        {QStringLiteral(" 123"), std::nullopt, false},
        {QStringLiteral("\u0663\u0660\u0667\u0660"), 4, true},   // Arabic-Indic digits
        {QStringLiteral("\u0967\u0968\u0969\u096A"), 4, true},   // Devanagari digits
        {QStringLiteral("\u00B2\u00B3\u00B9\u00BC"), 4, false},  // numbers that are not decimal digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PinChecker::CheckPinFormat(c.pin, c.digits), c.expected) << c.pin.toStdString();
    }
}

TEST(PinCheckerTest, TwoPinsMatchOnlyWhenBothAreWellFormedAndEqual) {
    EXPECT_TRUE(PinChecker::CheckPin(QStringLiteral("3070"), QStringLiteral("3070"), 4));
    EXPECT_FALSE(PinChecker::CheckPin(QStringLiteral("3070"), QStringLiteral("1235"), 4));
    EXPECT_FALSE(PinChecker::CheckPin(QStringLiteral("3070"), QStringLiteral(""), 4));
    // Equality alone is not enough: two null pins are equal and still refused, as are the equal
    // pairs 12a4 and 307 below, the last for having three digits where four are asked.
    EXPECT_FALSE(PinChecker::CheckPin(QString(), QString()));
    EXPECT_FALSE(PinChecker::CheckPin(QStringLiteral("12a4"), QStringLiteral("12a4")));
    EXPECT_FALSE(PinChecker::CheckPin(QStringLiteral("307"), QStringLiteral("307"), 4));
    // Arabic-Indic 3070 is a well-formed PIN but not the same characters as ASCII 3070.
    EXPECT_FALSE(PinChecker::CheckPin(QStringLiteral("\u0663\u0660\u0667\u0660"), QStringLiteral("3070"), 4));
}

TEST(SingleItemCacheTest, ItemLivesStrictlyBeforeItsExpiry) {
    // The cache and the test hold the same clock object, so advancing it here moves the cache's
    // time.
    const auto clock = std::make_shared<testing::FakeClock>();
    SingleItemCache<QString> cache(clock);
    EXPECT_TRUE(cache.Get().isNull());

    cache.Add(QStringLiteral("token"), TimeSpan::FromSeconds(60));
    // One millisecond short of the 60,000 the entry may live, it is still returned; the next step
    // lands exactly on the limit, and there it is gone.
    clock->AdvanceMs(59'999);
    EXPECT_EQ(cache.Get(), QStringLiteral("token"));
    clock->AdvanceMs(1);  // exactly at the expiry
    EXPECT_TRUE(cache.Get().isNull());
    // Reading an expired entry also removes it.
    EXPECT_FALSE(cache.HasEntry());
}

TEST(SingleItemCacheTest, ZeroDurationIsExpiredAtOnceAndAddReplaces) {
    const auto clock = std::make_shared<testing::FakeClock>();
    SingleItemCache<std::shared_ptr<int>> cache(clock);
    cache.Add(std::make_shared<int>(1), TimeSpan::Zero());
    // Expiry is noticed on Get, not by HasEntry. An entry with no lifetime is therefore still held
    // until the first read throws it away.
    EXPECT_TRUE(cache.HasEntry());
    EXPECT_EQ(cache.Get(), nullptr);
    EXPECT_FALSE(cache.HasEntry());

    cache.Add(std::make_shared<int>(2), TimeSpan::FromHours(1));
    // There is a single slot, so the second Add replaces the first although that one has an hour
    // left.
    cache.Add(std::make_shared<int>(3), TimeSpan::FromHours(1));
    ASSERT_NE(cache.Get(), nullptr);
    EXPECT_EQ(*cache.Get(), 3);

    // Adding the largest duration to the present would overflow a plain sum. The entry must
    // instead stay valid, even a hundred years on.
    cache.Add(std::make_shared<int>(4), TimeSpan::MaxValue());
    clock->Set(clock->UtcNow().addYears(100));
    EXPECT_NE(cache.Get(), nullptr);
}

TEST(DeviceFamilyTest, IdentifierRules) {
    const DeviceFamily xbox(QStringLiteral("Windows.Xbox"));
    EXPECT_TRUE(xbox.IsXbox());
    EXPECT_FALSE(xbox.IsMobile());
    // Is ignores case, but IsXbox and IsMobile compare exactly, as the lower-case identifiers
    // below show.
    EXPECT_TRUE(xbox.Is(QStringLiteral("windows.xbox")));
    EXPECT_FALSE(DeviceFamily(QStringLiteral("windows.xbox")).IsXbox());

    EXPECT_TRUE(DeviceFamily(QStringLiteral("Windows.Mobile")).IsMobile());
    // Two identifiers count as mobile.
    EXPECT_TRUE(DeviceFamily(QStringLiteral("Windows.Phone")).IsMobile());
    EXPECT_FALSE(DeviceFamily(QStringLiteral("windows.mobile")).IsMobile());
    EXPECT_FALSE(DeviceFamily(QStringLiteral("Windows.Desktop")).Is(QStringLiteral("Windows.Xbox")));

    for (const QString& candidate : {QString(), QStringLiteral("")}) {
        try {
            (void)xbox.Is(candidate);
            ADD_FAILURE() << "no failure";
        } catch (const ArgumentException& e) {
            // The message names the parameter of Is, so renaming that text breaks this check.
            EXPECT_EQ(e.Message(), QStringLiteral("candidateFamily must not be null or empty"));
        }
    }

    DeviceFamily overridden(QStringLiteral("Windows.Desktop"));
    overridden.OverrideDetectedDeviceFamily(QStringLiteral("Windows.Xbox"));
    EXPECT_TRUE(overridden.IsXbox());
    // A later override replaces the earlier one; the Xbox answer does not linger.
    overridden.OverrideDetectedDeviceFamily(QStringLiteral("Windows.Mobile"));
    EXPECT_FALSE(overridden.IsXbox());
    EXPECT_TRUE(overridden.IsMobile());
}

TEST(DeviceFamilyTest, CurrentIsOneInstanceReadFromThePlatform) {
    const auto& current = DeviceFamily::Current();
    ASSERT_NE(current, nullptr);
    // Repeated calls give the same object, so an override made on it would be seen by all who use
    // it.
    EXPECT_EQ(current, DeviceFamily::Current());
    EXPECT_EQ(current->Identifier(), platform::system::DeviceInformation::FamilyIdentifier());
}

TEST(VersionHelperTest, TakesTheVersionPieceOfADisplayName) {
    struct Case {
        QString name;
        const char16_t* expected;
    };
    // Pieces end at commas or blanks, and the key is matched with its case. "unknown" means that
    // no Version piece was found; a piece with an empty value gives an empty string instead. In
    // Version=1=2 the value stops at the second equals sign.
    const Case cases[] = {
        {QStringLiteral("Rewinda, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"), u"1.2.3.4"},
        {QStringLiteral("Rewinda,Version=4.0.2.74,Culture=neutral"), u"4.0.2.74"},
        {QStringLiteral("Rewinda  Version=5.6"), u"5.6"},
        {QStringLiteral("Rewinda, Culture=neutral"), u"unknown"},
        {QStringLiteral("Rewinda, version=1.0"), u"unknown"},
        {QStringLiteral("Rewinda, Version=, Culture=neutral"), u""},
        {QStringLiteral("Rewinda, Version=1=2"), u"1"},
        {QStringLiteral(""), u"unknown"},
        {QString(), u"unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionHelper::GetApplicationVersionNumber(c.name), QString::fromUtf16(c.expected))
            << c.name.toStdString();
    }
}

TEST(VersionHelperTest, OwnVersionComesFromTheDisplayName) {
    const QString name = VersionHelper::ApplicationDisplayName();
    EXPECT_TRUE(name.startsWith(u"Rewinda, Version=")) << name.toStdString();
    const QString version = VersionHelper::GetApplicationVersionNumber();
    // Splitting on dots must give exactly four parts, such as 1.2.3.4.
    EXPECT_EQ(version.split(u'.').size(), 4) << version.toStdString();
    // The trailing comma makes sure the whole version was taken: 1.2.3 would not match inside
    // 1.2.3.4.
    EXPECT_TRUE(name.contains(QStringLiteral("Version=") + version + u','));
}

TEST(VersionHelperTest, DeviceInformationReportsTheSameVersion) {
    // Analytics hits take the device's application version; it must be the display name's.
    EXPECT_EQ(platform::system::DeviceInformation::AppVersion(),
              VersionHelper::GetApplicationVersionNumber());
    // Two matching defaults would satisfy the check above, so an all-zero version is ruled out as
    // well.
    EXPECT_NE(platform::system::DeviceInformation::AppVersion(), u"0.0.0.0");
}

TEST(ScreenResolutionHelperTest, FourByThreeWithinOnePercent) {
    struct Case {
        double height, width;
        bool expected;
    };
    // The ratio is 4 × height / (3 × width). For 768 by 1014 it is 3072 / 3042, about 1.0099, and
    // for 1034 about 0.9903, both inside the band. 1040 gives about 0.985 and falls outside. A
    // width of 0 has no usable ratio and must answer false.
    const Case cases[] = {
        {768, 1024, true},  {720, 1280, false}, {600, 800, true},
        {1080, 1440, true}, {768, 1014, true},  // ratio just under 1.01
        {768, 1034, true},                      // ratio just over 0.99
        {768, 1040, false}, {500, 0, false},    {0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenResolutionHelper::IsAspectRatioFourByThree(c.height, c.width), c.expected)
            << c.height << "x" << c.width;
    }
}

TEST(SequenceVisitorExtensionsTest, VisitsEveryItemInOrderAndRejectsAbsentSequence) {
    const std::vector<int> items{3, 1, 2};
    std::vector<int> seen;
    SequenceVisitorExtensions::Do(items, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, items);
    seen.clear();
    // The pointer form gives the same visit as the reference form but can also be null, which the
    // last check needs.
    SequenceVisitorExtensions::Do(&items, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, items);
    // A typed null pointer lets the compiler deduce the sequence type; a bare nullptr carries
    // none.
    const std::vector<int>* none = nullptr;
    EXPECT_THROW(SequenceVisitorExtensions::Do(none, [](int) {}), ArgumentNullException);
}

}  // namespace
}  // namespace rewinda::data
