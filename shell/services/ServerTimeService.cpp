/*
 * Asks an HTTP endpoint for the current time and turns its JSON reply into a UTC DateTime. The
 * request's callback filters out failed transfers and statuses outside 200 to 299, ParseReply
 * takes the CurrentTime string out of the body, and ParseCurrentTime reads it as a day-first date
 * or, failing that, through DateTime::TryParse. A reply that fails one of these steps ends as an
 * empty optional, with no reason given to the caller.
 */
#include "shell/services/ServerTimeService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

ServerTimeService::ServerTimeService(std::shared_ptr<platform::net::HttpTransport> transport, QUrl endpoint)
    : _transport(std::move(transport)), _endpoint(std::move(endpoint)) {
    data::Ensure::NotNull(QStringLiteral("transport"), _transport);
}

void ServerTimeService::TryGetServerTimeAsync(Completion completion) {
    QUrl url = _endpoint;
    QUrlQuery query;
    // Only defeats caches between here and the service.
    query.addQueryItem(
        QStringLiteral("rand"),
        QString::number(QRandomGenerator::global()->bounded(std::numeric_limits<qint32>::max())));
    // Replaces any query the endpoint already had.
    url.setQuery(query);
    platform::net::HttpRequest request;
    request.url = url;
    _transport->Send(
        std::move(request), [completion = std::move(completion)](platform::net::HttpResult result) {
            if (!completion) {
                return;
            }
            if (!result.Succeeded() || result.response.status < 200 || result.response.status > 299) {
                completion(std::nullopt);
                return;
            }
            completion(ParseReply(result.response.body));
        });
}

std::optional<data::DateTime> ServerTimeService::ParseReply(const QByteArray& body) {
    if (body.isEmpty()) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Malformed JSON gives a null document, which fails this test too.
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonValue value = document.object().value(QStringLiteral("CurrentTime"));
    if (!value.isString()) {
        return std::nullopt;
    }
    return ParseCurrentTime(value.toString());
}

std::optional<data::DateTime> ServerTimeService::ParseCurrentTime(QStringView text) {
    using data::DateTime;
    using data::DateTimeKind;
    const QString trimmed = text.trimmed().toString();
    // Day-first general form: dd/MM/yyyy [HH:mm[:ss[.fffffff]]] [Z | ±hh[:mm]].
    static const QRegularExpression dayFirst(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?)?\s*(Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    // Tried before the general parser, so 03/04/2024 means 3 April.
    const auto match = dayFirst.match(trimmed);
    if (!match.hasMatch()) {
        const auto iso = DateTime::TryParse(trimmed);
        if (!iso) {
            return std::nullopt;
        }
        // A time that names no zone is taken as UTC and only relabelled; any other kind is
        // converted below.
        if (iso->Kind() == DateTimeKind::Unspecified) {
            return DateTime::SpecifyKind(*iso, DateTimeKind::Utc);
        }
        return iso->ToUniversalTime();
    }
    try {
        const int day = match.captured(1).toInt();
        const int month = match.captured(2).toInt();
        const int year = match.captured(3).toInt();
        // The month is tested first, so DaysInMonth only receives 1 to 12.
        if (month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
            return std::nullopt;
        }
        // Groups the text left out are captured as empty, so a bare date means midnight.
        const int hour = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
        const int minute = match.captured(5).isEmpty() ? 0 : match.captured(5).toInt();
        const int second = match.captured(6).isEmpty() ? 0 : match.captured(6).toInt();
        if (hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
        DateTime value(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
        if (!match.captured(7).isEmpty()) {
            // Padded to seven digits to count ticks of 100 ns: .5 becomes 5000000, half a second.
            const QString fraction = match.captured(7).leftJustified(7, u'0');
            value = value.AddTicks(fraction.toLongLong());
        }
        const QString zone = match.captured(8);
        if (!zone.isEmpty() && zone != u"Z") {
            const int sign = zone.startsWith(u'-') ? -1 : 1;
            const QString digits = zone.mid(1).remove(u':');
            const int offsetMinutes =
                digits.left(2).toInt() * 60 + (digits.size() > 2 ? digits.mid(2).toInt() : 0);
            // Local time minus its offset is UTC: +01:30 gives the digits 0130, 60 + 30 = 90
            // minutes, so 12:00 becomes 10:30.
            value = value.AddMinutes(-sign * offsetMinutes);
        }
        return value;
    } catch (const data::Exception&) {
        // A data::Exception raised while building or shifting the date counts as an unreadable
        // time.
        return std::nullopt;
    }
}

}  // namespace rewinda::shell
