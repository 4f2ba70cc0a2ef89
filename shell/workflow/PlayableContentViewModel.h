#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "shell/navigation/IPlayableContentViewModel.h"

namespace rewinda::shell {

// What the workflow hands to the navigation when every gate let the request through; the navigation
// map turns it into the player page's parameter.
class PlayableContentViewModel final : public QObject, public IPlayableContentViewModel {
    Q_OBJECT

public:
    // Fails with ArgumentNullException "content" when content is absent.
    PlayableContentViewModel(std::shared_ptr<QObject> content, bool playFromStart, QString analyticsMetadata,
                             bool isGuidanceRequired);

    std::shared_ptr<QObject> Content() const override { return _content; }
    bool PlayFromStart() const override { return _playFromStart; }
    QString AnalyticsMetadata() const override { return _analyticsMetadata; }
    bool IsGuidanceRequired() const override { return _isGuidanceRequired; }

private:
    std::shared_ptr<QObject> _content;
    bool _playFromStart;
    QString _analyticsMetadata;
    bool _isGuidanceRequired;
};

}  // namespace rewinda::shell
