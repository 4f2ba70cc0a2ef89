#pragma once

#include <QString>
#include <QUrl>

#include <utility>
#include <vector>

namespace rewinda::data {

// The sized variants of one image address: every run of digits, "x", digits ("1920x1080") becomes
// "{width}x{height}". The address is read once however many sizes are asked for; each size then costs
// one splice and a parse of the path alone (of the whole address when a size sits outside the path).
class ThumbnailUri {
public:
    explicit ThumbnailUri(const QString& thumbUrl);

    // The address as given, parsed strictly; empty when it is not absolute.
    const QUrl& Original() const { return _original; }
    // Null when the address is not absolute; the address itself when it has no size in it.
    QUrl Sized(int height, int width) const;

private:
    QString _text;
    QUrl _original;
    // Start and length of each size run, in order.
    std::vector<std::pair<qsizetype, qsizetype>> _runs;
    // The path's span in the text; when every run lies in it, a size only replaces the path of the
    // parsed address instead of parsing the whole text again.
    qsizetype _pathStart = -1;
    qsizetype _pathEnd = -1;
};

}  // namespace rewinda::data
