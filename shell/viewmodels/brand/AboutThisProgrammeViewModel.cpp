/*
 * Announces the landing and fills the dialog's two texts from its parameter, and empties both
 * again when the cached state is cleared.
 */
#include "shell/viewmodels/brand/AboutThisProgrammeViewModel.h"

#include "shell/messages/PageLandingMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/viewmodels/brand/AboutThisProgrammeDialogModel.h"

namespace rewinda::shell {

void AboutThisProgrammeViewModel::BindToData(const QVariant& data) {
    const auto model =
        std::dynamic_pointer_cast<AboutThisProgrammeDialogModel>(NavigationParameter::ToObject(data));
    if (!model) {
        return;
    }
    BrandPageAboutThisProgrammeLandingMessage message;
    message.SetBrand(model->ProgrammeTitle());
    Messenger()->Send(message);
    SetSummary(model->Summary());
    const int count = model->EpisodesOnDemand();
    // 1 gives "1 episode available On Demand" and 3 gives "3 episodes available On Demand"; for 0
    // or less no sentence is written.
    if (count > 0) {
        SetContentSummary(QStringLiteral("%1 episode%2 available On Demand")
                              .arg(QString::number(count), count == 1 ? QString() : QStringLiteral("s")));
    }
}

void AboutThisProgrammeViewModel::ClearCachedState() {
    // This override replaces the base version, so the base's own state has to be cleared by an
    // explicit call.
    CoreViewModel::ClearCachedState();
    SetSummary(QString());
    SetContentSummary(QString());
}

}  // namespace rewinda::shell
