#pragma once

#include <QObject>

namespace rewinda::shell {

// The sign-in dialog page's navigation parameter; it carries nothing.
class SignInDialogModel : public QObject {
    Q_OBJECT

public:
    explicit SignInDialogModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::shell
