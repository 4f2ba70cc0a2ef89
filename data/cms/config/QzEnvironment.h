#pragma once

#include <QString>

#include <cstdint>

namespace rewinda::data {

enum class QzEnvironment : std::int32_t {
    PROD = 0,
    STAGE = 1,
    TEST = 2,
    INT = 3,
    STUB = 4,
    STUBPREFREEWHEEL = 5,
};

// The member name, or the decimal value for a value outside the enumeration.
QString ToString(QzEnvironment environment);

}  // namespace rewinda::data
