#pragma once

#include <stdexcept>
#include <string>

namespace rewinda::platform::di {

// Thrown when a request cannot be served: no binding, more than one, a type that cannot be created, or a
// dependency cycle.
class ResolutionError : public std::runtime_error {
public:
    explicit ResolutionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rewinda::platform::di
