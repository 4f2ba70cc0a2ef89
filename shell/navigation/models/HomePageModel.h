#pragma once

#include <QObject>

namespace rewinda::shell {

// Opens the home page.
class HomePageModel : public QObject {
    Q_OBJECT

public:
    explicit HomePageModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::shell
