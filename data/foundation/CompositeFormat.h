#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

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

// A template read once and formatted many times, as CompositeFormat::Format would format it (the same
// results, the same failures, found in the same order).
class CompiledFormat {
public:
    explicit CompiledFormat(QStringView format);

    QString Format(const QVariantList& args) const;

private:
    // Literal text, then the argument `index` when it is not negative.
    struct Item {
        QString literal;
        qint64 index = -1;
        int alignment = 0;
        QString format;
    };
    std::vector<Item> _items;
    // The template is malformed after the last item.
    bool _faulty = false;
};

}  // namespace rewinda::data
