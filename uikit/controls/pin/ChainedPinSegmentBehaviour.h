#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Chains one-character password boxes: a filled box hands focus to `nextControl`; Backspace or Delete in an
// empty box hands it back to `previousControl`.
class ChainedPinSegmentBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* nextControl READ NextControl WRITE SetNextControl NOTIFY nextControlChanged)
    Q_PROPERTY(QQuickItem* previousControl READ PreviousControl WRITE SetPreviousControl NOTIFY
                   previousControlChanged)

public:
    explicit ChainedPinSegmentBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    QQuickItem* NextControl() const { return _next; }
    void SetNextControl(QQuickItem* control);
    QQuickItem* PreviousControl() const { return _previous; }
    void SetPreviousControl(QQuickItem* control);

signals:
    void nextControlChanged();
    void previousControlChanged();

protected:
    void OnAttached() override;
    void OnDetaching() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnPasswordChanged();

private:
    QString BoxText() const;

    QPointer<QQuickItem> _next;
    QPointer<QQuickItem> _previous;
    QPointer<QObject> _filtered;
};

}  // namespace rewinda::uikit
