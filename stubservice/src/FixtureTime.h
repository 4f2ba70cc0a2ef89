#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace rewinda::stub {

// A moment written relative to "now", so the fixtures never go stale:
//   "now", "now-2d3h", "now+45m"   an offset from the moment the question is asked;
//   "today-2@21:30", "today@00:00" a UTC calendar day relative to today, at a time of day (UTC).
class FixtureTime {
public:
    static std::optional<FixtureTime> Parse(const QString& text, QString* error);

    QDateTime At(const QDateTime& now) const;
    const QString& Text() const { return _text; }

private:
    enum class Anchor { Now, Today };

    Anchor _anchor = Anchor::Now;
    qint64 _offsetSeconds = 0;  // from now, or days * 86400 from today's midnight
    int _secondOfDay = 0;
    QString _text;
};

}  // namespace rewinda::stub
