#pragma once

#include <QObject>

namespace rewinda::platform::xaml {

// Attached objects (QML_ATTACHED) are kept as direct children of the element they belong to, so that C++
// code and QML share one instance whether or not a QML engine has loaded the module yet. An attached
// type T has a constructor T(QObject* attachee) and implements
//   static T* qmlAttachedProperties(QObject* o) { return AttachedProperties::Get<T>(o, true); }
class AttachedProperties {
public:
    template <typename T>
    static T* Get(QObject* element, bool create) {
        if (element == nullptr) {
            return nullptr;
        }
        if (T* existing = element->findChild<T*>(QString(), Qt::FindDirectChildrenOnly)) {
            return existing;
        }
        return create ? new T(element) : nullptr;
    }

    template <typename T>
    static T* Find(const QObject* element) {
        return element ? element->findChild<T*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }
};

}  // namespace rewinda::platform::xaml
