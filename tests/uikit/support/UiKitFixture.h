#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include "data/foundation/DeviceFamily.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/UiThread.h"
#include "support/ManualScheduler.h"
#include "uikit/UiKitModule.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::testing {

// Switches the process's device family for one test and back.
class DeviceFamilyScope {
public:
    explicit DeviceFamilyScope(const QString& identifier)
        : _previous(data::DeviceFamily::Current()->Identifier()) {
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(identifier);
    }
    ~DeviceFamilyScope() { data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_previous); }

private:
    QString _previous;
};

inline const QString kXbox = QStringLiteral("Windows.Xbox");
inline const QString kDesktop = QStringLiteral("Windows.Desktop");

// An application window on virtual time, and QML snippets loaded into it.
class UiKitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::UiKitModule::EnsureRegistered();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        platform::xaml::UiThread::SetDispatcher(&scheduler);
        platform::xaml::UiThread::SetScheduler(&scheduler);
        window = std::make_unique<platform::xaml::AppWindow>();
        window->resize(800, 600);
    }
    void TearDown() override {
        items.clear();
        window.reset();
        scheduler.RunPending();
        platform::xaml::UiThread::SetDispatcher(nullptr);
        platform::xaml::UiThread::SetScheduler(nullptr);
    }

    // Creates `qml` (imports QtQuick, the platform layer and the UI kit) inside the window.
    QQuickItem* Load(const QString& qml) {
        QQmlComponent component(&engine);
        component.setData(
            (QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Rewinda.Platform.Xaml\n"
                            "import Rewinda.UiKit\n") +
             qml)
                .toUtf8(),
            QUrl());
        QObject* object = component.beginCreate(engine.rootContext());
        auto* item = qobject_cast<QQuickItem*>(object);
        if (item == nullptr) {
            ADD_FAILURE() << component.errorString().toStdString();
            delete object;
            return nullptr;
        }
        item->setParentItem(window->contentItem());
        component.completeCreate();
        items.emplace_back(item);
        Settle();
        return item;
    }

    // Lets lists lay out (they create their delegates when polished) and runs posted work.
    void Settle() {
        scheduler.RunPending();
        if (window->isVisible()) {
            (void)QTest::qWaitForWindowExposed(window.get());
        }
        QCoreApplication::processEvents();
        scheduler.RunPending();
    }

    // An element by objectName: in the item tree (where lists keep their delegates), else among the
    // objects `root` owns.
    template <typename T = QQuickItem>
    static T* Named(QObject* root, const char* name) {
        const QString objectName = QString::fromLatin1(name);
        if (auto* item = qobject_cast<QQuickItem*>(root)) {
            if (auto* found = qobject_cast<T*>(uikit::VisualTreeUtility::FindNamed(item, objectName))) {
                return found;
            }
        }
        return root->findChild<T*>(objectName);
    }

    ManualScheduler scheduler;
    QQmlEngine engine;
    std::unique_ptr<platform::xaml::AppWindow> window;
    std::vector<std::unique_ptr<QQuickItem>> items;
};

}  // namespace rewinda::testing
