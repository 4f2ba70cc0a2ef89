#pragma once

#include <memory>

#include "data/foundation/net/IVelmoraJsonRequestMaker.h"

namespace rewinda::platform::di {
class Container;
}

namespace rewinda::data {

// Base of every gateway client: its JSON request maker, filled by the container after construction.
class ApigeeService {
public:
    virtual ~ApigeeService() = default;

    std::shared_ptr<IVelmoraJsonRequestMaker> JsonRequestMaker() const { return _jsonRequestMaker; }
    void SetJsonRequestMaker(std::shared_ptr<IVelmoraJsonRequestMaker> value) {
        _jsonRequestMaker = std::move(value);
    }

    void InjectMembers(platform::di::Container& container);

private:
    std::shared_ptr<IVelmoraJsonRequestMaker> _jsonRequestMaker;
};

}  // namespace rewinda::data
