/*
 * Starts the program in a fixed order: Qt application, names and version, deployment settings, app
 * and window, controllers, then the event loop, whose result is the exit code.
 */
#include "app/App.h"
#include "app/DeploymentLoader.h"
#include "platform/system/BuildInfo.h"
#include "platform/system/GuardedApplication.h"
#include "platform/xaml/GameControllerSource.h"

int main(int argc, char** argv) {
    rewinda::platform::system::GuardedApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Rewinda"));
    QGuiApplication::setOrganizationName(QStringLiteral("Rewinda"));
    QGuiApplication::setApplicationVersion(rewinda::platform::system::BuildInfo::ApplicationVersion());
    // Installed before the App exists, because service factories read the current deployment.
    // QCoreApplication::arguments() needs the application object made above.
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
