#pragma once

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "TestCorePage.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/PageRegistry.h"
#include "shell/navigation/NavigationService.h"
#include "support/InMemoryFolder.h"
#include "support/ManualScheduler.h"
#include "support/ViewModelDoubles.h"

namespace rewinda::testing {

// A window with one frame whose pages are TestCorePages with recording view models; deferred work and
// timers run on a ManualScheduler, the container holds what the page base asks for.
class CoreViewFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Navigates and lets loading finish.
    void Go(const QString& page, const QVariant& parameter = {});
    void Back();
    void Forward();
    void Settle() { scheduler.RunPending(); }

    TestCorePage* Current() const { return qobject_cast<TestCorePage*>(frame->Content()); }
    static RecordingViewModel* ViewModelOf(views::CoreView* page) {
        return page != nullptr ? dynamic_cast<RecordingViewModel*>(page->ViewModel()) : nullptr;
    }
    RecordingViewModel* CurrentViewModel() const { return ViewModelOf(Current()); }
    shell::ObjectDictionaryPtr FrameState() const;
    static QString BrandParameter(const QString& webSafeTitle = QStringLiteral("the-long-shore"));

    ManualScheduler scheduler;
    QQmlEngine engine;
    platform::xaml::PageRegistry registry{false};
    std::unique_ptr<QQuickWindow> window;
    platform::xaml::Frame* frame = nullptr;
    std::shared_ptr<QueuedDispatcherHelper> dispatcher = std::make_shared<QueuedDispatcherHelper>();
    std::shared_ptr<FakeImageFactory> images = std::make_shared<FakeImageFactory>();
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    std::shared_ptr<shell::NavigationService> navigation = std::make_shared<shell::NavigationService>();
    std::shared_ptr<InMemoryFolder> folder = std::make_shared<InMemoryFolder>();
};

}  // namespace rewinda::testing
