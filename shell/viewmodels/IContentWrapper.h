#pragma once

#include <QObject>
#include <memory>

namespace rewinda::shell {

// A wrapper of one content record, read without knowing the record's type.
class IContentWrapper {
public:
    virtual ~IContentWrapper() = default;
    // The wrapped record as an object (the typed wrapper's WrappedValue).
    virtual std::shared_ptr<QObject> WrappedContent() const = 0;
};

}  // namespace rewinda::shell
