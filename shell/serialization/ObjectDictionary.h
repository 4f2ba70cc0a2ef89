#pragma once

#include <QMetaType>
#include <QVariantMap>

#include <memory>

namespace rewinda::shell {

// A dictionary from text to any value, shared by identity: session state hands out the same object
// to every caller for one frame.
using ObjectDictionary = QVariantMap;
using ObjectDictionaryPtr = std::shared_ptr<QVariantMap>;

inline ObjectDictionaryPtr NewObjectDictionary() {
    return std::make_shared<QVariantMap>();
}

}  // namespace rewinda::shell

Q_DECLARE_METATYPE(rewinda::shell::ObjectDictionaryPtr)
