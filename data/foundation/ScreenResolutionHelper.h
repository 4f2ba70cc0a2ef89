#pragma once

namespace rewinda::data {

class ScreenResolutionHelper {
public:
    // True when height x 4/3 is within 1% of width; false for a zero width.
    static bool IsAspectRatioFourByThree(double height, double width);
};

}  // namespace rewinda::data
