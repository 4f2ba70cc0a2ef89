#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace rewinda::shell {

// What the navigation map reads of a request to show the player: the content (an episode, or a brand,
// which the map does not send to the player) and how to play it.
class IPlayableContentViewModel {
public:
    virtual ~IPlayableContentViewModel() = default;
    virtual std::shared_ptr<QObject> Content() const = 0;
    virtual bool PlayFromStart() const = 0;
    virtual QString AnalyticsMetadata() const = 0;
    virtual bool IsGuidanceRequired() const = 0;
};

}  // namespace rewinda::shell
