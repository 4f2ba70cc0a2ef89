/*
 * Fills composite templates using the invariant culture. The CompiledFormat constructor splits a
 * template into items of literal text plus an optional argument, and its Format walks them in
 * order, sending an argument through CompositeFormat::FormatValue and then AppendAligned.
 * FormatValue picks a formatter by the variant's type; numbers are reduced to a Number and go to
 * FormatNumber, which runs a standard format or hands the pattern to FormatCustom. Parsing records
 * a malformed template instead of throwing, so the exception comes from Format. Formatting leaves
 * the compiled items unchanged, so one template can serve many calls.
 */
#include "data/foundation/CompositeFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

#include "data/foundation/DateTime.h"
#include "data/foundation/Exception.h"
#include "data/foundation/TimeSpan.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void ThrowBadFormat() {
    throw FormatException(QStringLiteral("Input string was not in a correct format."));
}

// A number reduced to what the formats need: its sign and exact value (integers) or binary value (doubles).
struct Number {
    // Selects which value the helpers read: FixedDigits takes magnitude when this is set and real
    // otherwise. Code that scales a copy must clear it, or the scaled value is ignored.
    bool isInteger = false;
    bool negative = false;
    quint64 magnitude = 0;  // integers
    double real = 0;        // doubles, also set for integers
    qint64 signedValue = 0;
    int bits = 32;  // width of the integer type, for hexadecimal two's complement
};

// Fills n from a numeric variant and returns false for other types. It does not reset n, so
// callers pass a fresh Number; the unsigned branch, for one, relies on negative still being false.
bool ToNumber(const QVariant& value, Number& n) {
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::SChar:
        case QMetaType::Char:
        case QMetaType::Long:
        case QMetaType::LongLong: {
            const qint64 v = value.toLongLong();
            n.isInteger = true;
            n.negative = v < 0;
            // Subtracting in unsigned arithmetic gives the right magnitude even for the lowest
            // qint64, whose negation would overflow as a signed value.
            n.magnitude = n.negative ? quint64(0) - quint64(v) : quint64(v);
            n.real = double(v);
            n.signedValue = v;
            n.bits = int(value.metaType().sizeOf() * 8);
            return true;
        }
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const quint64 v = value.toULongLong();
            n.isInteger = true;
            n.magnitude = v;
            n.real = double(v);
            n.signedValue = qint64(v);
            n.bits = int(value.metaType().sizeOf() * 8);
            return true;
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            const double v = value.toDouble();
            n.real = v;
            // A negative zero counts as not negative, so it gets no minus sign.
            n.negative = std::signbit(v) && v != 0;
            return true;
        }
        default:
            return false;
    }
}

// The magnitude with exactly `decimals` digits after the point (no point when zero).
QString FixedDigits(const Number& n, int decimals) {
    // Integers skip the double so that values beyond 53 bits keep their digits; the fraction can
    // then be nothing but zeros.
    if (n.isInteger) {
        QString text = QString::number(n.magnitude);
        if (decimals > 0) {
            text += u'.' + QString(decimals, u'0');
        }
        return text;
    }
    return QString::number(std::abs(n.real), 'f', decimals);
}

// Inserts commas from the right, so earlier positions stay valid as the text grows: "1234567.5"
// gets one at 4, then one at 1, giving "1,234,567.5". Expects no sign, since a leading '-' would
// be counted as a digit.
QString Grouped(const QString& fixed) {
    const qsizetype point = fixed.indexOf(u'.');
    QString integer = point < 0 ? fixed : fixed.left(point);
    for (qsizetype i = integer.size() - 3; i > 0; i -= 3) {
        integer.insert(i, u',');
    }
    return point < 0 ? integer : integer + fixed.mid(point);
}

bool AllZero(const QString& digits) {
    for (const QChar c : digits) {
        if (c != u'0' && c != u'.' && c != u',') {
            return false;
        }
    }
    return true;
}

