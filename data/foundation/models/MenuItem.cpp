/*
 * Fills a menu entry through its own setters, so the recorded type name follows the parameter from
 * construction on.
 */
#include "data/foundation/models/MenuItem.h"

namespace rewinda::data {

MenuItem::MenuItem(QObject* parent) : ObservableObject(parent) {}

MenuItem::MenuItem(const QString& text, std::shared_ptr<QObject> navigationParameter, QObject* parent)
    : ObservableObject(parent) {
    SetText(text);
    SetNavigationParameter(std::move(navigationParameter));
}

void MenuItem::SetText(const QString& value) {
    // Stored before the notification, so a listener that reads Text() gets the new value.
    _text = value;
    OnPropertyChanged(u"Text");
}

void MenuItem::SetNavigationParameter(std::shared_ptr<QObject> value) {
    // The name must be taken before the move below empties `value`.
    _navigationParameterTypeFullName =
        value ? QString::fromLatin1(value->metaObject()->className()) : QString();
    navigationParameter = std::move(value);
}

}  // namespace rewinda::data
