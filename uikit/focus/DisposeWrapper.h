#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "data/foundation/Exception.h"

namespace rewinda::uikit {

// A registration that ends when disposed: it refers to its object weakly (a consumer is never kept alive
// by what it registered with) and runs its dispose action once; a second Dispose does nothing.
template <typename T>
class DisposeWrapper : public std::enable_shared_from_this<DisposeWrapper<T>> {
public:
    using DisposeAction = std::function<void(DisposeWrapper*)>;

    // Throws ArgumentNullException naming "referencedObject" or "disposeAction". `referencedObject` must
    // be a QObject, which is how its release is noticed.
    DisposeWrapper(T* referencedObject, DisposeAction disposeAction) : _typed(referencedObject) {
        if (disposeAction == nullptr) {
            throw data::ArgumentNullException(QStringLiteral("disposeAction"));
        }
        _object = dynamic_cast<QObject*>(referencedObject);
        if (referencedObject == nullptr || _object.isNull()) {
            throw data::ArgumentNullException(QStringLiteral("referencedObject"));
        }
        _disposeAction = std::move(disposeAction);
    }

    // The object, or nullptr once it has been released or the registration disposed.
    T* ReferencedObject() const { return _object ? _typed : nullptr; }

    void Dispose() {
        if (auto action = std::exchange(_disposeAction, nullptr)) {
            action(this);
        }
        _object = nullptr;
        _typed = nullptr;
    }

private:
    QPointer<QObject> _object;
    T* _typed;
    DisposeAction _disposeAction;
};

}  // namespace rewinda::uikit
