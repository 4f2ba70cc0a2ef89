#pragma once

#include <QObject>

namespace rewinda::shell {

// Opens the help and information page.
class HelpPageModel : public QObject {
    Q_OBJECT

public:
    explicit HelpPageModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::shell
