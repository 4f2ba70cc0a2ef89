/*
 * Checks how template selectors map a data object to a QML component. Each test gives a selector
 * its templates as properties, passes an object wrapped in a QVariant together with a container
 * item, and compares the returned component by address. Small QObject classes take the place of
 * the view models, and since they use Q_OBJECT in a .cpp, the generated moc code is included at
 * the end. The resolver test takes its component from the shared application resources instead.
 */
#include <gtest/gtest.h>

#include <QQmlEngine>

#include "data/foundation/Exception.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/services/SucessMessageModel.h"
#include "uikit/selectors/ApplicationResources.h"
#include "uikit/selectors/GuidancePageDataTemplateResolver.h"
#include "uikit/selectors/HeroSliceItemDataTemplateSelector.h"
#include "uikit/selectors/TemplateResolver.h"
#include "uikit/selectors/ToastNotificationDataTemplateSelector.h"

using namespace rewinda::uikit;

namespace {

// The hero selector gets this object through the container's dataContext and finds the slice
// through the meta-object property, so the property name matters.
class SliceViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* slice MEMBER slice)

public:
    QObject* slice = nullptr;
};

// The class is private to this test and adds nothing to QObject but its name, so the name in its
// meta-object is what a selector can go by. Renaming it would change the outcome.
class ExceptionDetailsModel : public QObject {
    Q_OBJECT
};

class GuidanceDialogViewModel : public QObject {
    Q_OBJECT
};

// Returns the key whatever the item is, so a test can change it between calls on one resolver.
class KeyedResolver final : public TemplateResolver {
public:
    QString key;

protected:
    QString ResolveTemplateName(const QVariant&) const override { return key; }
};

// Taking a QObject pointer makes every variant hold that one type, whichever derived class is
// passed in.
QVariant Of(QObject* object) {
    return QVariant::fromValue(object);
}

// The engine comes first so that it outlives the components. These have no content, because only
// their addresses are compared.
struct Templates {
    QQmlEngine engine;
    QQmlComponent brand{&engine};
    QQmlComponent boxSet{&engine};
    QQmlComponent episode{&engine};
};

}  // namespace

TEST(HeroSliceItemDataTemplateSelectorTest, BoxSetFirstThenEpisodeThenBrand) {
    Templates t;
    HeroSliceItemDataTemplateSelector selector;
    selector.setProperty("brandTemplate", Of(&t.brand));
    selector.setProperty("boxSetBrandTemplate", Of(&t.boxSet));
    selector.setProperty("episodeTemplate", Of(&t.episode));

    const auto slice = [](const QString& type, const QString& templateName) {
        auto model = std::make_shared<rewinda::data::SliceModel>();
        model->SetType(type);
        auto properties = std::make_shared<rewinda::data::CollectionPropertiesModel>();
        properties->SetTemplate(templateName);
        model->SetCollectionProperties(properties);
        return model;
    };
    // The shared pointers stay in these locals because the case table holds raw pointers to the
    // slices.
    const auto boxSet = slice(QStringLiteral("COLLECTION"), QStringLiteral("BOXSET"));
    const auto lowerBoxSet = slice(QStringLiteral("COLLECTION"), QStringLiteral("boxset"));
    const auto popular = slice(QStringLiteral("MOST_POPULAR"), QString());
    struct Case {
        const char* type;
        rewinda::data::SliceModel* slice;
        QQmlComponent* expected;
    };
    // The slice is looked at before the item type, so an episode in a BOXSET slice gets the box
    // set template. Both comparisons respect case: "boxset" falls through to the episode template,
    // and "Episode" to the brand template. A missing slice is allowed.
    const Case cases[] = {
        {"episode", boxSet.get(), &t.boxSet},       {"episode", popular.get(), &t.episode},
        {"Episode", popular.get(), &t.brand},       {"brand", popular.get(), &t.brand},
        {"episode", lowerBoxSet.get(), &t.episode}, {"brand", nullptr, &t.brand},
    };
    for (const Case& c : cases) {
        SliceViewModel viewModel;
        viewModel.slice = c.slice;
        QQuickItem container;
        // A plain QQuickItem has no such property, so setProperty adds it dynamically.
        container.setProperty("dataContext", Of(&viewModel));
        rewinda::data::SliceItemModel item;
        item.SetType(QString::fromLatin1(c.type));
        EXPECT_EQ(selector.SelectTemplate(Of(&item), &container), c.expected) << c.type;
    }
    rewinda::data::SliceItemModel item;
    // Without a container there is no data context to ask, and the answer is null even for a valid
    // item.
    EXPECT_EQ(selector.SelectTemplate(Of(&item), nullptr), nullptr);
    QQuickItem container;
    EXPECT_EQ(selector.SelectTemplate(QStringLiteral("not an item"), &container), nullptr);
}

