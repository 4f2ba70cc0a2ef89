#pragma once

#include <QObject>

namespace rewinda::shell {

// Opens the settings page.
class SettingsPageModel : public QObject {
    Q_OBJECT

public:
    explicit SettingsPageModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::shell
