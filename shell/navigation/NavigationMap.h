#pragma once

#include <QString>
#include <QVariant>

namespace rewinda::shell {

// The fixed table from a navigation parameter's type to the page that shows it, and the rewriting of
// the few parameters that a page expects in another form. Pages are named by their type id (the page
// class's name), which the views register with the page registry; parameter types are matched by class
// name, the type's own or that of any base, so that a row exists for every page before its types land.
class NavigationMap {
public:
    struct Row {
        QString ParameterType;
        QString Page;
    };

    // The page type for `parameter`; null for none. A request to play fails with NotSupportedException:
    // those go through the navigate command.
    static QString ResolveNavigationTarget(const QVariant& parameter);
    // The object to navigate with: a continuation's items, a brand asked to be played, a player page
    // model for a playable episode, otherwise the parameter itself.
    static QVariant ResolveNavigationParameter(const QVariant& parameter);

    // The rows matched by type, in order; the playable-content row is matched by its content instead.
    static const QList<Row>& Rows();
};

}  // namespace rewinda::shell
