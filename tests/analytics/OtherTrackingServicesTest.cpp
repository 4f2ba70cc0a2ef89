/*
 * Covers the tracking that is not page navigation: sign-in, search, personal area, error and
 * lifecycle messages. Each test sends messages through the fixture and reads what the recording
 * component received: the kind of call, its name and its context data. Sign-in and personal area
 * messages become actions, searches become states, and lifecycle messages start or pause
 * collection. The fake clock only moves where a test moves it, which matters because repeated
 * sign-ins are filtered by time while searches and errors are not.
 */
#include "TrackingFixture.h"

#include "shell/messages/LifecycleMessages.h"
#include "shell/messages/SearchMessages.h"
#include "shell/messages/SignInMessages.h"
#include "shell/messages/VaultiaMessages.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;
using Kind = RecordingAnalytics::Kind;

class OtherTrackingServicesTest : public TrackingFixture {
protected:
    template <typename T>
    void After(const T& message) {
        // Steps over the duplicate window first, so the message is reported whatever was sent
        // before it.
        clock->AdvanceMs(1000);
        Send(message);
    }
    QString Value(const char16_t* key) const { return Data().Value(QStringView(key)); }
};

// Builds a message whose only set field is its section. The type can't be deduced from the
// argument, so callers name it.
template <typename T>
T InSection(const QString& section) {
    T message;
    message.SetMainAppSection(section);
    return message;
}

TEST_F(OtherTrackingServicesTest, SignInMessagesBecomeActions) {
    After(InSection<shell::SignInPromptMessage>(u"brand_page"_s));
    EXPECT_EQ(component->Last().kind, Kind::Action);
    EXPECT_EQ(component->Last().name, u"tavio.action.prompt"_s);
    EXPECT_EQ(Value(u"tavio.main_app_section"), u"brand_page"_s);
    EXPECT_EQ(Value(u"tavio.general_interaction_type"), u"sign_in:prompt"_s);
    // The call is named after the specific action, while the data lists the general interaction
    // before it. Both keys are expected in that order.
    EXPECT_EQ(ActionKeys(), (QStringList{u"tavio.action.general_interaction"_s, u"tavio.action.prompt"_s}));

    After(InSection<shell::SignInPromptMyListMessage>(u"brand_page"_s));
    EXPECT_EQ(component->Last().name, u"tavio.action.my_list:prompt"_s);
    EXPECT_EQ(Value(u"tavio.general_interaction_type"), u"my_list:prompt"_s);

    // Signing out is not a general interaction: it has its own action key only, and the
    // interaction type is missing.
    After(InSection<shell::SignedOutMessage>(u"settings"_s));
    EXPECT_EQ(component->Last().name, u"tavio.action.logout"_s);
    EXPECT_EQ(ActionKeys(), QStringList{u"tavio.action.logout"_s});
    EXPECT_FALSE(Data().Contains(u"tavio.general_interaction_type"));
}

TEST_F(OtherTrackingServicesTest, ARepeatedSignInIsReportedOnce) {
    After(InSection<shell::SignedInMessage>(u"vaultia"_s));
    // Only 200 ms after the first, so the second sign-in falls inside the duplicate window and the
    // list of names keeps one entry.
    clock->AdvanceMs(200);
    Send(InSection<shell::SignedInMessage>(u"vaultia"_s));
    EXPECT_EQ(component->Names(), std::vector<QString>{u"tavio.action.successful_sign_in"_s});
}

