#pragma once

#include <QObject>
#include <memory>

#include "platform/mvvm/ObservableObject.h"
#include "shell/viewmodels/IContentWrapper.h"

namespace rewinda::shell {

// The QML face of ContentWrapper: the wrapped record as `wrappedValue`.
class ContentWrapperBase : public platform::mvvm::ObservableObject, public IContentWrapper {
    Q_OBJECT
    Q_PROPERTY(QObject* wrappedValue READ WrappedValueObject NOTIFY wrappedValueChanged)

public:
    using ObservableObject::ObservableObject;

    QObject* WrappedValueObject() const { return WrappedContent().get(); }

signals:
    void wrappedValueChanged();
};

// An observable box around one record of type T.
template <typename T>
class ContentWrapper : public ContentWrapperBase {
public:
    using ContentWrapperBase::ContentWrapperBase;

    const std::shared_ptr<T>& WrappedValue() const { return _wrappedValue; }
    // Stores the value and raises "WrappedValue", also when it is the same.
    void SetWrappedValue(std::shared_ptr<T> value) { Set(_wrappedValue, std::move(value), u"WrappedValue"); }

    std::shared_ptr<QObject> WrappedContent() const override { return _wrappedValue; }

private:
    std::shared_ptr<T> _wrappedValue;
};

}  // namespace rewinda::shell
