/*
 * Produces the words shown for counts, titles, age ratings, channels, player times and search
 * results. Small helpers first narrow the variant to an integer or time span, and each converter
 * decides what a mismatch gives: an invalid variant, an empty text, a zero rating or the input
 * itself. Patterns are filled through FormatOrPattern. StringLengthTruncation depends on
 * CropToWholeWords, which in turn uses IsCropPoint to find where a word ends.
 */
#include <cmath>

#include "data/cms/storage/AgeBand.h"
#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Exception.h"
#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/converters/Converters.h"

namespace rewinda::uikit::converters {

namespace {

QString FormatOrPattern(const QString& pattern, const QVariantList& arguments) {
    try {
        return data::CompositeFormat::Format(pattern, arguments);
    } catch (const data::Exception&) {
        // A table text that does not fit its arguments shows unfilled rather than failing the binding.
        return pattern;
    }
}

// Goes by the stored type, so a numeric string, a bool or a double is not an integer here.
std::optional<int> IntegerOf(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return value.toInt();
        default:
            return std::nullopt;
    }
}

// Punctuation counts only at the end of the text or before a space, so "3.5" is not split. The
// index must lie inside the text.
bool IsCropPoint(const QString& text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isSpace()) {
        return true;
    }
    if (c == u',' || c == u'.' || c == u':' || c == u';') {
        return i + 1 >= text.size() || text.at(i + 1).isSpace();
    }
    return false;
}

// Two digits is a minimum width: 7 gives "07" and 125 stays "125".
QString TwoDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

std::optional<data::TimeSpan> TimeSpanOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<data::TimeSpan>()) {
        return std::nullopt;
    }
    return value.value<data::TimeSpan>();
}

}  // namespace

// A non-empty string parameter is the pattern and the value its single argument; otherwise the
// value's own text is returned.
QVariant StringFormat(const QVariant& value, const QVariant& parameter) {
    if (IsString(parameter) && !parameter.toString().isEmpty()) {
        return FormatOrPattern(parameter.toString(), {value});
    }
    return TextOf(value);
}

// 3 gives "(3)"; zero, negative and non-integer input give an invalid variant.
QVariant ConditionalCountFormat(const QVariant& value) {
    const auto count = IntegerOf(value);
    if (count && *count > 0) {
        return QStringLiteral("(%1)").arg(*count);
    }
    return {};
}

// Cuts at the last word end within the limit, or at the limit itself when there is none. Null text
// and a length below 1 throw.
QString CropToWholeWords(const QString& value, int length) {
    if (value.isNull()) {
        throw data::ArgumentNullException(QStringLiteral("value"));
    }
    if (length <= 0) {
        throw data::ArgumentException(QStringLiteral("Crop length must be positive"),
                                      QStringLiteral("length"));
    }
    if (value.size() <= length) {
        return value;
    }
    // Starts at the character just past the limit, so a word that exactly fits is kept: "Hello
    // world" cut to 5 gives "Hello". Stopping at 1 keeps the result from being empty.
    for (qsizetype i = length; i >= 1; --i) {
        if (IsCropPoint(value, i)) {
            return value.left(i);
        }
    }
    return value.left(length);
}

QVariant StringLengthTruncation(const QVariant& value, int maxLength) {
    // A negative maximum means no limit, and text that fits comes back as the original variant.
    if (!IsString(value) || maxLength < 0 || value.toString().size() <= maxLength) {
        return value;
    }
    // Three characters are set aside for the dots, so the result never exceeds the maximum. With
    // 10, "Hello world again" is cropped to 7, which falls back to "Hello" and gives "Hello...".
    return CropToWholeWords(value.toString(), maxLength - 3) + QStringLiteral("...");
}

QVariant SliceItemToSecondaryTitle(const QVariant& value) {
    const auto* item = RecordOf<data::SliceItemModel>(value);
    if (item == nullptr) {
        return QStringLiteral("");
    }
    // A title of nothing but spaces counts as missing; a real one is returned untrimmed.
    return item->SecondaryTitle().trimmed().isEmpty() ? item->Summary() : item->SecondaryTitle();
}

QVariant ContentModelToDisplayName(const QVariant& value) {
    if (const auto* collection = RecordOf<data::CollectionModel>(value)) {
        return collection->Name();
    }
    if (const auto* episode = RecordOf<data::EpisodeModel>(value)) {
        const QString name = episode->Name();
        const QString brand = episode->BrandTitle();
        // An episode name is shown only when a brand title exists and differs from it by more than
        // case, so the same words do not appear as both.
        if (!name.isEmpty() && !brand.isEmpty() && name.compare(brand, Qt::CaseInsensitive) != 0) {
            return name;
        }
        return {};
    }
    if (const auto* brand = RecordOf<data::BrandModel>(value)) {
        return brand->Name();
    }
    return {};
}

QVariant EpisodeModelToPlayerTitleText(const QVariant& value) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    if (episode == nullptr) {
        return QStringLiteral("");
    }
    const auto type = episode->ProgrammeType();
    // These two programme types show the brand title alone.
    if (type == data::ProgrammeTypeEnum::Oos || type == data::ProgrammeTypeEnum::Fm) {
        return episode->BrandTitle();
    }
    return QStringLiteral("%1: %2").arg(episode->BrandTitle(), episode->Name());
}

