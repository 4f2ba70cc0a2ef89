#pragma once

#include <QObject>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// What the title remembers across launches; only its stored form, CmsTitleStateSettings, is created.
class TitleStateSettings : public QObject {
    Q_OBJECT

public:
    REWINDA_RECORD_PROPERTY(bool, CookiePolicyHasBeenOffered, cookiePolicyHasBeenOffered);

protected:
    explicit TitleStateSettings(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::data