// Adds the minus sign after rounding, when the digits are known: -0.001 with two decimals becomes
// "0.00" rather than "-0.00".
QString Signed(const Number& n, const QString& digits) {
    return n.negative && !AllZero(digits) ? u'-' + digits : digits;
}

// Writes the sign in both directions and pads the exponent with zeros: -5 with two digits and 'E'
// gives "E-05".
QString ExponentText(int exponent, int minDigits, QChar letter) {
    const QChar sign = exponent < 0 ? u'-' : u'+';
    return QString(letter) + sign +
           QStringLiteral("%1").arg(std::abs(exponent), minDigits, 10, QLatin1Char('0'));
}

// Lays out significant digits (no point) with a decimal exponent as fixed or scientific text.
QString GeneralLayout(QString digits, int exponent, int scientificFrom, QChar letter) {
    while (digits.size() > 1 && digits.endsWith(u'0')) {
        digits.chop(1);
    }
    if (exponent >= -5 && exponent < scientificFrom) {
        if (exponent < 0) {
            return QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
        }
        // The digits end before the units place, so zeros fill the gap: "12" with exponent 4
        // becomes "12000".
        if (digits.size() <= exponent + 1) {
            return digits + QString(exponent + 1 - digits.size(), u'0');
        }
        return digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    }
    QString mantissa = digits.left(1);
    if (digits.size() > 1) {
        mantissa += u'.' + digits.mid(1);
    }
    return mantissa + ExponentText(exponent, 2, letter);
}

// Splits "d.ddde+XX" into its digits and exponent.
void Scientific(double magnitude, int precision, QString& digits, int& exponent) {
    const QString text = QString::number(magnitude, 'e', precision);
    const qsizetype e = text.indexOf(u'e');
    digits = text.left(e).remove(u'.');
    exponent = text.mid(e + 1).toInt();
}

QString FormatGeneral(const Number& n, int precision, QChar letter) {
    // An integer without a precision is written from its exact magnitude; with one it goes through
    // the double below to be rounded to significant digits.
    if (n.isInteger && precision <= 0) {
        return Signed(n, QString::number(n.magnitude));
    }
    if (std::isnan(n.real)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(n.real)) {
        return n.real < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    }
    if (n.real == 0) {
        return QStringLiteral("0");
    }
    QString digits;
    int exponent = 0;
    // One digit stands before the point, so a precision of N significant digits asks for N - 1
    // decimals. Without a precision, the shortest digits that read back as the same double are
    // taken.
    Scientific(std::abs(n.real), precision > 0 ? precision - 1 : QLocale::FloatingPointShortest, digits,
               exponent);
    const int scientificFrom = precision > 0 ? precision : 15;
    return Signed(n, GeneralLayout(digits, exponent, scientificFrom, letter == u'g' ? u'e' : u'E'));
}

