/*
 * Tests the view models behind the two "about this" dialogs, for a programme and for an episode. A
 * dialog model is wrapped in a QVariant and bound; the view model copies its texts and sends a
 * landing message, which the recorder catches. Data of another type must leave the texts alone and
 * send nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/foundation/IoC.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/viewmodels/brand/AboutThisEpisodeDialogModel.h"
#include "shell/viewmodels/brand/AboutThisEpisodeViewModel.h"
#include "shell/viewmodels/brand/AboutThisProgrammeDialogModel.h"
#include "shell/viewmodels/brand/AboutThisProgrammeViewModel.h"
#include "support/MessengerRecorder.h"
#include "support/ViewModelDoubles.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;
using data::IoC;

class AboutThisViewModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder has to know both message types before the first binding, as it is asked
        // later for their counts and contents.
        recorder.Record<shell::BrandPageAboutThisProgrammeLandingMessage>()
            .Record<shell::AboutThisEpisodeLandingMessage>();
    }
    void TearDown() override { IoC::Clear(); }

    // Title and summary are fixed and only the episode count varies, so a changed content summary
    // can be traced to that count.
    static std::shared_ptr<shell::AboutThisProgrammeDialogModel> Programme(int episodes) {
        auto model = std::make_shared<shell::AboutThisProgrammeDialogModel>();
        model->SetProgrammeTitle(u"Harbour Lights"_s);
        model->SetSummary(u"A lighthouse keeper's family."_s);
        model->SetEpisodesOnDemand(episodes);
        return model;
    }

    // Comes first because dispatcher is initialised from it, and members are initialised in
    // declaration order.
    CoreViewModelServices services;
    std::shared_ptr<QueuedDispatcherHelper> dispatcher = services.dispatcher;
    MessengerRecorder recorder;
};

TEST_F(AboutThisViewModelsTest, ProgrammeCountsItsEpisodesOnDemand) {
    shell::AboutThisProgrammeViewModel vm;
    vm.BindToData(QVariant::fromValue(Programme(1)));
    EXPECT_EQ(vm.Summary(), u"A lighthouse keeper's family.");
    // The wording depends on the number: 1 gives "episode", 12 gives "episodes".
    EXPECT_EQ(vm.ContentSummary(), u"1 episode available On Demand");
    vm.BindToData(QVariant::fromValue(Programme(12)));
    EXPECT_EQ(vm.ContentSummary(), u"12 episodes available On Demand");
    vm.BindToData(QVariant::fromValue(Programme(0)));  // keeps the last count
    EXPECT_EQ(vm.ContentSummary(), u"12 episodes available On Demand");
    // The landing message is sent for each of the three bindings, including the one with no
    // episodes, whose count text was left alone.
    ASSERT_EQ(recorder.Count<shell::BrandPageAboutThisProgrammeLandingMessage>(), 3);
    // The brand in the message is filled from the programme title of the dialog model.
    EXPECT_EQ(recorder.Last<shell::BrandPageAboutThisProgrammeLandingMessage>()->Brand(), u"Harbour Lights");

    vm.ClearCachedState();
    // Clearing also removes the kept count text, so it cannot show up for the next programme.
    EXPECT_TRUE(vm.Summary().isNull());
    EXPECT_TRUE(vm.ContentSummary().isNull());
}

TEST_F(AboutThisViewModelsTest, EpisodeCopiesItsTextsAndLands) {
    auto episode = std::make_shared<data::EpisodeModel>();
    auto model = std::make_shared<shell::AboutThisEpisodeDialogModel>();
    model->SetSummary(u"The keeper finds a stranger."_s);
    model->SetGuidance(u"Contains strong language."_s);
    model->SetCompliance(u"16"_s);
    // The dialog does not display every field: brand and collection name are checked through the
    // landing message below, and the episode is handed on as the same object.
    model->SetEpisode(episode);
    model->SetBrandName(u"harbour-lights"_s);
    model->SetCollectionName(u"Coastal Dramas"_s);
    shell::AboutThisEpisodeViewModel vm(nullptr);
    vm.BindToData(QVariant::fromValue(model));
    EXPECT_EQ(vm.Summary(), u"The keeper finds a stranger.");
    EXPECT_EQ(vm.Guidance(), u"Contains strong language.");
    EXPECT_EQ(vm.Compliance(), u"16");
    EXPECT_EQ(vm.Episode(), episode);
    const auto landing = recorder.Last<shell::AboutThisEpisodeLandingMessage>();
    // Last() yields nothing when no message came, so this must be asserted before the contents are
    // read.
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->BrandName(), u"harbour-lights");
    EXPECT_EQ(landing->CollectionName(), u"Coastal Dramas");
}

TEST_F(AboutThisViewModelsTest, OtherParametersChangeNothing) {
    shell::AboutThisProgrammeViewModel programme;
    shell::AboutThisEpisodeViewModel episode(nullptr);
    // An episode model fits neither dialog, since both expect their own dialog model. The loop
    // also tries an invalid QVariant, which is ignored in the same way and does not throw.
    const auto other = QVariant::fromValue(std::make_shared<data::EpisodeModel>());
    for (const QVariant& data : {other, QVariant()}) {
        programme.BindToData(data);
        episode.BindToData(data);
    }
    EXPECT_TRUE(programme.Summary().isNull());
    EXPECT_TRUE(episode.Summary().isNull());
    // The total covers both recorded types, so neither view model announced a landing.
    EXPECT_EQ(recorder.Total(), 0);
}

}  // namespace
}  // namespace rewinda::testing
