/*
 * Finds credential values in a log text with one forward scan and rebuilds the text with a fixed
 * mask in their place. At a separator it reads backwards for the name and, if the name's last
 * words mark a secret, forwards for the extent of the value; at a "b" it tries the bearer form,
 * which needs no name. Both lookups return a range of positions or nothing, and the scan copies
 * the text between those ranges. No state outlives a call.
 */
#include "platform/logging/SecretMasker.h"

#include <QStringView>

#include <array>

namespace rewinda::platform::logging {

namespace {

constexpr QStringView kMask = u"***";

bool IsNameChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'_' || u == u'-';
    }
    return c.isLetterOrNumber();
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The last one or two words of an identifier such as "refresh_token", "parentalPIN" or "X-Qz-API-Key".
struct LastWords {
    QStringView last;
    QStringView beforeLast;
};

// "X-Qz-API-Key" gives last "Key" and beforeLast "API". Both are views into `name`, and beforeLast
// is empty for a one-word name.
LastWords SplitLastWords(QStringView name) {
    // Walks back over the last word, then over the one before it.
    auto wordStart = [&](qsizetype end) {
        qsizetype start = end;
        // Matters for the second call, which ends where the last word starts: in "refresh_token"
        // it begins at 8 and drops the underscore at 7, leaving "refresh".
        while (start > 0 && (name[start - 1] == u'_' || name[start - 1] == u'-')) {
            --start;
        }
        end = start;
        if (end == 0) {
            return std::pair<qsizetype, qsizetype>(0, 0);
        }
        qsizetype i = end - 1;
        if (name[i].isUpper()) {
            // An upper-case run ("PIN", "API") is one word.
            while (i > 0 && name[i - 1].isUpper()) {
                --i;
            }
        } else {
            while (i > 0 && name[i - 1] != u'_' && name[i - 1] != u'-' && !name[i - 1].isUpper()) {
                --i;
            }
            // "Code" in "PinCode": the capital that starts the word belongs to it.
            if (i > 0 && name[i - 1].isUpper()) {
                --i;
            }
        }
        return std::pair<qsizetype, qsizetype>(i, end);
    };
    LastWords words;
    const auto [lastStart, lastEnd] = wordStart(name.size());
    words.last = name.sliced(lastStart, lastEnd - lastStart);
    const auto [beforeStart, beforeEnd] = wordStart(lastStart);
    words.beforeLast = name.sliced(beforeStart, beforeEnd - beforeStart);
    return words;
}

bool Equal(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsSecretName(QStringView name) {
    if (name.isEmpty()) {
        return false;
    }
    // Every secret word ends in one of these letters; most names are turned away here.
    switch (name.back().unicode() | 0x20) {  // ASCII lower case; other letters end no secret word
        case u'd':
        case u'n':
        case u'e':
        case u't':
        case u'y':
            break;
        default:
            return false;
    }
    // "pincode" is listed whole because lower-case text has no boundary to split at; "PinCode" and
    // "pin_code" are caught by the pair test below.
    static constexpr std::array<QStringView, 7> kWords = {u"password", u"passwd", u"pin",          u"pincode",
                                                          u"token",    u"secret", u"authorization"};
    const LastWords words = SplitLastWords(name);
    for (QStringView word : kWords) {
        if (Equal(words.last, word)) {
            return true;
        }
    }
    // "code" and "key" count only after the right word, so "status_code" and "sort-key" stay
    // readable.
    return (Equal(words.beforeLast, u"pin") && Equal(words.last, u"code")) ||
           (Equal(words.beforeLast, u"api") && Equal(words.last, u"key")) || Equal(words.last, u"apikey");
}

// End of a value quoted by text[start - 1], honouring backslash escapes.
qsizetype QuotedEnd(QStringView text, qsizetype start, QChar quote) {
    qsizetype i = start;
    // Without a closing quote the value runs to the end of the line or text, so a cut-off entry is
    // still masked.
    while (i < text.size() && text[i] != quote && !IsLineEnd(text[i])) {
        // A backslash takes the next character with it: an escaped quote inside the value does not
        // end it.
        i += text[i] == u'\\' && i + 1 < text.size() ? 2 : 1;
    }
    return std::min(i, text.size());
}

template <typename Stop>
qsizetype EndWhere(QStringView text, qsizetype start, Stop stop) {
    qsizetype i = start;
    while (i < text.size() && !stop(text[i])) {
        ++i;
    }
    return i;
}

// Half-open: `end` is the first position after the value, which stays in the text.
struct Span {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The value after the separator at `at`, when the name before it is secret-bearing.
std::optional<Span> SecretValueAfter(QStringView text, qsizetype at) {
    const QChar separator = text[at];
    qsizetype j = at;
    bool quotedName = false;
    if (separator == u'>') {
        // <name>value
        qsizetype k = j;
        while (k > 0 && IsNameChar(text[k - 1])) {
            --k;
        }
        // "<" must stand directly before the name, so the ">" of "</token>" meets "/" there and
        // starts no value.
        if (k == 0 || text[k - 1] != u'<' || !IsSecretName(text.sliced(k, j - k))) {
            return std::nullopt;
        }
        const qsizetype start = at + 1;
        return Span{start, EndWhere(text, start, [](QChar c) { return c == u'<' || IsLineEnd(c); })};
    }
    while (j > 0 && IsBlank(text[j - 1])) {
        --j;
    }
    // The quote is remembered because it decides below how a bare value after ":" ends.
    if (j > 0 && (text[j - 1] == u'"' || text[j - 1] == u'\'')) {
        quotedName = true;
        --j;
    }
    qsizetype k = j;
    while (k > 0 && IsNameChar(text[k - 1])) {
        --k;
    }
    if (!IsSecretName(text.sliced(k, j - k))) {
        return std::nullopt;
    }
    qsizetype start = at + 1;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    // The range starts after the quote, so both quotes survive: "token":"abc" becomes
    // "token":"***".
    if (start < text.size() && (text[start] == u'"' || text[start] == u'\'')) {
        const QChar quote = text[start];
        ++start;
        return Span{start, QuotedEnd(text, start, quote)};
    }
    // Blanks do not end this form: in pin=12 34&id=5 the value is "12 34".
    if (separator == u'=') {
        return Span{start,
                    EndWhere(text, start, [](QChar c) { return c == u'&' || c == u'"' || IsLineEnd(c); })};
    }
    // A bare JSON value shares its line with other members: in {"pin":1234,"id":5} only 1234 is
    // covered.
    if (quotedName) {
        return Span{start, EndWhere(text, start, [](QChar c) {
                        return c == u',' || c == u'}' || c == u']' || IsBlank(c) || IsLineEnd(c);
                    })};
    }
    // A header value may contain blanks, so "Authorization: Basic abc" has its scheme masked along
    // with the rest.
    return Span{start, EndWhere(text, start, IsLineEnd)};
}

// "Bearer <token>" starting at `at`.
std::optional<Span> BearerTokenAt(QStringView text, qsizetype at) {
    constexpr QStringView kBearer = u"bearer";
    // The word must begin here; a "bearer" inside a longer name does not count.
    if (at > 0 && IsNameChar(text[at - 1])) {
        return std::nullopt;
    }
    // The length test comes first: it guarantees a character after the word, which keeps the slice
    // and the index below in range.
    if (text.size() - at <= kBearer.size() || !Equal(text.sliced(at, kBearer.size()), kBearer) ||
        !IsBlank(text[at + kBearer.size()])) {
        return std::nullopt;
    }
    qsizetype start = at + kBearer.size();
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    const qsizetype end = EndWhere(text, start, [](QChar c) {
        return !(c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'~' || c == u'+' || c == u'/' ||
                 c == u'=' || c == u'-');
    });
    return end > start ? std::optional<Span>(Span{start, end}) : std::nullopt;
}

}  // namespace

QString SecretMasker::Mask(const QString& text) {
    const QStringView view(text);
    const char16_t* data = view.utf16();
    const qsizetype size = text.size();
    QString masked;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < size;) {
        const char16_t c = data[i];
        // Only a separator or the start of "bearer" can begin a secret; everything else is passed over.
        std::optional<Span> value;
        if (c == u'=' || c == u':' || c == u'>') {
            value = SecretValueAfter(view, i);
        } else if ((c | 0x20) == u'b') {
            value = BearerTokenAt(view, i);
        }
        // An empty value, as in "token=&id=5", is left as it stands, and the scan moves on by one
        // character.
        if (!value || value->end <= value->start) {
            ++i;
            continue;
        }
        if (masked.isNull()) {
            masked.reserve(text.size());
        }
        // For "pin=1234&id=5" the range is 4 to 8: "pin=" and the mask are appended, and "&id=5"
        // follows after the loop. The range starts beyond `i`, which is never behind `copied`, so
        // the slice length cannot be negative.
        masked.append(view.sliced(copied, value->start - copied)).append(kMask);
        copied = value->end;
        // Resuming behind the value keeps separators inside it, as in "token=a:b", from being
        // examined again.
        i = value->end;
    }
    // A range ends after at least its separator or "bearer", so zero can only mean that nothing
    // was replaced.
    if (copied == 0) {
        return text;  // nothing masked: no copy
    }
    masked.append(view.sliced(copied));
    return masked;
}

}  // namespace rewinda::platform::logging
