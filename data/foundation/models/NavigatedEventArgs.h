#pragma once

#include <QString>
#include <QVariant>

namespace rewinda::data {

// The arguments of a completed navigation: the parameter of the page reached (its navigation text), that
// page's analytics name and whether the navigation went back.
class NavigatedEventArgs {
public:
    NavigatedEventArgs(QVariant parameter, QString analyticsPageName, bool isNavigatingBack)
        : _parameter(std::move(parameter)),
          _analyticsPageName(std::move(analyticsPageName)),
          _isNavigatingBack(isNavigatingBack) {}

    QVariant Parameter() const { return _parameter; }
    void SetParameter(const QVariant& value) { _parameter = value; }

    QString AnalyticsPageName() const { return _analyticsPageName; }
    void SetAnalyticsPageName(const QString& value) { _analyticsPageName = value; }

    bool IsNavigatingBack() const { return _isNavigatingBack; }
    void SetIsNavigatingBack(bool value) { _isNavigatingBack = value; }

private:
    QVariant _parameter;
    QString _analyticsPageName;
    bool _isNavigatingBack = false;
};

}  // namespace rewinda::data
