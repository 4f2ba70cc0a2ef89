#pragma once

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::testing {

// A state trigger the test switches by hand; `startActive` reports once while the layout loads.
class TestTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    Q_PROPERTY(bool startActive READ IsActive WRITE Report)

public:
    using StateTriggerBase::StateTriggerBase;
    void Report(bool active) { SetActive(active); }
};

}  // namespace rewinda::testing
