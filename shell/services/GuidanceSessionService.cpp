/*
 * Decides whether the guidance dialog is needed and records what the viewer accepted. Both public
 * calls load the stored records on first use, then ask the timer whether the session still runs.
 * Only SaveEpisode changes the list, and it writes changes back to storage.
 */
#include "shell/services/GuidanceSessionService.h"

#include <algorithm>

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

GuidanceSessionService::GuidanceSessionService(
    std::shared_ptr<IGuidanceSessionTimerService> guidanceSessionTimerService,
    std::shared_ptr<IGuidanceSessionListenerService> guidanceSessionListenerService,
    std::shared_ptr<IJsonStorageService> jsonStorageService)
    : _guidanceSessionTimerService(std::move(guidanceSessionTimerService)),
      _guidanceSessionListenerService(std::move(guidanceSessionListenerService)),
      _jsonStorageService(std::move(jsonStorageService)) {
    data::Ensure::NotNull(QStringLiteral("guidanceSessionTimerService"), _guidanceSessionTimerService);
    data::Ensure::NotNull(QStringLiteral("guidanceSessionListenerService"), _guidanceSessionListenerService);
    data::Ensure::NotNull(QStringLiteral("jsonStorageService"), _jsonStorageService);
}

void GuidanceSessionService::Initialize() {
    _isInitialized = true;
    _guidanceSessionListenerService->Initialize();
    // Nothing stored, or text that does not read as the records, starts an empty list.
    _sessionContainers = _jsonStorageService->Load<QList<GuidanceSessionContainer>>(storageKey.toString());
}

bool GuidanceSessionService::IsPreGuidanceRequired(
    const std::shared_ptr<const data::EpisodeModel>& episodeModel) {
    data::Ensure::NotNull(QStringLiteral("episodeModel"), episodeModel);
    if (!_isInitialized) {
        Initialize();
    }
    // Outside a session the records do not count, yet they stay in the list until the next
    // SaveEpisode clears them.
    if (!_guidanceSessionTimerService->IsActive()) {
        return true;
    }
    // An empty list gives true, so guidance is required when nothing has been accepted.
    return std::none_of(_sessionContainers.cbegin(), _sessionContainers.cend(),
                        [&](const GuidanceSessionContainer& c) { return c.IsAlreadySaved(episodeModel); });
}

void GuidanceSessionService::SaveEpisode(const std::shared_ptr<const data::EpisodeModel>& episodeModel) {
    data::Ensure::NotNull(QStringLiteral("episodeModel"), episodeModel);
    if (!_isInitialized) {
        Initialize();
    }
    if (!_guidanceSessionTimerService->IsActive()) {
        // Must happen before Start below makes the timer active again, or acceptances from the
        // ended session would count in the new one.
        _sessionContainers.clear();
        Store();
    }
    // An episode with rating 0 and blank guidance text has nothing to accept, so it neither adds a
    // record nor restarts the timer. Rating 0 with a text is recorded.
    if (episodeModel->AgeRating() == 0 && episodeModel->Guidance().trimmed().isEmpty()) {
        return;
    }
    const auto same =
        std::find_if(_sessionContainers.begin(), _sessionContainers.end(),
                     [&](const GuidanceSessionContainer& c) { return c.IsSameBrand(episodeModel); });
    if (same != _sessionContainers.end()) {
        // Updated in place, so the record keeps its position and its turn to be dropped.
        same->Update(episodeModel);
    } else {
        _sessionContainers.append(GuidanceSessionContainer(episodeModel));
    }
    if (_sessionContainers.size() > maxItems) {
        // Drops from the front, the oldest end: with 21 records, 21 - 20 = 1 is removed.
        _sessionContainers.remove(0, _sessionContainers.size() - maxItems);
    }
    Store();
    _guidanceSessionTimerService->Start();
}

void GuidanceSessionService::Store() {
    _jsonStorageService->Save(storageKey.toString(), _sessionContainers);
}

}  // namespace rewinda::shell
