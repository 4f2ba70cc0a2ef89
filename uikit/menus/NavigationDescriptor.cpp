/*
 * Validates a column's state names and source during construction, throwing rather than leaving a
 * half-valid descriptor.
 */
#include "uikit/menus/NavigationDescriptor.h"

#include "data/foundation/Exception.h"

namespace rewinda::uikit {

namespace {

const QString& CheckedState(const QString& state, const char* name) {
    // A null string, the default argument, means no state and passes; " " trims to nothing and
    // throws.
    if (!state.isNull() && state.trimmed().isEmpty()) {
        throw data::ArgumentException(
            QString::fromLatin1(name) + QStringLiteral(" must not be empty or blank"),
            QString::fromLatin1(name));
    }
    return state;
}

}  // namespace

NavigationDescriptor::NavigationDescriptor(QQuickItem* source, const QString& focusState,
                                           const QString& outOfScopeState)
    : FocusState(CheckedState(focusState, "focusState")),
      OutOfScopeState(CheckedState(outOfScopeState, "outOfScopeState")),
      Source(source) {
    // The initialisers run first, so a blank state name is reported before a null source.
    if (source == nullptr) {
        throw data::ArgumentNullException(QStringLiteral("source"));
    }
}

}  // namespace rewinda::uikit