TEST_F(OtherTrackingServicesTest, SearchesAreStatesNamedByTheirPage) {
    shell::SuccessfullSearchMessage found;
    found.SetPageName(u"search_results"_s);
    found.SetSearchTerm(u"Late Night Quiz"_s);
    found.SetNumberOfResults(12);
    found.SetBrandName(u"Late Night Quiz"_s);
    Send(found);
    EXPECT_EQ(component->Last().kind, Kind::State);
    EXPECT_EQ(component->Last().name, u"search_results"_s);
    // The search term is reported as typed, while the same text as the clicked result is
    // normalised to late_night_quiz.
    EXPECT_EQ(Value(u"tavio.search_term"), u"Late Night Quiz"_s);
    EXPECT_EQ(Value(u"tavio.search_clicked_result"), u"late_night_quiz"_s);
    EXPECT_EQ(Value(u"tavio.search_number_of_results"), u"12"_s);
    // The section repeats the page name, as the message is given no section of its own.
    EXPECT_EQ(Value(u"tavio.main_app_section"), u"search_results"_s);
    EXPECT_EQ(ActionKeys(), QStringList{u"tavio.action.successful_search_new"_s});
    EXPECT_FALSE(Data().Contains(u"tavio.internal_campaign"));
    EXPECT_FALSE(Data().Contains(u"tavio.previous_page_name"));

    shell::UnsuccessfullSearchMessage missed;
    missed.SetPageName(u"menu"_s);
    missed.SetSearchTerm(u"zzz"_s);
    // Two messages of one type are sent without moving the clock, and the second must still be
    // reported: its interaction type differs from the first, so a dropped message would fail the
    // check.
    for (const bool onExit : {true, false}) {
        missed.SetIsSentOnExit(onExit);
        Send(missed);
        EXPECT_EQ(component->Last().name, u"menu"_s);
        EXPECT_EQ(Value(u"tavio.general_interaction_type"),
                  onExit ? u"search:exit"_s : u"search:string_modified"_s);
        // The test sets no number of results, and the report says 0 instead of leaving the key
        // out.
        EXPECT_EQ(Value(u"tavio.search_number_of_results"), u"0"_s);
        EXPECT_EQ(ActionKeys(), (QStringList{u"tavio.action.unsuccessful_search_new"_s,
                                             u"tavio.action.general_interaction"_s}));
    }
}

TEST_F(OtherTrackingServicesTest, PersonalAreaEditsAreActionsWithOnlyTheGeneralInteractionKey) {
    shell::VaultiaDeletedFavouriteItemMessage deleted;
    deleted.SetProgrammeBrand(u"The Big Show"_s);
    deleted.SetMainAppSection(u"brand_page"_s);
    shell::VaultiaEditHistoryMessage editHistory;
    editHistory.SetProgrammeBrand(u"Quiz/Night"_s);

    struct Case {
        std::function<void()> send;
        QString action;
        QString interaction;
        QString section;
        QString brand;
    };
    // Rows without a section of their own expect vaultia, while the deleted favourite names
    // brand_page and keeps it. An empty brand stands for a missing key. Brands are normalised, so
    // Quiz/Night becomes quiz:night.
    const Case cases[] = {
        {[&] { After(shell::VaultiaDeletedAllHistoryMessage{}); },
         u"tavio.action.history:clear_all"_s,
         u"history:clear_all"_s,
         u"vaultia"_s,
         {}},
        {[&] { After(deleted); }, u"tavio.action.my_list:delete"_s, u"my_list:delete"_s, u"brand_page"_s,
         u"the_big_show"_s},
        {[&] { After(shell::VaultiaDeletedAllFavouritesMessage{}); },
         u"tavio.action.my_list:delete_all"_s,
         u"my_list:delete_all"_s,
         u"vaultia"_s,
         {}},
        {[&] { After(editHistory); }, u"tavio.action.history:edit"_s, u"history:edit"_s, u"vaultia"_s,
         u"quiz:night"_s},
    };
    for (const auto& c : cases) {
        c.send();
        EXPECT_EQ(component->Last().name, c.action);
        EXPECT_EQ(Value(u"tavio.general_interaction_type"), c.interaction);
        EXPECT_EQ(Value(u"tavio.main_app_section"), c.section);
        EXPECT_EQ(Value(u"tavio.programme_brand"), c.brand);
        // The specific action appears as the name of the call but not among the action keys,
        // unlike the sign-in prompts.
        EXPECT_EQ(ActionKeys(), QStringList{u"tavio.action.general_interaction"_s});
    }
}

