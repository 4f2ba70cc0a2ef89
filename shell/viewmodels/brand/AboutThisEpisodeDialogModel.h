/*
 * Carries the texts, the episode and two names to the dialog's view model, which keeps the texts
 * and the episode but only forwards the names in a landing message.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// The parameter of the about-this-episode dialog.
class AboutThisEpisodeDialogModel : public QObject {
    Q_OBJECT

public:
    explicit AboutThisEpisodeDialogModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
    REWINDA_RECORD_PROPERTY(QString, Guidance, guidance);
    REWINDA_RECORD_PROPERTY(QString, Compliance, compliance);
    // A shared pointer, so the episode can outlive this parameter once the view model holds it
    // too.
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::EpisodeModel>, Episode, episode);
    REWINDA_RECORD_PROPERTY(QString, BrandName, brandName);
    REWINDA_RECORD_PROPERTY(QString, CollectionName, collectionName);
};

}  // namespace rewinda::shell