QVariant EpisodeModelToSeriesEpisodeNumber(const QVariant& value, const Services& services) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    if (episode == nullptr) {
        return {};
    }
    return FormatOrPattern(services.CopyText(QStringLiteral("SeriesEpisode")),
                           {episode->SeriesNumber(), episode->EpisodeNumber()});
}

// The highest limit is tested first: 18 and over, then 16 and 17, then the rest. Non-integer input
// counts as 0 and gets the "AgeRatingG" text.
QVariant AgeRatingBadge(const QVariant& value, const Services& services) {
    const int rating = IntegerOf(value).value_or(0);
    if (rating >= 18) {
        return services.CopyText(QStringLiteral("AgeRating18"));
    }
    if (rating >= 16) {
        return services.CopyText(QStringLiteral("AgeRating16"));
    }
    return services.CopyText(QStringLiteral("AgeRatingG"));
}

QVariant AgeRatingToSelfCertificationText(const QVariant& value, const QVariant& parameter, bool isNotXbox,
                                          const Services& services) {
    const int rating = IntegerOf(value).value_or(0);
    // On Xbox an unrated item needs no text; elsewhere it has its own key below.
    if (!isNotXbox && rating == 0) {
        return {};
    }
    QString key = QStringLiteral("ConfirmAge");
    if (isNotXbox) {
        key = rating == 0 ? QStringLiteral("ConfirmAgeZeroNotXbox") : QStringLiteral("ConfirmAgeNotXbox");
    }
    // Any string parameter overrides the key chosen above, but only after the early return for
    // unrated items.
    if (IsString(parameter)) {
        key = parameter.toString();
    }
    return FormatOrPattern(services.CopyText(key), {rating});
}

QVariant PinProtectedAgeBandToUserFriendlyMessage(const QVariant& value, const QString& over18,
                                                  const QString& under18) {
    if (value.metaType() != QMetaType::fromType<data::AgeBand>()) {
        return {};
    }
    // Every band other than Over18 gets the under-18 message.
    return value.value<data::AgeBand>() == data::AgeBand::Over18 ? over18 : under18;
}

QVariant ChannelCodeToDisplayName(const QVariant& value, const Services& services) {
    const QString code = TextOf(value);
    if (code.isEmpty()) {
        return {};
    }
    const QString name = services.CopyText(code.toUpper() + QStringLiteral("-Name"));
    // Without a name in the table the code is shown as it was given, not upper-cased.
    return name.isEmpty() ? code : name;
}

// Minutes are the total, not the part within the hour, so 1 h 5 min 7 s gives "65:07". Anything
// but a time span is returned unchanged. The minute and second converters below give the same two
// halves, "65:" and "07".
QVariant PlayerTimeFormat(const QVariant& value) {
    const auto span = TimeSpanOf(value);
    if (!span) {
        return value;
    }
    return QStringLiteral("%1:%2").arg(TwoDigits(qint64(std::floor(span->TotalMinutes()))),
                                       TwoDigits(std::abs(span->Seconds())));
}

QVariant PlayerTimeFormatMinute(const QVariant& value) {
    const auto span = TimeSpanOf(value);
    if (!span) {
        return value;
    }
    return TwoDigits(qint64(std::floor(span->TotalMinutes()))) + QStringLiteral(":");
}

QVariant PlayerTimeFormatSeconds(const QVariant& value) {
    const auto span = TimeSpanOf(value);
    if (!span) {
        return value;
    }
    return TwoDigits(std::abs(span->Seconds()));
}

// Splits the name into pieces, then marks those that match the query at a word start. Joined
// together, the runs give back the whole name. With the query "the", "The Other The" has its first
// and last words highlighted, but not the "the" inside "Other".
std::optional<QList<TextRun>> SearchResultItemToTextRuns(const QString& brandName, const QString& queryText) {
    if (brandName.isNull()) {
        return std::nullopt;
    }
    // Split around every case-insensitive occurrence of the query, each occurrence its own piece.
    QStringList pieces;
    // An empty query must not enter the search loop: it would match everywhere without moving
    // forward.
    if (queryText.isEmpty()) {
        pieces << brandName;
    } else {
        qsizetype from = 0;
        for (qsizetype at = brandName.indexOf(queryText, 0, Qt::CaseInsensitive); at >= 0;
             at = brandName.indexOf(queryText, from, Qt::CaseInsensitive)) {
            pieces << brandName.mid(from, at - from) << brandName.mid(at, queryText.size());
            from = at + queryText.size();
        }
        pieces << brandName.mid(from);
    }
    QList<TextRun> runs;
    bool previousHighlighted = false;
    QString previousPlain;
    bool first = true;
    for (const QString& piece : pieces) {
        // A match at the very start or end, or two side by side, leaves empty pieces that must not
        // become runs.
        if (piece.isEmpty()) {
            continue;
        }
        // A match counts as a word start at the beginning of the name or after plain text ending
        // in a space; one directly after a highlighted run does not.
        const bool wordStart = first || (!previousHighlighted && previousPlain.endsWith(u' '));
        const bool highlighted =
            !queryText.isEmpty() && piece.compare(queryText, Qt::CaseInsensitive) == 0 && wordStart;
        runs.append({piece, highlighted});
        previousHighlighted = highlighted;
        // An unhighlighted match is remembered as plain text too, so it is what the next piece is
        // checked against.
        if (!highlighted) {
            previousPlain = piece;
        }
        first = false;
    }
    return runs;
}

}  // namespace rewinda::uikit::converters
