/*
 * Creates the programme dialog's view and gives it a view model from the IoC container during
 * construction.
 */
#include "views/brand/AboutThisProgrammeView.h"

#include "data/foundation/IoC.h"
#include "shell/viewmodels/brand/AboutThisProgrammeViewModel.h"

namespace rewinda::views {

AboutThisProgrammeView::AboutThisProgrammeView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(data::IoC::Get<shell::AboutThisProgrammeViewModel>());
}

}  // namespace rewinda::views
