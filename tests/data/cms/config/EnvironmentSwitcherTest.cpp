#include <gtest/gtest.h>

#include "DeploymentFixture.h"
#include "data/cms/config/CmsVelmoraEnvironmentSwitcher.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "platform/mvvm/Messenger.h"

namespace rewinda::data {
namespace {

TEST(EnvironmentSwitcherTest, ReactsOnlyWhileStarted) {
    testing::InstallDistinctDeployment();
    VelmoraCmsSettings::ConfigureForEnvironment(QzEnvironment::PROD);
    const QString prodRoot = VelmoraCmsSettings::VelmoraPmlsdServiceRoot();
    auto messenger = platform::mvvm::Messenger::Default();
    CmsVelmoraEnvironmentSwitcher switcher;

    messenger->Send(SwitchEnvironmentMessage(QzEnvironment::TEST));
    EXPECT_EQ(VelmoraCmsSettings::VelmoraPmlsdServiceRoot(), prodRoot);

    switcher.StartService();
    messenger->Send(SwitchEnvironmentMessage(QzEnvironment::TEST));
    EXPECT_EQ(VelmoraCmsSettings::VelmoraPmlsdServiceRoot(),
              QStringLiteral("https://catalogue-TEST.example/pmlsd/"));

    switcher.StopService();
    messenger->Send(SwitchEnvironmentMessage(QzEnvironment::INT));
    EXPECT_EQ(VelmoraCmsSettings::VelmoraPmlsdServiceRoot(),
              QStringLiteral("https://catalogue-TEST.example/pmlsd/"));
    VelmoraCmsSettings::ConfigureForEnvironment(QzEnvironment::PROD);
}

}  // namespace
}  // namespace rewinda::data
