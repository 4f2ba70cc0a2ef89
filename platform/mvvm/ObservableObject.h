#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <utility>

namespace rewinda::platform::mvvm {

namespace detail {
template <typename T, typename U>
bool SameValue(const T& a, const U& b) {
    return a == b;
}
// An absent string and an empty one are different values.
inline bool SameValue(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}
}  // namespace detail

// Base of every object that notifies property changes by name. A change of "IsLoading" is announced by
// `propertyChanged(u"IsLoading")` and by the notify signal of the Q_PROPERTY `isLoading`, so both C++
// listeners and QML bindings follow it.
class ObservableObject : public QObject {
    Q_OBJECT

public:
    explicit ObservableObject(QObject* parent = nullptr);

    // Emits `propertyChanged(name)`, then the notify signal of the property whose name is `name` with
    // its first letter lower-cased (or `name` itself). An empty name emits every notify signal of the
    // object, so that every binding reads again.
    void RaisePropertyChanged(QStringView name);

signals:
    void propertyChanged(const QString& name);

protected:
    // Stores `value` and raises `name` on every write.
    template <typename T, typename U>
    void Set(T& field, U&& value, QStringView name) {
        field = std::forward<U>(value);
        RaisePropertyChanged(name);
    }

    // Stores `value` and raises `name` only when it differs from the stored one; returns whether it did.
    template <typename T, typename U>
    bool SetIfChanged(T& field, U&& value, QStringView name) {
        if (detail::SameValue(field, value)) {
            return false;
        }
        field = std::forward<U>(value);
        RaisePropertyChanged(name);
        return true;
    }
};

}  // namespace rewinda::platform::mvvm
