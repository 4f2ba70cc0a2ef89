#pragma once

#include <QString>
#include <QStringList>

#include <limits>

namespace rewinda::data {

// One advertising break of an asset.
class AdvertBreakInformation {
public:
    static constexpr int kAbsentOffset = std::numeric_limits<int>::min();

    // Milliseconds from the start; kAbsentOffset when not given.
    int BreakOffset() const { return _breakOffset; }
    void SetBreakOffset(int value) { _breakOffset = value; }
    int ResumeOffset() const { return _resumeOffset; }
    void SetResumeOffset(int value) { _resumeOffset = value; }
    const QString& Type() const { return _type; }
    void SetType(QString value) { _type = std::move(value); }
    const QStringList& Items() const { return _items; }
    void SetItems(QStringList value) { _items = std::move(value); }

private:
    int _breakOffset = kAbsentOffset;
    int _resumeOffset = kAbsentOffset;
    QString _type;
    QStringList _items;
};

}  // namespace rewinda::data
