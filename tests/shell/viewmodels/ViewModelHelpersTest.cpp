/*
 * Checks small shell helpers one at a time: deferred binding, commands, episode counts and the
 * wrappers that turn a data model into display text. The tests build their objects directly,
 * without a container or dispatcher, and count effects through callbacks and signals. Several
 * checks use isNull() instead of comparing with an empty string, because a missing text is
 * expected to be a null QString.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>

#include "data/foundation/Exception.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CollectionModel.h"
#include "shell/viewmodels/CollectionWrapperViewModel.h"
#include "shell/viewmodels/DelegateCommand.h"
#include "shell/viewmodels/DelegateCommandEx.h"
#include "shell/viewmodels/EpisodeFormatting.h"
#include "shell/viewmodels/LoadBindHelper.h"
#include "shell/viewmodels/SummarisedBrandModel.h"

namespace rewinda::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LoadBindHelperTest, BindsOncePerDataAndOnlyAfterLoaded) {
    QStringList bound;
    shell::LoadBindHelper<QString> helper([&](QString data) { bound.append(data); });

    // Data that arrives before Loaded() is held back and not passed to the callback.
    helper.BindToData(QVariant(QStringLiteral("a")));
    EXPECT_THAT(bound, IsEmpty());
    helper.Loaded();
    // The second call finds the data already bound and must not bind it again.
    helper.Loaded();
    EXPECT_THAT(bound, ElementsAre(u"a"));
    // Once loaded, new data is bound at once, without another Loaded().
    helper.BindToData(QVariant(QStringLiteral("b")));
    EXPECT_THAT(bound, ElementsAre(u"a", u"b"));

    // Clearing also forgets that the page was loaded: "c" is held back instead of being bound, and
    // the second clear throws it away, so Loaded() finds nothing to bind.
    helper.ClearCachedState();
    helper.BindToData(QVariant(QStringLiteral("c")));
    helper.ClearCachedState();
    helper.Loaded();
    EXPECT_THAT(bound, ElementsAre(u"a", u"b")) << "cleared data is dropped";

    EXPECT_THROW(shell::LoadBindHelper<int>(nullptr), data::ArgumentNullException);
    // The type of the stored pointer must match the template argument. A collection given to a
    // brand helper is refused in BindToData() itself, before Loaded() is involved.
    shell::LoadBindHelper<std::shared_ptr<data::BrandModel>> typed([](std::shared_ptr<data::BrandModel>) {});
    EXPECT_THROW(typed.BindToData(QVariant::fromValue(std::make_shared<data::CollectionModel>())),
                 data::InvalidOperationException);
}

TEST(DelegateCommandTest, CanExecuteFollowsTheTestOrIsTrue) {
    QVariant executed;
    // Without a test function the command can be executed for any parameter, even an invalid
    // QVariant.
    shell::DelegateCommand always([&](const QVariant& p) { executed = p; });
    EXPECT_TRUE(always.CanExecute(QVariant()));
    always.Execute(5);
    EXPECT_EQ(executed, QVariant(5));
    // The test function receives the parameter of the call, so one command can answer 3 with true
    // and 4 with false.
    shell::DelegateCommand odd([](const QVariant&) {}, [](const QVariant& p) { return p.toInt() % 2 == 1; });
    EXPECT_TRUE(odd.CanExecute(3));
    EXPECT_FALSE(odd.CanExecute(4));
}

TEST(DelegateCommandExTest, StartsDisabledAndTellsOnlyRealChanges) {
    int runs = 0;
    // Without the second constructor argument the command starts disabled.
    shell::DelegateCommandEx command([&] { ++runs; });
    QSignalSpy changed(&command, &shell::DelegateCommandEx::canExecuteChanged);
    EXPECT_FALSE(command.CanExecute());
    command.Execute();
    EXPECT_EQ(runs, 1) << "Execute does not consult the flag";
    command.SetIsEnabled(true);
    // The repeated write changes nothing and is silent, so the spy sees one signal for two writes.
    command.SetIsEnabled(true);
    EXPECT_TRUE(command.CanExecute(QStringLiteral("any")));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(shell::DelegateCommandEx([] {}, true).IsEnabled());
}

TEST(EpisodeFormattingTest, CountsEpisodes) {
    // Zero and negative counts give no text at all, not "0 Episodes".
    EXPECT_TRUE(shell::EpisodeFormatting::FormatEpisodeCount(0).isNull());
    EXPECT_TRUE(shell::EpisodeFormatting::FormatEpisodeCount(-3).isNull());
    EXPECT_EQ(shell::EpisodeFormatting::FormatEpisodeCount(1), u"1 Episode");
    EXPECT_EQ(shell::EpisodeFormatting::FormatEpisodeCount(12), u"12 Episodes");
    // The number is written without a thousands separator.
    EXPECT_EQ(shell::EpisodeFormatting::FormatEpisodeCount(1200), u"1200 Episodes");
}

TEST(SummarisedBrandModelTest, ShortSummaryFallsBackToTheLongOne) {
    auto brand = std::make_shared<data::BrandModel>();
    brand->SetSummary(QStringLiteral("A long summary."));
    shell::SummarisedBrandModel model(brand);
    // Null, empty and whitespace-only texts all count as missing. The brand is changed after the
    // model was built, so the model has to read it on each call and not keep a copy.
    for (const QString& shortSummary : {QString(), QStringLiteral(""), QStringLiteral("  \t")}) {
        brand->SetShortSummary(shortSummary);
        EXPECT_EQ(model.ShortSummary(), u"A long summary.");
    }
    brand->SetShortSummary(QStringLiteral("Short."));
    EXPECT_EQ(model.ShortSummary(), u"Short.");
    // A model without a brand answers with null texts and does not fail.
    EXPECT_TRUE(shell::SummarisedBrandModel().ShortSummary().isNull());
    EXPECT_TRUE(shell::SummarisedBrandModel().SummaryHeader().isNull());
}

TEST(SummarisedBrandModelTest, SummaryHeaderCountsEpisodesOfCountedProgrammeTypes) {
    using data::ProgrammeTypeEnum;
    auto brand = std::make_shared<data::BrandModel>();
    // The count stays at 1 throughout, so a null header in the second loop can come only from the
    // programme type.
    brand->SetEpisodeCount(1);
    shell::SummarisedBrandModel model(brand);
    for (auto type :
         {ProgrammeTypeEnum::Ssu, ProgrammeTypeEnum::Sst, ProgrammeTypeEnum::Msu, ProgrammeTypeEnum::Mst,
          ProgrammeTypeEnum::Lr, ProgrammeTypeEnum::Fb, ProgrammeTypeEnum::Afp}) {
        brand->SetProgrammeType(type);
        EXPECT_EQ(model.SummaryHeader(), u"1 Episode") << int(type);
    }
    for (auto type : {ProgrammeTypeEnum::Undefined, ProgrammeTypeEnum::Oos, ProgrammeTypeEnum::Fm}) {
        brand->SetProgrammeType(type);
        EXPECT_TRUE(model.SummaryHeader().isNull()) << int(type);
    }
}

TEST(ContentWrapperTest, EveryWriteRaisesWrappedValue) {
    auto collection = std::make_shared<data::CollectionModel>();
    shell::CollectionWrapperViewModel wrapper;
    QStringList raised;
    QObject::connect(&wrapper, &platform::mvvm::ObservableObject::propertyChanged, &wrapper,
                     [&](const QString& name) { raised.append(name); });
    wrapper.SetWrappedValue(collection);
    // Writing the same pointer again still raises the name, so listeners can refresh after the
    // wrapped object has changed inside.
    wrapper.SetWrappedValue(collection);
    EXPECT_THAT(raised, ElementsAre(u"WrappedValue", u"WrappedValue"));
    // The content is also reachable through the interface, for callers that do not know the
    // concrete wrapper.
    EXPECT_EQ(static_cast<const shell::IContentWrapper&>(wrapper).WrappedContent(), collection);
    EXPECT_EQ(wrapper.WrappedValueObject(), collection.get());

    collection->SetProgrammeCount(0);
    EXPECT_TRUE(wrapper.SummaryHeader().isNull());
    // The header is built from the programme count but worded as episodes, and follows later
    // changes to the wrapped collection.
    collection->SetProgrammeCount(3);
    EXPECT_EQ(wrapper.SummaryHeader(), u"3 Episodes");
    EXPECT_TRUE(wrapper.Subtitle().isNull());
    EXPECT_TRUE(shell::CollectionWrapperViewModel().SummaryHeader().isNull());
}

}  // namespace
}  // namespace rewinda::testing
