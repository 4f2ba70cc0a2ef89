#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One question and answer of the help pages.
class FaqModel : public QObject {
    Q_OBJECT

public:
    explicit FaqModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Question, question);
    REWINDA_RECORD_PROPERTY(QString, Answer, answer);
};

}  // namespace rewinda::data
