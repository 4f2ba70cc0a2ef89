#pragma once

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "RecordingPage.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/PageRegistry.h"
#include "support/ManualScheduler.h"

namespace rewinda::testing {

// A window with one frame whose deferred work and timers run on a ManualScheduler.
class XamlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QUrl Layout(const QString& fileName);
    // Journal lines written since the last call.
    QStringList Take();

    ManualScheduler scheduler;
    QQmlEngine engine;
    platform::xaml::PageRegistry registry{false};
    std::unique_ptr<QQuickWindow> window;
    platform::xaml::Frame* frame = nullptr;
};

}  // namespace rewinda::testing
