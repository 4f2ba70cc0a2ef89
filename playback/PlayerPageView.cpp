#include "playback/PlayerPageView.h"

#include "data/foundation/IoC.h"
#include "data/foundation/LogCategories.h"
#include "playback/messages/PlayerMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/NavigationService.h"
#include "shell/startup/AppOrientationStack.h"

namespace rewinda::playback {

namespace {

void RunMenuAction(std::function<void()> (shell::NavigationService::*which)() const) {
    if (!data::IoC::IsRegistered<shell::NavigationService>()) {
        return;
    }
    if (const auto action = (data::IoC::Get<shell::NavigationService>().get()->*which)()) {
        action();
    }
}

}  // namespace

PlayerPageView::PlayerPageView(QQuickItem* parent) : Page(parent) {}

QString PlayerPageView::EpisodeTitle() const {
    return _model && _model->Episode() ? _model->Episode()->Name() : QString();
}

QString PlayerPageView::BrandTitle() const {
    return _model && _model->Episode() ? _model->Episode()->BrandTitle() : QString();
}

void PlayerPageView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    Page::OnNavigatedTo(e);
    QVariant parameter;
    _model.reset();
    if (shell::NavigationParameter::TryDeserializeNavigationParameter(e.Parameter.toString(), parameter)) {
        _model = parameter.value<std::shared_ptr<shell::PlayerPageModel>>();
    }
    if (!_model) {
        qCWarning(data::lcPlayer) << "The player page was shown without a readable episode";
    }
    Q_EMIT modelChanged();
    if (!_holdsOrientation) {
        shell::AppOrientationStack::Push(static_cast<shell::DisplayOrientations>(
            int(shell::DisplayOrientations::Landscape) | int(shell::DisplayOrientations::LandscapeFlipped)));
        _holdsOrientation = true;
    }
    RunMenuAction(&shell::NavigationService::DisableMenu);
}

void PlayerPageView::OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) {
    Page::OnNavigatedFrom(e);
    if (_holdsOrientation) {
        shell::AppOrientationStack::Pop();
        _holdsOrientation = false;
    }
    RunMenuAction(&shell::NavigationService::EnableMenu);
    data::IoC::Get<platform::mvvm::Messenger>()->Send(PlayerNavigatedFromMessage{});
}

}  // namespace rewinda::playback
