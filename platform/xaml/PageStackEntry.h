#pragma once

#include <QString>
#include <QVariant>

namespace rewinda::platform::xaml {

// One page of a frame's history.
struct PageStackEntry {
    QString SourcePageType;
    QVariant Parameter;

    bool operator==(const PageStackEntry& other) const {
        return SourcePageType == other.SourcePageType && Parameter == other.Parameter;
    }
};

}  // namespace rewinda::platform::xaml