TEST(ToastNotificationDataTemplateSelectorTest, EachKindItsOwnTemplateOrTheDefault) {
    Templates t;
    ToastNotificationDataTemplateSelector selector;
    selector.setProperty("errorDataTemplate", Of(&t.brand));
    QQuickItem container;
    rewinda::shell::SucessMessageModel success;
    ExceptionDetailsModel failure;
    // Only the error template is set so far, and a success message must not borrow it.
    EXPECT_EQ(selector.SelectTemplate(Of(&success), &container), nullptr);
    EXPECT_EQ(selector.SelectTemplate(Of(&failure), &container), &t.brand);
    selector.setProperty("successDataTemplate", Of(&t.episode));
    EXPECT_EQ(selector.SelectTemplate(Of(&success), &container), &t.episode);
    // An object of neither kind gets null although both templates are set.
    EXPECT_EQ(selector.SelectTemplate(Of(&container), &container), nullptr);
}

TEST(GuidancePageDataTemplateResolverTest, OnlyTheGuidanceViewModelGetsTheGuidanceTemplate) {
    Templates t;
    GuidancePageDataTemplateResolver resolver;
    QQuickItem container;
    GuidanceDialogViewModel guidance;
    EXPECT_EQ(resolver.SelectTemplate(Of(&guidance), &container), nullptr);  // no template set yet
    resolver.setProperty("guidanceTemplate", Of(&t.episode));
    EXPECT_EQ(resolver.SelectTemplate(Of(&guidance), &container), &t.episode);
    ExceptionDetailsModel other;
    EXPECT_EQ(resolver.SelectTemplate(Of(&other), &container), nullptr);
    // A string that spells the class name is still not an object of that class.
    EXPECT_EQ(resolver.SelectTemplate(QStringLiteral("GuidanceDialogViewModel"), &container), nullptr);
    EXPECT_EQ(resolver.SelectTemplate({}, &container), nullptr);
}

TEST(TemplateResolverTest, ResourceByKeyAndMissingKeyFails) {
    Templates t;
    ApplicationResources::Register(QStringLiteral("EpisodeTemplate"), &t.episode);
    KeyedResolver resolver;
    QQuickItem container;
    resolver.key = QStringLiteral("EpisodeTemplate");
    // The item is an empty variant, so the key alone decides the result.
    EXPECT_EQ(resolver.SelectTemplate({}, &container), &t.episode);
    resolver.key = QStringLiteral("Unknown");
    EXPECT_EQ(resolver.SelectTemplate({}, &container), nullptr);
    resolver.key = QString();
    // A key without text is an error, while an unknown key above is just null. The lower-case
    // selectTemplate answers the same key with null instead of throwing.
    EXPECT_THROW(resolver.SelectTemplate({}, &container), rewinda::data::ArgumentException);
    EXPECT_EQ(resolver.selectTemplate({}, &container), nullptr);
    // The registry still points at a component on this test's stack, so it must be emptied before
    // returning.
    ApplicationResources::Clear();
}

#include "TemplateSelectorsTest.moc"
