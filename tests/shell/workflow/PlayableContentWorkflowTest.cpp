/*
 * Drives playback requests through the real workflow and checks where the viewer ends up, which
 * dialogs came first and which messages were sent. A table covers combinations of device, sign-in,
 * resume data, guidance and PIN; the later tests take up message contents, failed asset requests,
 * abandoned dialogs, replaced requests and null arguments. A test prepares the fakes, calls Play,
 * then looks at the current page and answers its dialog with a message. Both Play and Answer drain
 * the fixture's scheduler, so checks can follow them directly. Fakes must be set before Play,
 * because the workflow may ask them during that call.
 */
#include "WorkflowFixture.h"

#include "data/foundation/Exception.h"
#include "data/foundation/IoC.h"
#include "shell/messages/GuidanceMessages.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/messages/SignInMessages.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/services/DispatcherHelperService.h"
#include "shell/workflow/GuidanceStateImpl.h"
#include "shell/workflow/PlayableContentViewModel.h"
#include "shell/workflow/PlayableContentWorkflowImpl.h"
#include "shell/workflow/SignInStateImpl.h"

namespace rewinda::testing {
namespace {

using shell::GuidanceDialogBackMessage;
using shell::GuidanceDialogPlayFromStartMessage;
using shell::GuidanceDialogPlayMessage;
using shell::PlayerAgeRestrictionPromptMessage;
using shell::PlayerAgeRestrictionResponseMessage;
using shell::PlayerSignInPromptMessage;
using shell::PlayerSignInResponseMessage;

// SecondsZero puts a record of "0" seconds, not completed, on the episode; Completed puts one of
// "120" seconds marked completed. None leaves the episode without a record, so that stored
// progress can decide.
enum class Resume { None, SecondsZero, Completed };
// None is for rows that expect no guidance dialog. Should one open all the same, it stays
// unanswered and the page check fails.
enum class Reply { None, Play, PlayFromStart, Back };

// One case: what to prepare, how to answer the dialogs, and what to expect. The initialisers are
// positional and several neighbours are bools, so a new field has to be added at the same place in
// each row or values shift silently.
struct Row {
    const char* name;
    bool xbox;
    bool requiresSignIn;
    bool signsIn;  // the viewer signs in in the dialog
    Resume resume;
    std::optional<int> progressDays;  // a stored position of 120 s (0 s when progressAtZero)
    bool progressAtZero;
    // Three states: empty leaves the choice to the resume data, while true and false settle it.
    // With no resume data at all, false still expects a resumed player and empty does not.
    std::optional<bool> playFromStart;
    int rating;
    const char* guidance;
    bool pinSet;            // Under18: ratings of 16 and above need the PIN
    bool acceptedRecently;  // the programme's guidance was accepted in the current session
    Reply reply;
    bool pinVerified;
    // Expected
    const char* dialogs;
    // The page showing after the replies. It is still the guidance dialog when Play was answered
    // without a verified PIN that was needed.
    const char* page;
    bool resumeSelected;
    // Expected on the player's model. It is true only for the console row that skips the dialog
    // because guidance was accepted earlier; rows where the dialog was answered expect false.
    bool guidanceRequired;
};

// Adds the helpers for answering the guidance dialog and for recording an earlier acceptance.
class PlayableContentWorkflowTest : public WorkflowFixture {
protected:
    // Plays the part of the dialog page: the workflow hears of the answer by message, not by a
    // return value. Answer also runs the posted work, so the resulting navigation is done on
    // return. The PIN result travels inside the two play messages; Back carries none.
    void SendReply(Reply reply, bool pinVerified) {
        switch (reply) {
            case Reply::Play: {
                GuidanceDialogPlayMessage m;
                m.SetIsPinVerified(pinVerified);
                Answer(m);
                break;
            }
            case Reply::PlayFromStart: {
                GuidanceDialogPlayFromStartMessage m;
                m.SetIsPinVerified(pinVerified);
                Answer(m);
                break;
            }
            case Reply::Back:
                Answer(GuidanceDialogBackMessage{});
                break;
            case Reply::None:
                break;
        }
    }

