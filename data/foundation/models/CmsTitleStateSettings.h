#pragma once

#include <QObject>

#include "data/foundation/models/TitleStateSettings.h"

namespace rewinda::data {

// The stored form of the title state.
class CmsTitleStateSettings : public TitleStateSettings {
    Q_OBJECT

public:
    explicit CmsTitleStateSettings(QObject* parent = nullptr) : TitleStateSettings(parent) {}
};

}  // namespace rewinda::data
