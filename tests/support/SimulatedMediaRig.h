#pragma once

#include <QUrl>

#include <memory>

#include "platform/media/MediaPlayer.h"
#include "platform/media/SimulatedMediaEngine.h"
#include "support/FakeHttpTransport.h"
#include "support/ManualScheduler.h"

namespace rewinda::testing {

// Virtual time, a script of simulated sources and a scripted ad server: what a player test needs to build
// media players on the simulated engine. Ad requests complete when the scheduler runs posted work.
struct SimulatedMediaRig {
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<platform::media::SimulatedMediaCatalogue> media =
        std::make_shared<platform::media::SimulatedMediaCatalogue>();
    std::shared_ptr<FakeHttpTransport> http = std::make_shared<FakeHttpTransport>(scheduler);

    platform::media::MediaEngineFactory EngineFactory() const {
        return [scheduler = scheduler, media = media]() -> std::unique_ptr<platform::media::IMediaEngine> {
            return std::make_unique<platform::media::SimulatedMediaEngine>(scheduler, media);
        };
    }

    std::unique_ptr<platform::media::MediaPlayer> MakePlayer() const {
        return std::make_unique<platform::media::MediaPlayer>(EngineFactory()(), EngineFactory());
    }

    void AddMedia(const QString& url, platform::media::Milliseconds duration) {
        platform::media::SimulatedMedia item;
        item.duration = duration;
        media->Add(QUrl(url), item);
    }
};

}  // namespace rewinda::testing
