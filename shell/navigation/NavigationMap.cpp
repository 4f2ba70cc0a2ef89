/*
 * Maps a model to the page that shows it and to the parameter that page receives.
 * ResolveNavigationTarget returns the first row whose type name matches the object's class or one
 * of its bases, while the player row is decided by interface and content.
 * ResolveNavigationParameter reshapes continuations and playable content and hands other
 * parameters back unchanged. The two work independently on the same parameter, so a change to how
 * playable content is treated in one has to be matched in the other.
 */
#include "shell/navigation/NavigationMap.h"

#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "shell/navigation/IPlayableContentViewModel.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/navigation/models/ContinuationModel.h"
#include "shell/serialization/RecordTypeRegistry.h"

namespace rewinda::shell {

namespace {

const QString kWorkflow = QStringLiteral("PlayableContentWorkflow");
// Used both in the table and to recognise the player row during lookup, so the two must stay the
// same text.
const QString kPlayerPage = QStringLiteral("PlayerPageView");

// Walks from the object's own class up through its bases, so a derived model without a row of its
// own still finds its base's page.
bool IsA(const QObject& object, const QString& typeName) {
    for (const QMetaObject* meta = object.metaObject(); meta != nullptr; meta = meta->superClass()) {
        if (RecordTypeRegistry::ShortName(meta) == typeName) {
            return true;
        }
    }
    return false;
}

// The interface does not derive from QObject and is absent from the meta-object chain, hence
// dynamic_cast instead of IsA. A null object gives null.
const IPlayableContentViewModel* AsPlayable(const std::shared_ptr<QObject>& object) {
    return dynamic_cast<const IPlayableContentViewModel*>(object.get());
}

}  // namespace

// Order matters where types are related: the first match wins, so a derived type's row must stand
// before its base's to have any effect. Types are matched by text, so renaming a model class means
// changing its row too.
const QList<NavigationMap::Row>& NavigationMap::Rows() {
    static const QList<Row> rows{
        {QStringLiteral("BrandModel"), QStringLiteral("BrandHubView")},
        {QStringLiteral("EpisodeModel"), QStringLiteral("BrandHubView")},
        {QStringLiteral("CollectionsResultsPageModel"), QStringLiteral("BoxsetsPage")},
        {QStringLiteral("CollectionModel"), QStringLiteral("BrandHubView")},
        {QStringLiteral("CollectionContentItemModel"), QStringLiteral("BrandHubView")},
        {QStringLiteral("CollectionsGroupContinuationModel"), QStringLiteral("BrandHubView")},
        {QStringLiteral("AtoZLetterModel"), QStringLiteral("AtoZBrandsResultsView")},
        {QStringLiteral("HomePageModel"), QStringLiteral("HomeView")},
        {QStringLiteral("HomeChildModel"), QStringLiteral("HomeChildView")},
        {QStringLiteral("CatchUpPageModel"), QStringLiteral("CatchUpPage")},
        {QStringLiteral("CatchUpDayModel"), QStringLiteral("CatchUpPage")},
        {QStringLiteral("CatchUpDayModelEx"), QStringLiteral("CatchUpPage")},
        {QStringLiteral("GenreModel"), QStringLiteral("CategoriesPage")},
        {QStringLiteral("GenreModelEx"), QStringLiteral("CategoriesPage")},
        {QStringLiteral("CategoriesPageModel"), QStringLiteral("CategoriesPage")},
        {QStringLiteral("SettingsPageModel"), QStringLiteral("SettingsPage")},
        {QStringLiteral("EditParentalControlsModel"), QStringLiteral("ChangeExistingSettingsView")},
        {QStringLiteral("VerifyPinModel"), QStringLiteral("VerifyPinView")},
        {QStringLiteral("ForgottenPinModel"), QStringLiteral("ForgottenPinView")},
        {QStringLiteral("ParentalControlSettingsPageModel"), QStringLiteral("ParentalControlWizardView")},
        {QStringLiteral("HelpPageModel"), QStringLiteral("HelpView")},
        {QStringLiteral("FaqModel"), QStringLiteral("HelpAnswerView")},
        {QStringLiteral("VaultiaPageModel"), QStringLiteral("VaultiaView")},
        {QStringLiteral("GuidanceDialogModel"), QStringLiteral("GuidanceDialogView")},
        {QStringLiteral("SignInDialogModel"), QStringLiteral("SignInDialogView")},
        {QStringLiteral("IPlayableContentViewModel"), kPlayerPage},
        {QStringLiteral("SearchModel"), QStringLiteral("SearchResultsPageView")},
        {QStringLiteral("ExceptionDetailsModel"), QStringLiteral("ErrorView")},
        {QStringLiteral("AboutThisProgrammeDialogModel"), QStringLiteral("AboutThisProgrammeView")},
        {QStringLiteral("AboutThisEpisodeDialogModel"), QStringLiteral("AboutThisEpisodeView")},
    };
    return rows;
}

QString NavigationMap::ResolveNavigationTarget(const QVariant& parameter) {
    const auto object = NavigationParameter::ToObject(parameter);
    if (!object) {
        return {};
    }
    // Checked ahead of the rows so that a playback request fails loudly; otherwise it could end as
    // a null target, which Navigate silently ignores.
    if (IsA(*object, kWorkflow)) {
        throw data::NotSupportedException(
            QStringLiteral("A playback request is started by the navigate command, not shown as a page."));
    }
    for (const Row& row : Rows()) {
        if (row.Page == kPlayerPage) {
            const auto* playable = AsPlayable(object);
            if (playable != nullptr &&
                qobject_cast<data::EpisodeModel*>(playable->Content().get()) != nullptr) {
                return row.Page;
            }
            // Playable content that is not an episode, such as a brand or null, passes over the
            // player row, but the object can still match a later row by its own type.
            continue;
        }
        if (IsA(*object, row.ParameterType)) {
            return row.Page;
        }
    }
    return {};
}

QVariant NavigationMap::ResolveNavigationParameter(const QVariant& parameter) {
    // An object that cannot be resolved is null here; both casts then give null and the parameter
    // is returned as it came.
    const auto object = NavigationParameter::ToObject(parameter);
    if (const auto* continuation = qobject_cast<ContinuationModel*>(object.get())) {
        return continuation->Items();
    }
    if (const auto* playable = AsPlayable(object)) {
        const auto content = playable->Content();
        if (auto brand = std::dynamic_pointer_cast<data::BrandModel>(content)) {
            return QVariant::fromValue(brand);
        }
        auto model = std::make_shared<PlayerPageModel>();
        // Content that is neither a brand nor an episode leaves this null; ResolveNavigationTarget
        // does not choose the player page for such content.
        model->SetEpisode(std::dynamic_pointer_cast<data::EpisodeModel>(content));
        // The sense is inverted: PlayFromStart true gives ResumeSelected false.
        model->SetResumeSelected(!playable->PlayFromStart());
        model->SetAnalyticsMetadata(playable->AnalyticsMetadata());
        model->SetIsGuidanceRequired(playable->IsGuidanceRequired());
        return QVariant::fromValue(model);
    }
    return parameter;
}

}  // namespace rewinda::shell
