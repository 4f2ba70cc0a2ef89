#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Inside a tile: sets the tile's width for the window's width band (home-page tiles are wider in the
// 640-1024 band), and again whenever the window is resized.
class TileSizeBehavior : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHomePage MEMBER _isHomePage NOTIFY isHomePageChanged)

public:
    explicit TileSizeBehavior(QObject* parent = nullptr) : Behavior(parent) {}

    void SetColumnSizing(double windowWidth);

signals:
    void isHomePageChanged();

protected:
    void OnAttached() override;

private:
    bool _isHomePage = false;
};

}  // namespace rewinda::uikit