TEST_F(OtherTrackingServicesTest, AnAdditionRightAfterASignInCountsAsMadeSignedOut) {
    shell::VaultiaAddedFavouriteItemMessage added;
    added.SetProgrammeBrand(u"Show"_s);
    // The sign-in leaves a mark that the next addition uses up: the first one is reported as
    // not_signed_in, the second, with the same message, as signed_in. Without the first addition
    // clearing the mark, both would read alike.
    After(InSection<shell::SignedInMessage>(u"brand_page"_s));
    After(added);
    EXPECT_EQ(component->Last().name, u"tavio.action.my_list:add:not_signed_in"_s);
    EXPECT_EQ(Value(u"tavio.main_app_section"), u"brand_page"_s);
    After(added);
    EXPECT_EQ(component->Last().name, u"tavio.action.my_list:add:signed_in"_s);
}

TEST_F(OtherTrackingServicesTest, OnlyHttpFailuresOnTheWayToTheErrorPageAreReported) {
    auto errorData = std::make_shared<data::ErrorData>();
    // The blank in the address is deliberate: the reported URL must have it encoded, so a b
    // becomes a%20b.
    errorData->SetWebRequestUri(QUrl(u"http://127.0.0.1:8765/feeds/brand?x=a b"_s));
    auto notFound = std::make_shared<data::WebException>(u"Remote server: (404) Not Found."_s,
                                                         data::WebExceptionStatus::ProtocolError);
    // The code and the description are joined and normalised behind the prefix http:, which gives
    // http:404_not_found.
    notFound->SetStatusCode(404).SetStatusDescription(u"Not Found"_s);
    errorData->SetException(notFound);
    Send(data::NavigateToErrorMessage(errorData));

    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(component->Last().name, u"tavio.action.http_request_error"_s);
    EXPECT_EQ(Value(u"tavio.error_code"), u"http:404_not_found"_s);
    // The colon, brackets and full stop of the message are gone and its blanks are underscores;
    // the one colon left belongs to the prefix.
    EXPECT_EQ(Value(u"tavio.video_error_message"), u"http:remote_server_404_not_found"_s);
    EXPECT_EQ(Value(u"tavio.main_app_section"), u"error"_s);
    EXPECT_EQ(Value(u"tavio.error_category"), u"http:app"_s);
    EXPECT_EQ(Value(u"tavio.full_url"), u"http://127.0.0.1:8765/feeds/brand?x=a%20b"_s);
    EXPECT_EQ(Data().Keys().last(), u"tavio.action.http_request_error"_s);
    Send(data::NavigateToErrorMessage(errorData));  // errors are never filtered
    EXPECT_EQ(Calls().size(), 2u);

    // Empties the record so that the final check sees only the three messages below.
    component->Clear();
    auto timeout = std::make_shared<data::ErrorData>();
    // A timeout is a web exception too, but it has no HTTP answer behind it, so it is not
    // reported. Error data without an exception and a null pointer must also pass through quietly.
    timeout->SetException(
        std::make_shared<data::WebException>(u"timed out"_s, data::WebExceptionStatus::Timeout));
    Send(data::NavigateToErrorMessage(timeout));
    Send(data::NavigateToErrorMessage(std::make_shared<data::ErrorData>()));
    Send(data::NavigateToErrorMessage(nullptr));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(OtherTrackingServicesTest, LifecycleCollectionFollowsTheApplication) {
    Send(shell::AppLaunchedMessage{});
    Send(shell::AppSuspendingMessage{});
    Send(shell::AppResumingMessage{});
    // Stops before the indexing below if one of the three messages led to no call.
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[0].kind, Kind::CollectLifecycle);
    EXPECT_EQ(Calls()[1].kind, Kind::PauseLifecycle);
    // Resuming makes the same kind of call as launching, so collection picks up again after the
    // pause.
    EXPECT_EQ(Calls()[2].kind, Kind::CollectLifecycle);
}

}  // namespace
}  // namespace rewinda::testing
