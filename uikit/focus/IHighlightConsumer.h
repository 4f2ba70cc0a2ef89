#pragma once

namespace rewinda::uikit {

// Told each time the highlight of the anchor it registered with is re-evaluated.
class IHighlightConsumer {
public:
    virtual ~IHighlightConsumer() = default;
    virtual void HighlightChanged(bool isHighlighted) = 0;
};

}  // namespace rewinda::uikit
