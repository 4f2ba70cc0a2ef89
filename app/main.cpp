#include <QGuiApplication>

#include "app/App.h"
#include "data/cms/config/DeploymentSettings.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Rewinda"));
    QGuiApplication::setOrganizationName(QStringLiteral("Rewinda"));
    using rewinda::data::DeploymentSettings;
    DeploymentSettings::Install(std::make_shared<const DeploymentSettings>(
        DeploymentSettings::Load(DeploymentSettings::PathFromArguments(QCoreApplication::arguments()))));
    rewinda::app::App app;
    app.Launch();
    return QGuiApplication::exec();
}
