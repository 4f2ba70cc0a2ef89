#pragma once

#include <QObject>
#include <optional>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// Opens the personal area, on the tab given (none: the first tab).
class VaultiaPageModel : public QObject {
    Q_OBJECT

public:
    explicit VaultiaPageModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(std::optional<int>, SelectedMenuIndex, selectedMenuIndex);
};

}  // namespace rewinda::shell
