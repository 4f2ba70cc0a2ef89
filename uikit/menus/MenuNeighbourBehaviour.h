#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// On a page element beside the main menu: taking focus hides the main menu; the controller's d-pad
// left, left stick left or B brings it back and focuses it. The main menu is one for the whole
// application (mainMenu is shared by every instance; the menu page sets it).
class MenuNeighbourBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainMenu READ MainMenu WRITE SetMainMenuProperty NOTIFY mainMenuChanged)

public:
    explicit MenuNeighbourBehaviour(QObject* parent = nullptr);

    static QQuickItem* MainMenu();
    static void SetMainMenu(QQuickItem* menu);
    // From QML; only this instance notifies (the value is shared all the same).
    void SetMainMenuProperty(QQuickItem* menu);

signals:
    void mainMenuChanged();

protected:
    void OnAttached() override;
};

}  // namespace rewinda::uikit
