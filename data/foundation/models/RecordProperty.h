#pragma once

#include <QObject>

// Declares one stored member of a record: the C++ getter `Name()` and setter `SetName(v)`, and the Qt
// property `name` with its notify signal `nameChanged`. The setter always stores the value (so an empty
// text replaces an absent one, and a date-time's kind is kept, although Qt and DateTime equality ignore
// both) and emits only when the value compares different. QML bindings and the meta-property record
// serializer both work from the Qt property.
//
// The macro leaves the class in a private section; write `;` after it.
#define REWINDA_RECORD_PROPERTY(Type, Name, name)                        \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
public:                                                                  \
    Type Name() const {                                                  \
        return _##name;                                                  \
    }                                                                    \
    void Set##Name(const Type& value) {                                  \
        const bool changed = !(_##name == value);                        \
        _##name = value;                                                 \
        if (changed) {                                                   \
            Q_EMIT name##Changed();                                      \
        }                                                                \
    }                                                                    \
    Q_SIGNAL void name##Changed();                                       \
                                                                         \
private:                                                                 \
    Type _##name {}