// Works in two passes: the loop reads the pattern into digit counts, flags and the literal text
// around the number, and the code after it rounds once to maxFrac and trims or pads to fit. For
// 1234.5, "#,##0.00" gives "1,234.50".
QString FormatCustom(const Number& n, QStringView pattern) {
    QString prefix, suffix;
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool grouping = false, seenPoint = false, seenDigit = false, percent = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'0' || c == u'#') {
            seenDigit = true;
            if (seenPoint) {
                maxFrac++;
                minFrac += c == u'0' ? 1 : 0;
            } else if (c == u'0') {
                minInt++;
            }
            // Literals after the first digit placeholder collect in suffix, so a placeholder that
            // follows one has no place to go and the pattern is rejected, as in "0-0".
            if (!suffix.isEmpty()) {
                ThrowBadFormat();
            }
        } else if (c == u'.' && !seenPoint) {
            // The first point is the decimal point; a further one falls through to the literals. A
            // comma likewise groups only after a digit placeholder and before the point.
            seenPoint = true;
        } else if (c == u',' && seenDigit && !seenPoint) {
            grouping = true;
        } else {
            QString literal;
            if (c == u'\'' || c == u'"') {
                const qsizetype end = pattern.indexOf(c, i + 1);
                if (end < 0) {
                    ThrowBadFormat();
                }
                literal = pattern.mid(i + 1, end - i - 1).toString();
                // Moves to the closing quote; the loop's increment then steps past it.
                i = end;
            } else if (c == u'\\' && i + 1 < pattern.size()) {
                literal = pattern.at(++i);
            } else {
                // A bare percent sign scales the number and is also printed. Quoted or escaped, it
                // is plain text and leaves the value alone.
                percent = percent || c == u'%';
                literal = c;
            }
            (seenDigit ? suffix : prefix) += literal;
        }
    }
    Number scaled = n;
    if (percent) {
        if (n.isInteger) {
            // Makes FixedDigits read the scaled real instead of the unscaled magnitude.
            scaled.isInteger = false;
        }
        scaled.real = n.real * 100;
    }
    QString fixed = FixedDigits(scaled, maxFrac);
    // Optional '#' decimals lose their trailing zeros down to minFrac: 1.5 with "0.0#" is first
    // "1.50", then "1.5". With "0.##", 1 shrinks to "1." and the bare point is dropped too.
    if (maxFrac > minFrac) {
        qsizetype keep = fixed.size();
        const qsizetype point = fixed.indexOf(u'.');
        while (keep > point + 1 + minFrac && fixed.at(keep - 1) == u'0') {
            --keep;
        }
        fixed.truncate(keep);
        if (fixed.endsWith(u'.')) {
            fixed.chop(1);
        }
    }
    const qsizetype point = fixed.indexOf(u'.');
    QString integer = point < 0 ? fixed : fixed.left(point);
    const QString fraction = point < 0 ? QString() : fixed.mid(point);
    // Without a '0' before the point, a zero integer part is left out, so 0.5 with "#.##" gives
    // ".5".
    if (integer == u"0" && minInt == 0) {
        integer.clear();
    }
    // Pads to the count of '0' placeholders before the point: 7 with "000" becomes "007".
    if (integer.size() < minInt) {
        integer.prepend(QString(minInt - integer.size(), u'0'));
    }
    QString body = grouping ? Grouped(integer) + fraction : integer + fraction;
    if (!seenDigit) {
        body.clear();
    }
    // The sign goes in front of the prefix, so -5 with "$0" reads "-$5".
    return Signed(scaled, prefix + body + suffix);
}