    // Saves a separate object with the same brand and asset as the row's episode, so recognising
    // the acceptance cannot depend on object identity. The loop passes 18, and the console row
    // rated 16 then expects no dialog.
    std::shared_ptr<data::EpisodeModel> Accepted(int rating) {
        auto other = Episode(rating);
        sessions->SaveEpisode(other);
        return other;
    }
};

TEST_F(PlayableContentWorkflowTest, GatesInOrderOverDeviceSignInResumeGuidanceAndPin) {
    // Rows mostly come in pairs that differ in one input, which places the boundary: progress of
    // 30 days resumes and 31 does not, a rating of 16 needs the Under18 PIN and 15 does not.
    const Row rows[] = {
        // name, xbox, asks sign-in, signs in, resume, progress days, at zero, from start, rating, guidance,
        // PIN, accepted, reply, verified -> dialogs, page, resume selected, guidance required
        {"nothing to show",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         false,
         false},
        {"guidance text only",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         0,
         "Flashing images",
         false,
         false,
         Reply::Play,
         false,
         "G",
         "PlayerPageView",
         false,
         false},
        {"from start ignores resume",
         false,
         false,
         false,
         Resume::SecondsZero,
         {},
         false,
         true,
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         false,
         false},
        {"not from start resumes",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         false,
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         true,
         false},
        {"resume record at 0 s",
         false,
         false,
         false,
         Resume::SecondsZero,
         {},
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         true,
         false},
        {"completed resume record",
         false,
         false,
         false,
         Resume::Completed,
         {},
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         false,
         false},
        {"progress 30 days old",
         false,
         false,
         false,
         Resume::None,
         30,
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         true,
         false},
        {"progress 31 days old",
         false,
         false,
         false,
         Resume::None,
         31,
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         false,
         false},
        {"progress at zero",
         false,
         false,
         false,
         Resume::None,
         2,
         true,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         false,
         false},
        {"desktop never asks to sign in",
         false,
         true,
         false,
         Resume::None,
         {},
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         false,
         false},
        {"PIN verified",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         16,
         "Violence",
         true,
         false,
         Reply::Play,
         true,
         "G",
         "PlayerPageView",
         false,
         false},
        {"PIN not verified",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         16,
         "Violence",
         true,
         false,
         Reply::Play,
         false,
         "G",
         "GuidanceDialogView",
         false,
         false},
        {"PIN below the band",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         15,
         "Violence",
         true,
         false,
         Reply::Play,
         false,
         "G",
         "PlayerPageView",
         false,
         false},
        {"guidance refused",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         16,
         "Violence",
         false,
         false,
         Reply::Back,
         false,
         "G",
         "BrandHubView",
         false,
         false},
        {"resumable, play from start",
         false,
         false,
         false,
         Resume::None,
         3,
         false,
         {},
         12,
         "",
         false,
         false,
         Reply::PlayFromStart,
         false,
         "G",
         "PlayerPageView",
         false,
         false},
        {"resumable, play",
         false,
         false,
         false,
         Resume::None,
         3,
         false,
         {},
         12,
         "",
         false,
         false,
         Reply::Play,
         false,
         "G",
         "PlayerPageView",
         true,
         false},
        {"desktop shows the dialog although accepted",
         false,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         16,
         "",
         false,
         true,
         Reply::Play,
         false,
         "G",
         "PlayerPageView",
         false,
         false},
        {"console, accepted recently",
         true,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         16,
         "",
         false,
         true,
         Reply::None,
         false,
         "",
         "PlayerPageView",
         false,
         true},
        {"console, not accepted",
         true,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         16,
         "",
         false,
         false,
         Reply::Play,
         false,
         "G",
         "PlayerPageView",
         false,
         false},
        {"console, accepted but PIN needed",
         true,
         false,
         false,
         Resume::None,
         {},
         false,
         {},
         18,
         "",
         true,
         true,
         Reply::Play,
         true,
         "G",
         "PlayerPageView",
         false,
         false},
        {"console sign-in",
         true,
         true,
         true,
         Resume::None,
         {},
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "S",
         "PlayerPageView",
         false,
         false},
        {"console sign-in refused",
         true,
         true,
         false,
         Resume::None,
         {},
         false,
         {},
         0,
         "",
         false,
         false,
         Reply::None,
         false,
         "S",
         "BrandHubView",
         false,
         false},
        {"console sign-in then guidance",
         true,
         true,
         true,
         Resume::None,
         5,
         false,
         {},
         16,
         "",
         false,
         false,
         Reply::Play,
         false,
         "S G",
         "PlayerPageView",
         true,
         false},
    };
    // An ASSERT that fails in here ends the whole table, while a failed EXPECT lets the remaining
    // rows run.
    for (const Row& row : rows) {
        // Adds the row's name to failure messages, since the rows share the same assertion lines.
        SCOPED_TRACE(row.name);
        // GoogleTest has already run SetUp for the test body, so that state is taken down first.
        // The last row's state is left for the framework's own TearDown.
        TearDown();
        SetUp();
        device->xbox = row.xbox;
        assets->requiresSignIn = row.requiresSignIn;
        if (row.pinSet) {
            SetPin(data::AgeBand::Under18);
        }
        // Has to follow SetUp, which replaces the session service and its settings store; an
        // acceptance saved earlier would be lost.
        if (row.acceptedRecently) {
            Accepted(18);
        }
        auto episode = Episode(row.rating, QString::fromUtf8(row.guidance));
        // The completed flag decides here, not the position: "0" seconds unfinished expects a
        // resume, "120" seconds completed does not.
        if (row.resume != Resume::None) {
            auto resume = std::make_shared<data::ResumeModel>();
            resume->SetSeconds(row.resume == Resume::SecondsZero ? QStringLiteral("0")
                                                                 : QStringLiteral("120"));
            resume->SetCompleted(row.resume == Resume::Completed);
            episode->SetResume(resume);
        }
        if (row.progressDays) {
            // A decoy: one day old and at 300 s, it would qualify for resuming if it belonged to
            // this episode. The rows with progress 31 days old or at zero expect no resume, so
            // they fail if entries are not matched by asset id.
            StoreProgress(QStringLiteral("other-asset"), 1, 300);
            // Position 0 counts differently here than in a resume record: stored progress at zero
            // expects a start from the beginning, even when only 2 days old.
            StoreProgress(episode->MediaAssetId(), *row.progressDays, row.progressAtZero ? 0 : 120);
        }

        Play(episode, row.playFromStart);
        QStringList dialogs;
        // Sign-in is looked at before guidance because answering it can open the guidance dialog
        // within the same Answer call. For "console sign-in then guidance" both blocks run and the
        // list becomes "S G".
        if (Page() == u"SignInDialogView") {
            dialogs << QStringLiteral("S");
            // Set before the event is sent: the event is built without a result, so the outcome
            // has to be found in the sign-in service.
            signIn->signedIn = row.signsIn;
            Answer(shell::SignInDialogCompleteEvent{});
        }
        if (Page() == u"GuidanceDialogView") {
            dialogs << QStringLiteral("G");
            SendReply(row.reply, row.pinVerified);
        }

        EXPECT_EQ(dialogs.join(u' '), QString::fromLatin1(row.dialogs));
        EXPECT_EQ(Page(), QString::fromLatin1(row.page));
        // The row that ends on the guidance dialog enters neither branch; its page and dialog list
        // are its checks.
        if (Page() == u"PlayerPageView") {
            // Dialogs whose answer was used leave the history: back from the player is the brand page.
            EXPECT_EQ(History(),
                      (QStringList{QStringLiteral("BrandHubView"), QStringLiteral("PlayerPageView")}));
            const auto model = PlayerModel();
            // PlayerModel returns null when the parameter cannot be read back, so this stops the
            // test before the dereferences below.
            ASSERT_TRUE(model);
            ASSERT_TRUE(model->Episode());
            EXPECT_EQ(model->Episode()->Name(), u"Episode 3");
            // The text Play hands to the request, which has to survive the trip through the
            // workflow and the serialised parameter.
            EXPECT_EQ(model->AnalyticsMetadata(), u"tile");
            // The dialog's answer can override the data: progress of 120 s from 3 days ago expects
            // true after Play and false after PlayFromStart.
            EXPECT_EQ(model->ResumeSelected(), row.resumeSelected);
            EXPECT_EQ(model->IsGuidanceRequired(), row.guidanceRequired);
            // Only the console remembers accepted guidance.
            const bool remembered = !sessions->IsPreGuidanceRequired(episode);
            // Worked through: a console row rated 16 and answered with Play gives true, the same
            // rating on desktop gives false. The console sign-in row has rating 0 and gives false,
            // so an unrated episode is not recorded. The second half covers rows that saved an
            // acceptance beforehand, on either device.
            EXPECT_EQ(remembered, (row.xbox && row.rating > 0) || row.acceptedRecently);
        } else if (Page() == u"BrandHubView") {
            // A refusal steps back off the dialog, leaving neither a second brand page nor the
            // dialog in the history.
            EXPECT_EQ(History(), QStringList{QStringLiteral("BrandHubView")});
        }
        // The optional is tested for holding a value, so an explicit false counts as well. When
        // the request or the episode's own record settles the matter, the viewer's stored data
        // must not be fetched, not even after a completed record.
        if (row.playFromStart || row.resume != Resume::None) {
            EXPECT_EQ(storage->userReads, 0);
        }
    }
}

TEST_F(PlayableContentWorkflowTest, GuidanceMessagesReportThePinTestAndTheAnswer) {
    // The PIN makes IsPinRequired true for a rating of 18, which both the prompt and the response
    // have to report.
    SetPin(data::AgeBand::Over18);
    auto episode = Episode(18, QStringLiteral("Strong language"));
    Play(episode);
    ASSERT_EQ(Page(), u"GuidanceDialogView");
    // The dialog's parameter, kept in the frame's history, carries nothing of the PIN.
    const QString dialogParameter = frame->CurrentEntry()->Parameter.toString();
    // Shows that the parameter really is readable text holding the dialog's content; otherwise the
    // absence checked next would prove nothing.
    EXPECT_TRUE(dialogParameter.contains(u"Strong language"));
    // The code stored by SetPin begins with this word, so finding it would mean the PIN settings
    // had been serialised along with the dialog's data.
    EXPECT_FALSE(dialogParameter.contains(u"pbkdf2"));
    ASSERT_EQ(recorder->Count<PlayerAgeRestrictionPromptMessage>(), 1);
    const auto prompt = *recorder->Last<PlayerAgeRestrictionPromptMessage>();
    EXPECT_EQ(prompt.Episode(), episode);
    EXPECT_TRUE(prompt.IsPinRequired());
    // The prompt goes out when the dialog opens, the response only once it is answered.
    EXPECT_EQ(recorder->Count<PlayerAgeRestrictionResponseMessage>(), 0);

    SendReply(Reply::Back, false);
    ASSERT_EQ(recorder->Count<PlayerAgeRestrictionResponseMessage>(), 1);
    const auto response = *recorder->Last<PlayerAgeRestrictionResponseMessage>();
    // A refusal is reported too, with IsVideoPlayed false. IsPinRequired still describes the
    // programme, although no PIN was entered.
    EXPECT_FALSE(response.IsVideoPlayed());
    EXPECT_TRUE(response.IsPinRequired());
    EXPECT_EQ(Page(), u"BrandHubView");

    // A late answer finds nobody listening.
    SendReply(Reply::Play, true);
    // Play with a verified PIN would have led to the player and a second response had the finished
    // run still been subscribed.
    EXPECT_EQ(recorder->Count<PlayerAgeRestrictionResponseMessage>(), 1);
    EXPECT_EQ(Page(), u"BrandHubView");
}

TEST_F(PlayableContentWorkflowTest, AbsentSettingsAndBlankGuidance) {
    // No settings stored: the messages say no PIN; guidance of blanks shows the dialog but is not
    // reported as an answer.
    auto episode = Episode(0, QStringLiteral("   "));
    Play(episode);
    ASSERT_EQ(Page(), u"GuidanceDialogView");
    ASSERT_EQ(recorder->Count<PlayerAgeRestrictionPromptMessage>(), 1);
    // Without SetPin the storage fake answers with null settings, which has to be taken as no PIN
    // required.
    EXPECT_FALSE(recorder->Last<PlayerAgeRestrictionPromptMessage>()->IsPinRequired());
    SendReply(Reply::Play, false);
    EXPECT_EQ(recorder->Count<PlayerAgeRestrictionResponseMessage>(), 0);
    EXPECT_EQ(Page(), u"PlayerPageView");
}

TEST_F(PlayableContentWorkflowTest, SignInMessagesCarryTheAssetInformation) {
    // Both settings are needed: on desktop the same asset would play without asking.
    device->xbox = true;
    assets->requiresSignIn = true;
    Play(Episode(0));
    ASSERT_EQ(Page(), u"SignInDialogView");
    // The workflow asks the provider to handle errors by going to the error page; the fake just
    // records the flag.
    EXPECT_TRUE(assets->lastNavigateToErrorPage);
    ASSERT_EQ(recorder->Count<PlayerSignInPromptMessage>(), 1);
    // A copy of the message, kept so that the response can be compared with it after more messages
    // have been sent.
    const auto prompt = *recorder->Last<PlayerSignInPromptMessage>();
    ASSERT_TRUE(prompt.AssetInformation());
    EXPECT_TRUE(prompt.AssetInformation()->RequiresSignIn());

    signIn->signedIn = true;
    Answer(shell::SignInDialogCompleteEvent{});
    ASSERT_EQ(recorder->Count<PlayerSignInResponseMessage>(), 1);
    const auto response = *recorder->Last<PlayerSignInResponseMessage>();
    EXPECT_TRUE(response.IsSignedIn());
    // The response must carry the record from the prompt itself, not one fetched anew.
    EXPECT_EQ(response.AssetInformation(), prompt.AssetInformation());
    EXPECT_EQ(Page(), u"PlayerPageView");

    // Already signed in: no dialog and no asset request.
    const int requests = assets->requests;
    // signedIn is still true from the answer above, so the request count has to stand still even
    // though the asset would ask for sign-in.
    Play(Episode(0));
    EXPECT_EQ(assets->requests, requests);
}

TEST_F(PlayableContentWorkflowTest, UnreadableAssetInformationLeavesTheViewerWhereTheyWere) {
    // A second brand page gives the frame something to go back to. With just one page, a mistaken
    // step back could go unnoticed.
    frame->Navigate(QStringLiteral("BrandHubView"), QStringLiteral("second brand"));
    ui->RunPending();
    device->xbox = true;
    assets->fails = true;
    // Rated 16, so a run that carried on after the failure would open the guidance dialog and send
    // its prompt.
    Play(Episode(16));
    EXPECT_EQ(Page(), u"BrandHubView");
    // Depth and parameter together rule out both a forward and a backward navigation: one step
    // back would show the first brand page at depth 0.
    EXPECT_EQ(frame->BackStackDepth(), 1);
    EXPECT_EQ(frame->CurrentEntry()->Parameter.toString(), u"second brand");
    // The asset request fails before any prompt is due, so none of the recorded message types may
    // appear.
    EXPECT_EQ(recorder->Total(), 0);
}

TEST_F(PlayableContentWorkflowTest, SignInDialogLeftBeforeItsAnswerIsNotSteppedBackFromAgain) {
    // The history becomes "brand", "second brand", sign-in dialog. Leaving the dialog returns to
    // "second brand", and one step too many would show "brand".
    frame->Navigate(QStringLiteral("BrandHubView"), QStringLiteral("second brand"));
    ui->RunPending();
    device->xbox = true;
    assets->requiresSignIn = true;
    Play(Episode(0));
    ASSERT_EQ(Page(), u"SignInDialogView");
    frame->GoBack();  // the viewer leaves the dialog; the page reports it as it goes
    // Sent while the brand page is already current. signedIn is still false, so the run ends as a
    // refusal but has to notice that its dialog is gone before stepping back.
    Answer(shell::SignInDialogCompleteEvent{});
    EXPECT_EQ(Page(), u"BrandHubView");
    EXPECT_EQ(frame->CurrentEntry()->Parameter.toString(), u"second brand");
    // The prompt still gets its response, though the viewer left the dialog by themselves.
    EXPECT_FALSE(recorder->Last<PlayerSignInResponseMessage>()->IsSignedIn());
}

TEST_F(PlayableContentWorkflowTest, SecondRequestStopsTheFirstWhileItWaitsForItsDialog) {
    Play(Episode(16));
    ASSERT_EQ(Page(), u"GuidanceDialogView");
    auto second = Episode(12);
    // Fixture episodes share their name, so the second needs one of its own to be told apart in
    // the player's model.
    second->SetName(QStringLiteral("Episode 4"));
    Play(second);
    // The second request has to replace the first in the list, not join it; otherwise both runs
    // would wait for the same dialog message.
    ASSERT_EQ(shell::NavigateToCommand::s_wfList().size(), 1);
    EXPECT_EQ(shell::NavigateToCommand::s_wfList().first()->Episode(), second);

    SendReply(Reply::Play, false);
    ASSERT_EQ(Page(), u"PlayerPageView");
    EXPECT_EQ(PlayerModel()->Episode()->Name(), u"Episode 4");
    // One answer, one response: a first run still subscribed would have answered this Play as well
    // and raised the count to 2.
    ASSERT_EQ(recorder->Count<PlayerAgeRestrictionResponseMessage>(), 1);
    EXPECT_EQ(recorder->Last<PlayerAgeRestrictionResponseMessage>()->Episode(), second);
}

TEST_F(PlayableContentWorkflowTest, RunDisposedWhileItWaitsNeverNavigates) {
    auto request = std::make_shared<data::PlayableContentWorkflow>(Episode(16), QStringLiteral("tile"));
    // Called directly because Play would drain the scheduler, and the run would be at its dialog
    // before it could be disposed.
    shell::NavigateToCommand::Navigate(frame,
                                       QVariant::fromValue(std::static_pointer_cast<QObject>(request)));
    // The request exposes its workflow by a more general type; the cast reaches the interface that
    // has Dispose and yields null if no workflow was attached.
    auto* workflow = dynamic_cast<shell::IPlayableContentWorkflowImpl*>(request->Workflow().get());
    ASSERT_NE(workflow, nullptr);
    workflow->Dispose();  // the parental-control settings are still on their way
    ui->RunPending();
    // Draining the queue delivers the settings to a disposed run, which must ignore them. Left
    // alive, this episode rated 16 would have opened the guidance dialog.
    EXPECT_EQ(History(), QStringList{QStringLiteral("BrandHubView")});
    EXPECT_EQ(recorder->Total(), 0);
}

// Uses no fixture, so there is no frame and there are no services set up: the calls have to fail
// on their arguments alone.
TEST(PlayableContentWorkflowArguments, NullArgumentsNameTheirParameter) {
    // Returns the name carried by the exception. A call that throws nothing yields an empty
    // string, which fails the comparison; any other exception reaches GoogleTest and fails the
    // test.
    const auto paramOf = [](auto&& call) {
        try {
            call();
        } catch (const data::ArgumentNullException& e) {
            return e.ParamName();
        }
        return QString();
    };
    EXPECT_EQ(paramOf([] { shell::PlayableContentViewModel(nullptr, false, {}, false); }), u"content");
    EXPECT_EQ(paramOf([] { shell::PlayableContentWorkflowImpl().StartPlaybackWorkflow(nullptr, nullptr); }),
              u"parameter");
    // Both arguments are null and the first is named, which fixes the order of the checks. The
    // next case passes a real service to get as far as the second.
    EXPECT_EQ(paramOf([] { shell::SignInStateImpl(nullptr, nullptr); }), u"signInService");
    EXPECT_EQ(paramOf([] { shell::SignInStateImpl(std::make_shared<FakeUserSignIn>(), nullptr); }),
              u"navigationFrame");
    EXPECT_EQ(paramOf([] { shell::GuidanceStateImpl(nullptr, nullptr); }), u"dispatcher");
}

}  // namespace
}  // namespace rewinda::testing
