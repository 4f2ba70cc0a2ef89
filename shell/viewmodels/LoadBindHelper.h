#pragma once

#include <QVariant>

#include <functional>
#include <optional>

#include "data/foundation/Exception.h"

namespace rewinda::shell {

// Holds the data of a binding until the page has loaded, so that the bind action runs once per
// BindToData and never before Loaded.
template <typename T>
class LoadBindHelper {
public:
    explicit LoadBindHelper(std::function<void(T)> bindAction) : _bindAction(std::move(bindAction)) {
        if (!_bindAction) {
            throw data::ArgumentNullException(QStringLiteral("bindAction"));
        }
    }

    // Data of another type fails with InvalidOperationException (an invalid cast).
    void BindToData(const QVariant& data) {
        if (data.metaType() != QMetaType::fromType<T>() && !data.canConvert<T>()) {
            throw data::InvalidOperationException(QStringLiteral("Specified cast is not valid."));
        }
        _data = data.value<T>();
        if (_loaded) {
            Run();
        }
    }
    void BindToData(T data) {
        _data = std::move(data);
        if (_loaded) {
            Run();
        }
    }

    void Loaded() {
        _loaded = true;
        if (_data) {
            Run();
        }
    }

    void ClearCachedState() {
        _data.reset();
        _loaded = false;
    }

private:
    void Run() {
        T data = std::move(*_data);
        _data.reset();
        _bindAction(std::move(data));
    }

    std::optional<T> _data;
    bool _loaded = false;
    std::function<void(T)> _bindAction;
};

}  // namespace rewinda::shell