// Tells the standard formats, a letter with an optional precision such as "N2", from custom
// patterns such as "0.00". A lone letter that is no known format ends in the throw at the bottom
// instead of being tried as a pattern.
QString FormatNumber(const Number& n, QStringView format) {
    if (format.isEmpty()) {
        return FormatGeneral(n, 0, u'G');
    }
    const QChar letter = format.at(0);
    const QStringView digits = format.mid(1);
    // Nine digits at most, so that the toInt below cannot overflow an int.
    bool standard = letter.isLetter() && digits.size() <= 9;
    for (const QChar c : digits) {
        standard = standard && c >= u'0' && c <= u'9';
    }
    if (!standard) {
        return FormatCustom(n, format);
    }
    const bool hasPrecision = !digits.isEmpty();
    const int precision = hasPrecision ? digits.toInt() : 0;
    switch (letter.toUpper().unicode()) {
        case 'D': {
            if (!n.isInteger) {
                ThrowBadFormat();
            }
            QString text = QString::number(n.magnitude);
            // The precision counts digits and not the sign, so padding comes first: -42 with "D5"
            // gives "-00042".
            if (text.size() < precision) {
                text.prepend(QString(precision - text.size(), u'0'));
            }
            return n.negative ? u'-' + text : text;
        }
        case 'X': {
            if (!n.isInteger) {
                ThrowBadFormat();
            }
            // Negative numbers show as two's complement in the width of their own type: an int of
            // -1 is masked to 32 bits and gives "FFFFFFFF". The mask is skipped at 64 bits, where
            // the shift would be undefined.
            quint64 bitsValue = quint64(n.signedValue);
            if (n.bits < 64) {
                bitsValue &= (quint64(1) << n.bits) - 1;
            }
            QString text = QString::number(bitsValue, 16);
            if (letter == u'X') {
                text = text.toUpper();
            }
            if (text.size() < precision) {
                text.prepend(QString(precision - text.size(), u'0'));
            }
            return text;
        }
        case 'F':
            return Signed(n, FixedDigits(n, hasPrecision ? precision : 2));
        case 'N':
            return Signed(n, Grouped(FixedDigits(n, hasPrecision ? precision : 2)));
        // Goes through the double even for integers: 0.256 becomes 25.6 and prints as "25.60 %"
        // with the default two decimals.
        case 'P': {
            Number scaled = n;
            scaled.isInteger = false;
            scaled.real = n.real * 100;
            return Signed(scaled, Grouped(FixedDigits(scaled, hasPrecision ? precision : 2))) +
                   QStringLiteral(" %");
        }
        case 'E': {
            QString mantissa;
            int exponent = 0;
            const int decimals = hasPrecision ? precision : 6;
            Scientific(std::abs(n.real), decimals, mantissa, exponent);
            // Scientific removed the point, so it is put back after the first digit: 1234.5 with
            // "E2" yields "123" and exponent 3, then "1.23E+003". With no decimals there is
            // nothing to separate.
            if (decimals > 0) {
                mantissa.insert(1, u'.');
            }
            return Signed(n, mantissa) + ExponentText(exponent, 3, letter);
        }
        case 'G':
            return FormatGeneral(n, precision, letter);
        // Ignores any precision, since the shortest round-trip digits are the point of this
        // format.
        case 'R':
            return FormatGeneral(n, 0, u'E');
        default:
            break;
    }
    ThrowBadFormat();
}

// Appends a formatted item, padded to the alignment.
void AppendAligned(QString& out, const QString& text, int alignment) {
    const int width = std::abs(alignment);
    const qsizetype padding = width > text.size() ? width - text.size() : 0;
    if (alignment > 0) {
        out += QString(padding, u' ');
    }
    out += text;
    if (alignment < 0) {
        out += QString(padding, u' ');
    }
}

}  // namespace

// Dispatches on the exact metatype. The date types end up in DateTime::ToString, which interprets
// the format; TimeSpan, booleans and whatever falls through to toString ignore it.
QString CompositeFormat::FormatValue(const QVariant& value, QStringView format) {
    if (!value.isValid() || value.isNull()) {
        return QStringLiteral("");
    }
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<DateTime>()) {
        return value.value<DateTime>().ToString(format);
    }
    if (type == QMetaType::fromType<QDateTime>()) {
        return DateTime::FromQDateTime(value.toDateTime()).ToString(format);
    }
    if (type == QMetaType::fromType<QDate>()) {
        const QDate date = value.toDate();
        // A plain date is formatted as midnight of that day.
        return DateTime(date.year(), date.month(), date.day()).ToString(format);
    }
    if (type == QMetaType::fromType<TimeSpan>()) {
        return value.value<TimeSpan>().ToString();
    }
    if (type.id() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    // The general format of a whole number is its plain digits; templates ask for it all the time.
    if (format.isEmpty() && type.id() == QMetaType::Int) {
        return QString::number(value.toInt());
    }
    Number number;
    if (ToNumber(value, number)) {
        return FormatNumber(number, format);
    }
    return value.toString();
}

