#include "data/gateway/ApigeeService.h"

#include "platform/di/Container.h"

namespace rewinda::data {

void ApigeeService::InjectMembers(platform::di::Container& container) {
    _jsonRequestMaker = container.Get<IVelmoraJsonRequestMaker>();
}

}  // namespace rewinda::data
