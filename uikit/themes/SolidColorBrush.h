#pragma once

#include <QColor>

namespace rewinda::uikit {

// One colour to paint with. Themes hand out shared brushes, so the same channel gets the same object.
struct SolidColorBrush {
    QColor Color;
};

}  // namespace rewinda::uikit
