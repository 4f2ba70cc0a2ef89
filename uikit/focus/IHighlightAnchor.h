#pragma once

#include <memory>

#include "DisposeWrapper.h"
#include "IHighlightConsumer.h"

namespace rewinda::uikit {

using HighlightRegistration = std::shared_ptr<DisposeWrapper<IHighlightConsumer>>;

// An element whose highlight inner elements follow (see ParentHighlight).
class IHighlightAnchor {
public:
    virtual ~IHighlightAnchor() = default;
    // The consumer (a QObject) is held weakly; disposing the registration removes it.
    virtual HighlightRegistration RegisterHighlightChangedCallback(IHighlightConsumer* consumer) = 0;
    virtual bool IsHighlighted() const = 0;
    virtual bool IsFocused() const = 0;
};

}  // namespace rewinda::uikit
