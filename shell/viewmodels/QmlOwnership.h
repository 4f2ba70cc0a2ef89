#pragma once

#include <QJSEngine>
#include <QObject>
#include <memory>

namespace rewinda::shell {

// The object behind a shared pointer, handed to a binding: C++ keeps owning it, so the QML engine never
// collects an object a view model still holds.
template <typename T>
QObject* CppOwned(const std::shared_ptr<T>& object) {
    QObject* raw = object.get();
    if (raw != nullptr) {
        QJSEngine::setObjectOwnership(raw, QJSEngine::CppOwnership);
    }
    return raw;
}

}  // namespace rewinda::shell
