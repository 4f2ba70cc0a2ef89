/*
 * Declares three error flags as bindable properties with a getter, a setter and a change signal
 * each. The flags are independent: nothing here makes them exclusive, so more than one can be true
 * at the same time.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace rewinda::uikit {

// Which of the three error presentations its template (ErrorContainer.qml) shows; no behaviour of its own.
class ErrorContainer : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ErrorContainerBase)
    Q_PROPERTY(bool isServiceError READ IsServiceError WRITE SetIsServiceError NOTIFY isServiceErrorChanged)
    Q_PROPERTY(bool isConnectionError READ IsConnectionError WRITE SetIsConnectionError NOTIFY
                   isConnectionErrorChanged)
    Q_PROPERTY(bool isAtoZError READ IsAtoZError WRITE SetIsAtoZError NOTIFY isAtoZErrorChanged)

public:
    explicit ErrorContainer(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    bool IsServiceError() const { return _isServiceError; }
    void SetIsServiceError(bool value);
    bool IsConnectionError() const { return _isConnectionError; }
    void SetIsConnectionError(bool value);
    bool IsAtoZError() const { return _isAtoZError; }
    void SetIsAtoZError(bool value);

signals:
    // QML bindings on the properties refresh through these signals, so code that changes a field
    // has to emit the matching one.
    void isServiceErrorChanged();
    void isConnectionErrorChanged();
    void isAtoZErrorChanged();

private:
    // All flags start false, so a new container reports no error.
    bool _isServiceError = false;
    bool _isConnectionError = false;
    bool _isAtoZError = false;
};

}  // namespace rewinda::uikit
