#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QPropertyAnimation>
#include <memory>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Slides its element sideways (the x of the element's first transform, a Translate) to translateXIsView
// when isViewProperty becomes true and to translateXNotIsView when it becomes false, in 0.3 s with an
// exponential ease-out.
class TranslateXWhenIsViewBehavior : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isViewProperty READ IsViewProperty WRITE SetIsViewProperty NOTIFY isViewPropertyChanged)
    Q_PROPERTY(int translateXIsView MEMBER _translateXIsView NOTIFY settingsChanged)
    Q_PROPERTY(int translateXNotIsView MEMBER _translateXNotIsView NOTIFY settingsChanged)

public:
    static constexpr int kDurationMs = 300;

    explicit TranslateXWhenIsViewBehavior(QObject* parent = nullptr) : Behavior(parent) {}

    bool IsViewProperty() const { return _isView; }
    void SetIsViewProperty(bool value);
    // The animation that ran last (tests read where it goes).
    const QPropertyAnimation* Running() const { return _running; }

signals:
    void isViewPropertyChanged();
    void settingsChanged();

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    std::unique_ptr<QPropertyAnimation> BuildAnimation(int x) const;
    void TriggerStoryboard();

    bool _isView = false;
    int _translateXIsView = 0;
    int _translateXNotIsView = 12;
    std::unique_ptr<QPropertyAnimation> _animIsView;
    std::unique_ptr<QPropertyAnimation> _animNotView;
    QPropertyAnimation* _running = nullptr;
};

}  // namespace rewinda::uikit
