/*
 * Throws on a failed check and returns silently otherwise.
 */
#include "data/foundation/Ensure.h"

namespace rewinda::data {

void Ensure::NotNullOrEmpty(const QString& paramName, const QString& value) {
    if (value.isEmpty()) {
        // The name goes in twice: once in the readable message and once as ParamName() for code
        // that inspects it.
        throw ArgumentException(paramName + NullOrEmptySuffix.toString(), paramName);
    }
}

void Ensure::Condition(const QString& message, bool condition) {
    if (!condition) {
        throw ArgumentException(message);
    }
}

void Ensure::Assert(bool condition, const QString& caller) {
    if (!condition) {
        throw AssertionException(QStringLiteral("Assertion failure in ") + caller);
    }
}

}  // namespace rewinda::data
