#pragma once

#include <QJSEngine>
#include <QObject>
#include <QVariant>

#include <memory>
#include <type_traits>

namespace rewinda::platform::mvvm {

// How an item of an ObservableCollection reaches QML as `modelData`. Specialise for a type that needs
// its own conversion; shared QObjects go as plain object pointers that stay owned by C++.
template <typename T, typename Enable = void>
struct ModelData {
    static QVariant ToVariant(const T& value) { return QVariant::fromValue(value); }
};

template <typename U>
struct ModelData<std::shared_ptr<U>, std::enable_if_t<std::is_base_of_v<QObject, U>>> {
    static QVariant ToVariant(const std::shared_ptr<U>& value) {
        QObject* object = const_cast<std::remove_const_t<U>*>(value.get());
        if (object != nullptr) {
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        }
        return QVariant::fromValue(object);
    }
};

}  // namespace rewinda::platform::mvvm