// Reads the template in a single pass. Literal text gathers in item until an argument completes
// it, so "a{0}b" becomes two items: "a" with argument 0, and "b" with no argument.
CompiledFormat::CompiledFormat(QStringView format) {
    const qsizetype size = format.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && format.at(i) == u' ') {
            ++i;
        }
    };
    Item item;
    // A malformed template keeps the items before the fault: formatting them first, as a reading of the
    // text would, decides whether a missing argument or the fault is reported.
    const auto fault = [&] {
        _items.push_back(std::move(item));
        _faulty = true;
    };
    while (i < size) {
        const QChar c = format.at(i);
        if (c == u'}') {
            if (i + 1 < size && format.at(i + 1) == u'}') {
                item.literal += u'}';
                i += 2;
                continue;
            }
            fault();
            return;
        }
        if (c != u'{') {
            item.literal += c;
            ++i;
            continue;
        }
        if (i + 1 < size && format.at(i + 1) == u'{') {
            item.literal += u'{';
            i += 2;
            continue;
        }
        ++i;
        // Stays -1 until a digit is seen, which is how "{}" and "{x}" are recognised as malformed.
        qint64 index = -1;
        while (i < size && format.at(i) >= u'0' && format.at(i) <= u'9') {
            index = (index < 0 ? 0 : index * 10) + (format.at(i).unicode() - u'0');
            // Checked inside the loop, so a long run of digits stops here before the number can
            // overflow.
            if (index > 1'000'000) {
                fault();
                return;
            }
            ++i;
        }
        if (index < 0) {
            fault();
            return;
        }
        // Blanks may surround the index and the width but not split the minus from its digits: "{0
        // , -8 :N2}" means argument 0, alignment -8, format "N2".
        skipBlanks();
        int alignment = 0;
        if (i < size && format.at(i) == u',') {
            ++i;
            skipBlanks();
            const bool left = i < size && format.at(i) == u'-';
            if (left) {
                ++i;
            }
            int width = -1;
            while (i < size && format.at(i) >= u'0' && format.at(i) <= u'9') {
                width = (width < 0 ? 0 : width * 10) + (format.at(i).unicode() - u'0');
                if (width > 1'000'000) {
                    fault();
                    return;
                }
                ++i;
            }
            if (width < 0) {
                fault();
                return;
            }
            alignment = left ? -width : width;
            skipBlanks();
        }
        QString itemFormat;
        if (i < size && format.at(i) == u':') {
            ++i;
            while (true) {
                if (i >= size) {
                    fault();
                    return;
                }
                const QChar f = format.at(i);
                // A doubled brace inside the format stands for one brace, and pairs are taken from
                // the left: "{0:{{0}}}" has the format "{0}". A single '}' ends the item and is
                // consumed further down.
                if (f == u'}' || f == u'{') {
                    if (i + 1 < size && format.at(i + 1) == f) {
                        itemFormat += f;
                        i += 2;
                        continue;
                    }
                    if (f == u'{') {
                        fault();
                        return;
                    }
                    break;
                }
                itemFormat += f;
                ++i;
            }
        }
        if (i >= size || format.at(i) != u'}') {
            fault();
            return;
        }
        ++i;
        // The index is stored only once the closing brace is found. An item pushed by fault
        // therefore still has -1, and Format writes its literal without touching an argument.
        item.index = index;
        item.alignment = alignment;
        item.format = std::move(itemFormat);
        _items.push_back(std::move(item));
        // The moved-from item is replaced so that the next one starts with an empty literal and
        // index -1; otherwise trailing text would carry the last index.
        item = Item();
    }
    // Text after the last argument becomes an item of its own.
    if (!item.literal.isEmpty()) {
        _items.push_back(std::move(item));
    }
}

QString CompiledFormat::Format(const QVariantList& args) const {
    QString out(u""_s);
    for (const Item& item : _items) {
        out += item.literal;
        if (item.index < 0) {
            continue;
        }
        if (item.index >= args.size()) {
            throw FormatException(
                QStringLiteral("Index (zero based) must be greater than or equal to zero and less "
                               "than the size of the argument list."));
        }
        AppendAligned(out, CompositeFormat::FormatValue(args.at(item.index), item.format), item.alignment);
    }
    if (_faulty) {
        ThrowBadFormat();
    }
    return out;
}

// Parses the template on every call; a template used repeatedly can be held as a CompiledFormat to
// skip that.
QString CompositeFormat::Format(QStringView format, const QVariantList& args) {
    return CompiledFormat(format).Format(args);
}

}  // namespace rewinda::data
