#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/xaml/Page.h"

namespace rewinda::views {

// The welcome page of a first launch: the welcome texts of the remote configuration and the way on to
// the menu page.
class WelcomeView : public platform::xaml::Page {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFirstLaunch READ IsFirstLaunch CONSTANT)
    Q_PROPERTY(QStringList messageLines READ MessageLines CONSTANT)

public:
    explicit WelcomeView(QQuickItem* parent = nullptr);

    bool IsFirstLaunch() const { return _isFirstLaunch; }
    // The configuration's lines for this launch (first or later, console or not), empty ones left out.
    QStringList MessageLines() const;

    // The viewer moves on: the welcome flow is complete and the frame shows the menu page.
    Q_INVOKABLE void continueToMenu();
    Q_INVOKABLE void signIn();

private:
    bool _isFirstLaunch;
};

}  // namespace rewinda::views
