/*
 * Carries a programme's title, summary and on-demand episode count to the dialog's view model,
 * which words the count as a sentence and sends the title in its landing message.
 */
#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// The parameter of the about-this-programme dialog.
class AboutThisProgrammeDialogModel : public QObject {
    Q_OBJECT

public:
    explicit AboutThisProgrammeDialogModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, ProgrammeTitle, programmeTitle);
    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
    REWINDA_RECORD_PROPERTY(int, EpisodesOnDemand, episodesOnDemand);
};

}  // namespace rewinda::shell
