/*
 * Applies one axis across a sequence lazily through FlatMap; the function is checked before the
 * input, so an empty one throws even when the items are missing.
 */
#include "uikit/tree/EnumerableTreeExtensions.h"

#include "data/foundation/Exception.h"

namespace rewinda::uikit {

EnumerableTreeExtensions::Input EnumerableTreeExtensions::DrillDown(const Input& items,
                                                                    const Axis& function) {
    if (!function) {
        throw data::ArgumentNullException(QStringLiteral("function"));
    }
    if (!items) {
        return std::nullopt;
    }
    return Sequence::FlatMap(*items, function);
}

}  // namespace rewinda::uikit
