#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// The navigation parameter of the brand page's personal-area section.
class BrandHubVaultiaModel : public QObject {
    Q_OBJECT

public:
    explicit BrandHubVaultiaModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, BrandWebSafeTitle, brandWebSafeTitle);
};

}  // namespace rewinda::shell
