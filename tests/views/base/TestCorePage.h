#pragma once

#include <functional>
#include <memory>

#include "shell/viewmodels/CoreViewModel.h"
#include "views/base/CoreView.h"

namespace rewinda::testing {

// A page whose view model comes from the test: each new instance takes one from Factory().
class TestCorePage : public views::CoreView {
    Q_OBJECT

public:
    explicit TestCorePage(QQuickItem* parent = nullptr);

    static std::function<std::shared_ptr<shell::CoreViewModel>()>& Factory();
    static void Register();
};

}  // namespace rewinda::testing
