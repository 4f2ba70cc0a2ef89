#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#ifdef REWINDA_TEST_GUI
#include "platform/system/GuardedApplication.h"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
#ifdef REWINDA_TEST_GUI
    // Offscreen unless a platform is named (QT_QPA_PLATFORM=xcb under xvfb-run shows video frames).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    rewinda::platform::system::GuardedApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
