#include <QGuiApplication>

#include "app/App.h"
#include "app/DeploymentLoader.h"
#include "platform/xaml/GameControllerSource.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Rewinda"));
    QGuiApplication::setOrganizationName(QStringLiteral("Rewinda"));
    rewinda::data::DeploymentSettings::Install(rewinda::app::DeploymentLoader::Load(
        rewinda::data::DeploymentSettings::PathFromArguments(QCoreApplication::arguments()),
        qEnvironmentVariable("REWINDA_STUB_URL")));
    rewinda::app::App app;
    // Controllers drive the window like its keyboard; without one (or without SDL) nothing changes.
    rewinda::platform::xaml::GameControllerSource controllers(app.Window());
    controllers.Start();
    app.Launch();
    return QGuiApplication::exec();
}
