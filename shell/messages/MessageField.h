#pragma once

#include <utility>

// Declares one readable and writable field of a plain message record: the getter `Name()` and the
// setter `SetName(v)`. The field starts value-initialised (false, 0, a null text, an empty pointer).
// The macro leaves the class in a private section; write `;` after it.
#define REWINDA_MESSAGE_FIELD(Type, Name) \
public:                                   \
    const Type& Name() const {            \
        return m_##Name;                  \
    }                                     \
    void Set##Name(Type value) {          \
        m_##Name = std::move(value);      \
    }                                     \
                                          \
private:                                  \
    Type m_##Name {}
