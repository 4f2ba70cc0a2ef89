/*
 * Gives an option's text form; only a null Text falls back to the class name, an empty one is
 * returned unchanged.
 */
#include "data/foundation/models/SeriesFilterOptionModel.h"

namespace rewinda::data {

QString SeriesFilterOptionModel::ToString() const {
    if (Text().isNull()) {
        return QString::fromLatin1(metaObject()->className());
    }
    return Text();
}

}  // namespace rewinda::data
