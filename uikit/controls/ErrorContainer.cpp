/*
 * Stores each error flag and signals only when its value really changes, so bindings are not
 * evaluated again for a repeated value. Setting one flag leaves the other two alone.
 */
#include "uikit/controls/ErrorContainer.h"

namespace rewinda::uikit {

void ErrorContainer::SetIsServiceError(bool value) {
    if (value != _isServiceError) {
        _isServiceError = value;
        emit isServiceErrorChanged();
    }
}

void ErrorContainer::SetIsConnectionError(bool value) {
    if (value != _isConnectionError) {
        _isConnectionError = value;
        emit isConnectionErrorChanged();
    }
}

void ErrorContainer::SetIsAtoZError(bool value) {
    if (value != _isAtoZError) {
        _isAtoZError = value;
        emit isAtoZErrorChanged();
    }
}

}  // namespace rewinda::uikit
