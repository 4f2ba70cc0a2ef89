/*
 * Builds one animation for each end position on attaching; from then on a change of the flag stops
 * one and starts the other, as both drive the same x. While nothing is attached both are null, and
 * a change is only stored and signalled.
 */
#include "uikit/layout/TranslateXWhenIsViewBehavior.h"

#include <QQmlListReference>
#include <QQuickItem>

namespace rewinda::uikit {

void TranslateXWhenIsViewBehavior::SetIsViewProperty(bool value) {
    if (_isView != value) {
        _isView = value;
        emit isViewPropertyChanged();
        TriggerStoryboard();
    }
}

std::unique_ptr<QPropertyAnimation> TranslateXWhenIsViewBehavior::BuildAnimation(int x) const {
    auto* item = qobject_cast<QQuickItem*>(AssociatedObject());
    if (item == nullptr) {
        return nullptr;
    }
    QQmlListReference transforms(item, "transform");
    QObject* translate = transforms.count() > 0 ? transforms.at(0) : nullptr;
    if (translate == nullptr) {
        return nullptr;
    }
    // No start value is set, so each run begins at the current x and a reversal midway continues
    // from there without a jump.
    auto animation = std::make_unique<QPropertyAnimation>(translate, "x");
    animation->setEndValue(double(x));
    animation->setDuration(kDurationMs);
    animation->setEasingCurve(QEasingCurve::OutExpo);
    return animation;
}

void TranslateXWhenIsViewBehavior::OnAttached() {
    // The two offsets are read here; changing them later does not alter the animations already
    // built.
    _animIsView = BuildAnimation(_translateXIsView);
    _animNotView = BuildAnimation(_translateXNotIsView);
}

void TranslateXWhenIsViewBehavior::OnDetaching() {
    for (auto* animation : {_animIsView.get(), _animNotView.get()}) {
        if (animation != nullptr) {
            animation->stop();
        }
    }
    // This raw pointer refers to one of the two owned animations, so it is cleared before they are
    // destroyed.
    _running = nullptr;
    _animIsView.reset();
    _animNotView.reset();
}

void TranslateXWhenIsViewBehavior::TriggerStoryboard() {
    if (!_animIsView || !_animNotView) {
        return;
    }
    (_isView ? _animNotView : _animIsView)->stop();
    _running = (_isView ? _animIsView : _animNotView).get();
    _running->start();
}

}  // namespace rewinda::uikit
