#include "shell/navigation/NavigationMap.h"

#include "data/foundation/Exception.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/GuidanceDialogModel.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "shell/navigation/IPlayableContentViewModel.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/navigation/models/SignInDialogModel.h"

namespace rewinda::shell {

QString NavigationMap::ResolveNavigationTarget(const QVariant& parameter) {
    const auto object = NavigationParameter::ToObject(parameter);
    if (!object) {
        return {};
    }
    if (qobject_cast<data::PlayableContentWorkflow*>(object.get())) {
        throw data::NotSupportedException(
            QStringLiteral("A playback request is started by the navigate command, not shown as a page."));
    }
    if (qobject_cast<data::GuidanceDialogModel*>(object.get())) {
        return QStringLiteral("GuidanceDialogView");
    }
    if (qobject_cast<SignInDialogModel*>(object.get())) {
        return QStringLiteral("SignInDialogView");
    }
    if (const auto* playable = dynamic_cast<const IPlayableContentViewModel*>(object.get());
        playable && qobject_cast<data::EpisodeModel*>(playable->Content().get())) {
        return QStringLiteral("PlayerPageView");
    }
    return {};
}

QVariant NavigationMap::ResolveNavigationParameter(const QVariant& parameter) {
    const auto object = NavigationParameter::ToObject(parameter);
    if (const auto* playable = dynamic_cast<const IPlayableContentViewModel*>(object.get())) {
        auto model = std::make_shared<PlayerPageModel>();
        model->SetEpisode(std::dynamic_pointer_cast<data::EpisodeModel>(playable->Content()));
        model->SetResumeSelected(!playable->PlayFromStart());
        model->SetAnalyticsMetadata(playable->AnalyticsMetadata());
        model->SetIsGuidanceRequired(playable->IsGuidanceRequired());
        return QVariant::fromValue(model);
    }
    return parameter;
}

}  // namespace rewinda::shell
