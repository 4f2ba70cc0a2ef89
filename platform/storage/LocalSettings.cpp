/*
 * Decides by runtime type which values a settings store accepts; null and invalid ones pass
 * because they mean clearing a key.
 */
#include "platform/storage/LocalSettings.h"

#include <QDateTime>

namespace rewinda::platform::storage {

bool LocalSettings::IsStorable(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return true;
    }
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QString:
            return true;
        case QMetaType::QDateTime:
            // The type alone is not enough: an invalid date-time names no instant that could be
            // stored.
            return value.toDateTime().isValid();
        default:
            return false;
    }
}

}  // namespace rewinda::platform::storage
