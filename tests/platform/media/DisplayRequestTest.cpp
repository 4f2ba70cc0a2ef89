/*
 * Checks that display requests are counted, so two requests need two releases.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/media/DisplayRequest.h"

namespace rewinda::platform::media {
namespace {

TEST(DisplayRequestTest, RequestsCountAndAReleaseWithoutOneFails) {
    DisplayRequest request;
    EXPECT_THROW(request.RequestRelease(), std::logic_error);
    // The refused release above must not have lowered the count, or the totals below would be one
    // short.
    request.RequestActive();
    request.RequestActive();
    request.RequestRelease();
    EXPECT_EQ(request.ActiveRequests(), 1);
    request.RequestRelease();
    EXPECT_EQ(request.ActiveRequests(), 0);
    EXPECT_FALSE(request.IsInhibiting());
    EXPECT_THROW(request.RequestRelease(), std::logic_error);
}

}  // namespace
}  // namespace rewinda::platform::media
