#pragma once

#include <QString>
#include <QVariant>

namespace rewinda::shell {

// The table from a navigation parameter's type to the page that shows it, and the rewriting of the
// parameters that a page expects in another form. Pages are named by their type id.
class NavigationMap {
public:
    // The page type for `parameter`; null for none. A request to play fails with NotSupportedException.
    static QString ResolveNavigationTarget(const QVariant& parameter);
    // A player page model for a playable episode; otherwise the parameter itself.
    static QVariant ResolveNavigationParameter(const QVariant& parameter);
};

}  // namespace rewinda::shell
