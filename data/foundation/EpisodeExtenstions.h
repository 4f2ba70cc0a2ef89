#pragma once

#include <QtGlobal>
#include <memory>

namespace rewinda::data {

class EpisodeModel;

// Questions about an episode that several pages ask.
class EpisodeExtenstions {
public:
    // True for no episode and for an episode without an asset-information address: it cannot be played.
    static bool IsUnavailable(const std::shared_ptr<const EpisodeModel>& episode);

    // The gateway's resume position in whole seconds; 0 when there is none or it is not a whole number.
    static qint32 ResumeInSeconds(const std::shared_ptr<const EpisodeModel>& episode);
};

}  // namespace rewinda::data
