#pragma once

#include <QVariant>

namespace rewinda::shell {

// A view model's request to show a page in a dialog over its own page.
struct ShowChildModalDialogEventArgs {
    // The navigation parameter of the page to show in the dialog.
    QVariant Parameter;
    // A modal dialog cannot be dismissed by tapping outside it.
    bool Modal = false;
};

}  // namespace rewinda::shell
