#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <memory>

#include "platform/mvvm/ObservableObject.h"

namespace rewinda::data {

// An entry of a menu list: the text shown and the model that choosing it navigates with.
class MenuItem : public platform::mvvm::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    explicit MenuItem(QObject* parent = nullptr);
    MenuItem(const QString& text, std::shared_ptr<QObject> navigationParameter, QObject* parent = nullptr);

    QString Text() const { return _text; }
    // Raises "Text" on every write, also when the value is unchanged.
    void SetText(const QString& value);

    std::shared_ptr<QObject> NavigationParameter() const { return navigationParameter; }
    // Also records the parameter's full type name (absent for no parameter); raises nothing.
    void SetNavigationParameter(std::shared_ptr<QObject> value);

    // The namespace-qualified class name of the navigation parameter, for example
    // "rewinda::shell::HomePageModel"; absent when there is no parameter.
    QString NavigationParameterTypeFullName() const { return _navigationParameterTypeFullName; }
    void SetNavigationParameterTypeFullName(const QString& value) {
        _navigationParameterTypeFullName = value;
    }

    void OnPropertyChanged(QStringView propertyName) { RaisePropertyChanged(propertyName); }

    QString ToString() const { return _text; }

signals:
    void textChanged();

private:
    QString _text;
    std::shared_ptr<QObject> navigationParameter;
    QString _navigationParameterTypeFullName;
};

}  // namespace rewinda::data
