/*
 * Finds the size runs in an address once, at construction, and splices a new size over them on
 * each request. The constructor leaves _original empty for an unusable address, which Sized turns
 * into an empty result. When all runs lie in the path, Sized replaces just the path; otherwise it
 * rebuilds and parses the whole text.
 */
#include "data/foundation/ThumbnailUri.h"

namespace rewinda::data {

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

ThumbnailUri::ThumbnailUri(const QString& thumbUrl) : _text(thumbUrl) {
    if (thumbUrl.isEmpty()) {
        return;
    }
    QUrl original(thumbUrl, QUrl::StrictMode);
    if (!original.isValid() || original.isRelative()) {
        return;
    }
    _original = std::move(original);
    // Leftmost-longest runs of [0-9]+x[0-9]+, as a regular expression would find them.
    const qsizetype size = thumbUrl.size();
    qsizetype i = 0;
    while (i < size) {
        if (!IsAsciiDigit(thumbUrl[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < size && IsAsciiDigit(thumbUrl[i])) {
            ++i;
        }
        // Without a digit after the "x" nothing is recorded and the scan goes on from there.
        // "12x34x56" yields the single run "12x34": its second "x" has no unused digits before it.
        if (i + 1 < size && thumbUrl[i] == u'x' && IsAsciiDigit(thumbUrl[i + 1])) {
            ++i;
            while (i < size && IsAsciiDigit(thumbUrl[i])) {
                ++i;
            }
            _runs.emplace_back(start, i - start);
        }
    }
    const qsizetype authority = thumbUrl.indexOf(u"://");
    if (authority < 0 || _runs.empty()) {
        return;
    }
    qsizetype pathStart = authority + 3;
    while (pathStart < size && thumbUrl[pathStart] != u'/' && thumbUrl[pathStart] != u'?' &&
           thumbUrl[pathStart] != u'#') {
        ++pathStart;
    }
    qsizetype pathEnd = pathStart;
    while (pathEnd < size && thumbUrl[pathEnd] != u'?' && thumbUrl[pathEnd] != u'#') {
        ++pathEnd;
    }
    if (_runs.front().first >= pathStart && _runs.back().first + _runs.back().second <= pathEnd) {
        _pathStart = pathStart;
        _pathEnd = pathEnd;
    }
}

QUrl ThumbnailUri::Sized(int height, int width) const {
    if (_original.isEmpty()) {
        return {};
    }
    if (_runs.empty()) {
        return _original;
    }
    // Width comes first in the text although height is the first parameter: Sized(90, 160) writes
    // "160x90".
    const QString size = QString::number(width) + u'x' + QString::number(height);
    const bool pathOnly = _pathStart >= 0;
    const qsizetype begin = pathOnly ? _pathStart : 0;
    const qsizetype end = pathOnly ? _pathEnd : _text.size();
    QString text;
    text.reserve(end - begin + static_cast<qsizetype>(_runs.size()) * size.size());
    qsizetype from = begin;
    for (const auto& [start, length] : _runs) {
        text.append(QStringView(_text).mid(from, start - from));
        text.append(size);
        from = start + length;
    }
    text.append(QStringView(_text).mid(from, end - from));
    if (pathOnly) {
        // Digits for digits: the path stays as valid as it was, and the rest of the address is unchanged.
        QUrl sized = _original;
        sized.setPath(text, QUrl::StrictMode);
        return sized.isValid() ? sized : QUrl();
    }
    const QUrl sized(text, QUrl::StrictMode);
    return sized.isValid() && !sized.isRelative() ? sized : QUrl();
}

}  // namespace rewinda::data
