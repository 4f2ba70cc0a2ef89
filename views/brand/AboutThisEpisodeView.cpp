/*
 * Creates the dialog's view and gives it a view model from the IoC container during construction.
 */
#include "views/brand/AboutThisEpisodeView.h"

#include "data/foundation/IoC.h"
#include "shell/viewmodels/brand/AboutThisEpisodeViewModel.h"

namespace rewinda::views {

AboutThisEpisodeView::AboutThisEpisodeView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(data::IoC::Get<shell::AboutThisEpisodeViewModel>());
}

}  // namespace rewinda::views
