/*
 * Declares an interface of four text requests that return nothing and take a single
 * StringResultCallback, with no separate error callback in their signatures.
 */
#pragma once

#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

class IQzTextProvider {
public:
    virtual ~IQzTextProvider() = default;

    virtual void GetTandCText(StringResultCallback callback) = 0;
    virtual void GetPrivacyPolicyText(StringResultCallback callback) = 0;
    virtual void GetFaqText(StringResultCallback callback) = 0;
    virtual void GetParentalControlsText(StringResultCallback callback) = 0;
};

}  // namespace rewinda::data
