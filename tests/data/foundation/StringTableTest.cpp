#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Localization.h"
#include "data/foundation/Strings.h"

namespace rewinda::data {
namespace {

struct KeyGetter {
    const char* name;
    QString (*getter)();
};

const KeyGetter Getters[] = {
#define REWINDA_STRING_KEY(name) {#name, &Strings::name},
#include "data/foundation/StringKeys.inc"
#undef REWINDA_STRING_KEY
};

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        _stringsCulture = Strings::Culture();
        _uiCulture = Localization::UiCulture();
    }
    void TearDown() override {
        Strings::SetCulture(_stringsCulture);
        Localization::SetUiCulture(_uiCulture);
    }

private:
    QString _stringsCulture;
    QString _uiCulture;
};

TEST_F(StringTableTest, EveryKeyHasATextAndBothLookupsAgree) {
    for (const QString& culture : {QStringLiteral("en-GB"), QStringLiteral("fr-FR"), QString()}) {
        Strings::SetCulture(culture);
        Localization::SetUiCulture(culture);
        for (const KeyGetter& key : Getters) {
            const QString text = key.getter();
            EXPECT_FALSE(text.isEmpty()) << key.name;
            EXPECT_EQ(text, Localization::GetByLocalizationKey(QString::fromLatin1(key.name))) << key.name;
        }
    }
}

TEST_F(StringTableTest, ShippedTableHoldsOnlyDeclaredKeysAndValidTemplates) {
    QFile file(QStringLiteral(":/strings/neutral.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    const QStringList& keys = Strings::AllKeys();
    for (auto it = table.begin(); it != table.end(); ++it) {
        EXPECT_TRUE(keys.contains(it.key())) << it.key().toStdString();
        const QString text = it.value().toString();
        if (text.contains(u'{') || text.contains(u'}')) {
            EXPECT_NO_THROW(CompositeFormat::Format(text, {1, 2})) << it.key().toStdString();
        }
    }
    EXPECT_EQ(CompositeFormat::Format(Strings::episodeandsummaryformat(), {2, 5}),
              QStringLiteral("Series 2 Episode 5"));
}

TEST_F(StringTableTest, UnknownKeyIsAbsentWithoutError) {
    const QString text = Localization::GetByLocalizationKey(QStringLiteral("NoSuchKeyAnywhere"));
    EXPECT_TRUE(text.isNull());
    EXPECT_TRUE(Localization::GetByLocalizationKey(QString()).isNull());
}

class CultureFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_dir.isValid());
        Write(u"neutral", {{u"A", u"neutral"}, {u"B", u"neutral-b"}, {u"Empty", u""}});
        Write(u"en", {{u"A", u"en"}, {u"C", u"en-c"}});
        Write(u"en-GB", {{u"A", u"en-gb"}});
        QFile broken(_dir.filePath(QStringLiteral("de.json")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("{ not json");
    }

    void Write(QStringView culture, std::initializer_list<std::pair<QStringView, QStringView>> texts) {
        QJsonObject object;
        for (const auto& [key, text] : texts) {
            object.insert(key.toString(), text.toString());
        }
        QFile file(_dir.filePath(culture.toString() + QStringLiteral(".json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(object).toJson());
    }

    QTemporaryDir _dir;
};

TEST_F(CultureFallbackTest, FallsBackThroughParentCulturesToNeutral) {
    const ResourceManager manager(_dir.path());
    struct Case {
        const char16_t* key;
        const char16_t* culture;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"A", u"en-GB", u"en-gb"},     {u"A", u"en_GB", u"en-gb"}, {u"C", u"en-GB", u"en-c"},
        {u"B", u"en-GB", u"neutral-b"}, {u"A", u"en-US", u"en"},    {u"A", u"fr-FR", u"neutral"},
        {u"A", u"", u"neutral"},        {u"A", u"C", u"neutral"},   {u"A", u"de-DE", u"neutral"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.GetString(QString::fromUtf16(c.key), QString::fromUtf16(c.culture)),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.key).toStdString() << " in "
            << QString::fromUtf16(c.culture).toStdString();
    }
    EXPECT_TRUE(manager.GetString(QStringLiteral("Missing"), QStringLiteral("en-GB")).isNull());
    const QString empty = manager.GetString(QStringLiteral("Empty"), QStringLiteral("en-GB"));
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(CultureFallbackTest, AMissingFolderYieldsAbsentTexts) {
    const ResourceManager manager(_dir.filePath(QStringLiteral("nowhere")));
    EXPECT_TRUE(manager.GetString(QStringLiteral("A"), QStringLiteral("en-GB")).isNull());
}

}  // namespace
}  // namespace rewinda::data
