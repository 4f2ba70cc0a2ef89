#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "platform/xaml/UiThread.h"
#include "support/ManualScheduler.h"
#include "uikit/UiKitModule.h"

namespace {

// How many pixels of `area` differ from the page background: a control that drew nothing has none.
int DrawnPixels(const QImage& image, const QRect& area, QRgb background) {
    int drawn = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ++drawn;
            }
        }
    }
    return drawn;
}

}  // namespace

// A sample page with every kit control in its states. With REWINDA_SCREENSHOT_DIR set it saves
// "uikit-controls.png" there.
TEST(ControlGalleryTest, EveryControlDrawsItsStates) {
    rewinda::testing::ManualScheduler time;
    rewinda::platform::xaml::UiThread::SetScheduler(&time);
    rewinda::uikit::UiKitModule::EnsureRegistered();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(
        &engine,
        QUrl::fromLocalFile(QStringLiteral(REWINDA_SOURCE_DIR "/tests/ui/uikit/qml/ControlGallery.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* page = qobject_cast<QQuickItem*>(object.get());
    QQuickWindow window;
    window.resize(1280, 720);
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    window.show();
    window.requestActivate();
    (void)QTest::qWaitForWindowActive(&window);

    // The counter counts, the delayed spinner shows, two PIN digits are in, a button has focus.
    QMetaObject::invokeMethod(page, "prepare");
    time.AdvanceBy(std::chrono::milliseconds(3000));
    // Let the focus treatment's animations finish before the picture is taken.
    QTest::qWait(400);

    const QImage image = window.grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString dir = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(QStringLiteral("uikit-controls.png")));
    }
    const QRgb background = image.pixel(2, 2);
    const QStringList names = {
        QStringLiteral("buttonPrimary"),   QStringLiteral("buttonFocused"), QStringLiteral("pin"),
        QStringLiteral("counter"),         QStringLiteral("spinner"),       QStringLiteral("serviceError"),
        QStringLiteral("connectionError"), QStringLiteral("loadable")};
    for (const QString& name : names) {
        auto* item = page->findChild<QQuickItem*>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_GT(DrawnPixels(image, area.toAlignedRect(), background), 20) << name.toStdString();
    }
    page->setParentItem(nullptr);
    rewinda::platform::xaml::UiThread::SetScheduler(nullptr);
}
