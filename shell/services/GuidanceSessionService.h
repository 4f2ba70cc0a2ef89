#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "platform/di/Inject.h"
#include "shell/services/GuidanceSessionContainer.h"
#include "shell/services/IGuidanceSessionListenerService.h"
#include "shell/services/IGuidanceSessionService.h"
#include "shell/services/IGuidanceSessionTimerService.h"
#include "shell/services/IJsonStorageService.h"

namespace rewinda::shell {

// The programmes accepted in the session, oldest first, at most 20, kept as JSON under
// "guidanceSession". The records are loaded, and the listener started, at the first question.
class GuidanceSessionService final : public IGuidanceSessionService {
public:
    static constexpr QStringView storageKey = u"guidanceSession";
    static constexpr int maxItems = 20;

    using Inject = platform::di::Deps<IGuidanceSessionTimerService, IGuidanceSessionListenerService,
                                      IJsonStorageService>;
    // Fails with ArgumentNullException naming the first absent argument.
    GuidanceSessionService(std::shared_ptr<IGuidanceSessionTimerService> guidanceSessionTimerService,
                           std::shared_ptr<IGuidanceSessionListenerService> guidanceSessionListenerService,
                           std::shared_ptr<IJsonStorageService> jsonStorageService);

    bool IsPreGuidanceRequired(const std::shared_ptr<const data::EpisodeModel>& episodeModel) override;
    void SaveEpisode(const std::shared_ptr<const data::EpisodeModel>& episodeModel) override;

    const QList<GuidanceSessionContainer>& SessionContainers() const { return _sessionContainers; }

private:
    void Initialize();
    void Store();

    QList<GuidanceSessionContainer> _sessionContainers;
    std::shared_ptr<IGuidanceSessionTimerService> _guidanceSessionTimerService;
    std::shared_ptr<IGuidanceSessionListenerService> _guidanceSessionListenerService;
    std::shared_ptr<IJsonStorageService> _jsonStorageService;
    bool _isInitialized = false;
};

}  // namespace rewinda::shell
