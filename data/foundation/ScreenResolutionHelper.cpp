/*
 * Takes height * 4/3 over width: 768 by 1024 gives 1 and passes, 1080 by 1920 gives 0.75.
 */
#include "data/foundation/ScreenResolutionHelper.h"

namespace rewinda::data {

bool ScreenResolutionHelper::IsAspectRatioFourByThree(double height, double width) {
    if (width == 0) {
        return false;
    }
    const double ratio = (height * 4 / 3) / width;
    return ratio >= 0.99 && ratio <= 1.01;
}

}  // namespace rewinda::data
