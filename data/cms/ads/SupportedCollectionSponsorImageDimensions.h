#pragma once

namespace rewinda::data {

enum class SupportedCollectionSponsorImageDimensions {
    w156xh116 = 0,
    w100xh56 = 1,
    w76xh67 = 2,
    w200xh113 = 3,
};

}  // namespace rewinda::data
