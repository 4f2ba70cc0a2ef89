#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// Extra data of a collection row.
class CollectionPropertiesModel : public QObject {
    Q_OBJECT

public:
    explicit CollectionPropertiesModel(QObject* parent = nullptr) : QObject(parent) {}

    // "template" is a C++ keyword, so the Qt property of Template() is called templateName.
    Q_PROPERTY(QString templateName READ Template WRITE SetTemplate NOTIFY templateChanged)

public:
    QString Template() const { return _template; }
    void SetTemplate(const QString& value) {
        const bool changed = _template != value;
        _template = value;
        if (changed) {
            Q_EMIT templateChanged();
        }
    }
    Q_SIGNAL void templateChanged();

private:
    QString _template;

public:
    REWINDA_RECORD_PROPERTY(std::optional<int>, SegmentId, segmentId);
};

}  // namespace rewinda::data
