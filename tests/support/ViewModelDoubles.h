/*
 * Lets a view model test run without the real shell: hand-driven services go into the IoC
 * container, and a view model notes which of its hooks were called. Constructing
 * CoreViewModelServices clears the container and registers the dispatcher, image factory and
 * connection, so it has to exist before a view model that looks them up. A test then steers the
 * doubles through their public fields and compares the list from Take() with the order it expects.
 */
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "data/foundation/IoC.h"
#include "platform/mvvm/Messenger.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/serialization/RecordTypeRegistry.h"
#include "shell/services/BitmapImageWrapperFactory.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/services/IInternetConnectionService.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "support/ManualScheduler.h"

namespace rewinda::testing {

// Work handed to the UI thread waits until the test runs it, so a test sees what happens off it.
class QueuedDispatcherHelper final : public shell::IDispatcherHelperService {
public:
    void CheckBeginInvokeOnUI(std::function<void()> action) override {
        // Setting the flag affects later calls only; work already queued stays there until RunAll.
        if (immediate) {
            action();
        } else {
            queued.push_back(std::move(action));
        }
    }
    void RunAll() {
        while (!queued.empty()) {
            // Each action leaves the queue before it runs, because it may queue more and so
            // reallocate the vector. With A and B waiting, an A that queues C gives A, B, C in one
            // call; an action that keeps requeuing itself would never let the loop end.
            auto next = std::move(queued.front());
            queued.erase(queued.begin());
            next();
        }
    }
    bool immediate = false;
    std::vector<std::function<void()>> queued;
};

class FakeConnection final : public shell::IInternetConnectionService {
public:
    bool HasNoInternetConnection() const override { return offline; }
    bool IsCurrentNetworkConnectionChargeable() const override { return false; }
    shell::ConnectionType GetConnectionType() const override { return shell::ConnectionType::Lan; }
    // Changes only the first answer: the connection type stays Lan and not chargeable even when
    // this is true.
    bool offline = false;
};

class FakeImageFactory final : public shell::IBitmapImageWrapperFactory {
public:
    std::shared_ptr<shell::IBitmapImageWrapper> CreateBitmapImageWrapper(const QUrl& uri) override {
        requested.append(uri.toString());
        // The test keeps the very image handed to the wrapper, so it can act on it afterwards.
        // Default wrappers touch neither this nor the request list.
        last = std::make_shared<shell::BitmapImage>(uri);
        return std::make_shared<shell::BitmapImageWrapper>(last);
    }
    std::shared_ptr<shell::IBitmapImageWrapper> CreateDefaultBitmapImageWrapper() override {
        return std::make_shared<shell::BitmapImageWrapper>();
    }
    QStringList requested;
    std::shared_ptr<shell::BitmapImage> last;
};

// Writes down the hooks the base calls, in order.
class RecordingViewModel : public shell::CoreViewModel {
public:
    using CoreViewModel::BindToData;
    using CoreViewModel::CoreViewModel;
    using CoreViewModel::RebindFromCachedState;

    // A record reads as its type name, nothing as "none".
    static QString Describe(const QVariant& data) {
        if (auto object = shell::NavigationParameter::ToObject(data)) {
            return shell::RecordTypeRegistry::ShortName(object->metaObject());
        }
        return data.isValid() ? data.toString() : QStringLiteral("none");
    }

    // Recorded without calling the base, unlike Clear and Rebind, which note themselves first so
    // that any hook the base triggers lands after them.
    void BindToData(const QVariant& data) override { calls.append(QStringLiteral("Bind ") + Describe(data)); }
    void ClearCachedState() override {
        calls.append(QStringLiteral("Clear"));
        CoreViewModel::ClearCachedState();
    }
    void RebindFromCachedState(const QVariant& data, shell::NavigationMode mode) override {
        calls.append(QStringLiteral("Rebind %1 %2").arg(Describe(data)).arg(int(mode)));
        CoreViewModel::RebindFromCachedState(data, mode);
    }
    void ReadFromPersistentCache(const shell::ObjectDictionaryPtr& cache) override {
        // Only the entry under "k" is noted, so a test has to store its value under that key to
        // see it here.
        calls.append(QStringLiteral("Read ") + cache->value(QStringLiteral("k")).toString());
    }
    void WriteToPersistentCache(const shell::ObjectDictionaryPtr& cache) override {
        calls.append(QStringLiteral("Write"));
        for (auto it = toWrite.cbegin(); it != toWrite.cend(); ++it) {
            cache->insert(it.key(), it.value());
        }
    }
    void OnLoaded() override { calls.append(QStringLiteral("Loaded")); }
    void OnUnloaded() override { calls.append(QStringLiteral("Unloaded")); }
    void OnNavigationActionChanged() override {
        calls.append(NavigateTo() ? QStringLiteral("NavigateTo set") : QStringLiteral("NavigateTo none"));
    }

    // Empties the list as it returns it, so the next call reports only the hooks since this one.
    QStringList Take() { return std::exchange(calls, {}); }

    QStringList calls;
    QVariantMap toWrite;
};

// The container entries every CoreViewModel reads.
struct CoreViewModelServices {
    CoreViewModelServices() {
        data::IoC::Clear();
        // Members are initialised before this body runs, so the doubles already exist here. UI
        // work runs at once unless a test sets this back to false.
        dispatcher->immediate = true;
        data::IoC::Register<shell::IDispatcherHelperService>(dispatcher);
        data::IoC::Register<shell::IBitmapImageWrapperFactory>(images);
        data::IoC::Register<shell::IInternetConnectionService>(connection);
    }
    // Empties the whole container, so two of these must not overlap in lifetime.
    ~CoreViewModelServices() { data::IoC::Clear(); }

    std::shared_ptr<QueuedDispatcherHelper> dispatcher = std::make_shared<QueuedDispatcherHelper>();
    std::shared_ptr<FakeImageFactory> images = std::make_shared<FakeImageFactory>();
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    // Neither this nor the scheduler is registered; a test passes them on itself.
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
};

}  // namespace rewinda::testing
