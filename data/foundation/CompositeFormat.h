#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace rewinda::data {

// "{0}"-style templates with the invariant culture: "{index[,alignment][:format]}", "{{" and "}}" for braces.
// A positive alignment pads on the left, a negative one on the right.
class CompositeFormat {
public:
    // Fails with FormatException on an unmatched brace, a malformed item or an index without an argument.
    static QString Format(QStringView format, const QVariantList& args);

    // One value in the invariant culture: numbers take the standard formats D, X, N, F, G, E, P, R (with an
    // optional precision) and custom patterns of '0', '#', '.', ',' and literals; DateTime and QDateTime take
    // the date-time formats; booleans give "True"/"False"; a null QVariant gives "".
    static QString FormatValue(const QVariant& value, QStringView format = {});
};

}  // namespace rewinda::data
