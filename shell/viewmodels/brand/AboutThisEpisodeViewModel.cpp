/*
 * Copies the dialog parameter into the view model's properties, then sends the landing message.
 */
#include "shell/viewmodels/brand/AboutThisEpisodeViewModel.h"

#include "shell/messages/PageLandingMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/viewmodels/brand/AboutThisEpisodeDialogModel.h"

namespace rewinda::shell {

void AboutThisEpisodeViewModel::BindToData(const QVariant& data) {
    const auto model =
        std::dynamic_pointer_cast<AboutThisEpisodeDialogModel>(NavigationParameter::ToObject(data));
    // Null also for an object of another type: the earlier texts stay and no message goes out.
    if (!model) {
        return;
    }
    SetSummary(model->Summary());
    SetGuidance(model->Guidance());
    SetCompliance(model->Compliance());
    SetEpisode(model->Episode());
    // Built from the parameter, since the view model keeps neither name.
    AboutThisEpisodeLandingMessage message;
    message.SetBrandName(model->BrandName());
    message.SetCollectionName(model->CollectionName());
    Messenger()->Send(message);
}

}  // namespace rewinda::shell
