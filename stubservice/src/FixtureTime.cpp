#include "FixtureTime.h"

#include <QRegularExpression>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

std::optional<FixtureTime> FixtureTime::Parse(const QString& text, QString* error) {
    static const QRegularExpression relative(u"^now(?:([+-])(?:(\\d+)d)?(?:(\\d+)h)?(?:(\\d+)m)?)?$"_s);
    static const QRegularExpression calendar(u"^today(?:([+-])(\\d+))?@(\\d{2}):(\\d{2})$"_s);
    FixtureTime time;
    time._text = text;
    if (const auto match = relative.match(text); match.hasMatch()) {
        const qint64 sign = match.captured(1) == u"-" ? -1 : 1;
        const qint64 seconds = match.captured(2).toLongLong() * 86400 +
                               match.captured(3).toLongLong() * 3600 + match.captured(4).toLongLong() * 60;
        if (!match.captured(1).isEmpty() && seconds == 0) {
            *error = u"\""_s + text + u"\" has a sign but no offset"_s;
            return std::nullopt;
        }
        time._offsetSeconds = sign * seconds;
        return time;
    }
    if (const auto match = calendar.match(text); match.hasMatch()) {
        const int hours = match.captured(3).toInt();
        const int minutes = match.captured(4).toInt();
        if (hours > 23 || minutes > 59) {
            *error = u"\""_s + text + u"\" has no such time of day"_s;
            return std::nullopt;
        }
        time._anchor = Anchor::Today;
        time._offsetSeconds = (match.captured(1) == u"-" ? -1 : 1) * match.captured(2).toLongLong() * 86400;
        time._secondOfDay = hours * 3600 + minutes * 60;
        return time;
    }
    *error = u"\""_s + text + u"\" is neither now[+-]NdNhNm nor today[+-]N@HH:MM"_s;
    return std::nullopt;
}

QDateTime FixtureTime::At(const QDateTime& now) const {
    const QDateTime utc = now.toUTC();
    if (_anchor == Anchor::Now) {
        return utc.addSecs(_offsetSeconds);
    }
    const QDateTime midnight(utc.date(), QTime(0, 0), Qt::UTC);
    return midnight.addSecs(_offsetSeconds + _secondOfDay);
}

}  // namespace rewinda::stub
