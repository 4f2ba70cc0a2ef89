#include "uikit/triggers/ResponsiveDesignTrigger.h"

#include "platform/xaml/Lifecycle.h"

namespace rewinda::uikit {

void ResponsiveDesignTrigger::SetResponsiveDesignElement(QQuickItem* element) {
    if (_element != element) {
        _element = element;
        Watch();
        emit elementsChanged();
    }
}

void ResponsiveDesignTrigger::SetThresholdSourceElement(QQuickItem* element) {
    if (_threshold != element) {
        _threshold = element;
        Watch();
        emit elementsChanged();
    }
}

void ResponsiveDesignTrigger::SetDimension(ResponsiveDimension value) {
    if (_dimension != value) {
        _dimension = value;
        emit elementsChanged();
    }
}

void ResponsiveDesignTrigger::SetThresholdDirection(ResponsiveDirection value) {
    if (_direction != value) {
        _direction = value;
        emit elementsChanged();
    }
}

// The platform re-lays the element out whenever either size changes: those are the moments to compare.
void ResponsiveDesignTrigger::Watch() {
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
    _connections.clear();
    if (_element) {
        _connections << connect(platform::xaml::Lifecycle::For(_element), &platform::xaml::Lifecycle::loaded,
                                this, &ResponsiveDesignTrigger::Evaluate);
    }
    for (QQuickItem* item : {_element.data(), _threshold.data()}) {
        if (item != nullptr) {
            _connections << connect(item, &QQuickItem::widthChanged, this,
                                    &ResponsiveDesignTrigger::Evaluate);
            _connections << connect(item, &QQuickItem::heightChanged, this,
                                    &ResponsiveDesignTrigger::Evaluate);
        }
    }
}

double ResponsiveDesignTrigger::Measure(const QQuickItem* item) const {
    if (item == nullptr) {
        return 0;
    }
    return _dimension == ResponsiveDimension::Width ? item->width() : item->height();
}

void ResponsiveDesignTrigger::Evaluate() {
    if (!_element) {
        return;
    }
    const double e = Measure(_element);
    const double t = Measure(_threshold);
    SetActive(_direction == ResponsiveDirection::Above ? e > t : e <= t);
}

}  // namespace rewinda::uikit
