// How long the UI thread is busy at a stretch while one 1,000-entry feed reply from the real stub (its
// fixtures with one programme of 1,000 episodes added) is
// fetched, read into episodes and delivered: the longest single piece of work the UI thread runs for it
// (every completion and callback reaches the UI thread through the dispatcher), the release of what
// the callback was given included (counter ui_longest_ms; goal: under 8 ms).
//   BM_FeedReplyThroughTheWorker   the catalogue provider's path: parse and read on the reply worker
//   BM_FeedReadInTheUiCallback     the same reply read inside the UI-thread callback, for comparison
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/feeds/UriEncoder.h"
#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/cms/providers/CmsVelmoraEpisodeDataProvider.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/net/VelmoraNetworkRequestMaker.h"
#include "platform/mvvm/Messenger.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Dispatcher.h"
#include "support/FakeDateTimeService.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"

namespace {

using namespace rewinda;

// The application's dispatcher, timing each piece of work it runs on the UI thread, the release of
// what the work held included (a reply's records go with it), while a measurement is on.
class TimedDispatcher final : public platform::system::Dispatcher {
public:
    void Post(std::function<void()> work) override {
        _ui.Post([work = std::move(work)]() mutable {
            QElapsedTimer timer;
            timer.start();
            work();
            work = nullptr;
            if (measuring) {
                longestNs = std::max(longestNs, timer.nsecsElapsed());
            }
        });
    }
    bool HasThreadAccess() const override { return _ui.HasThreadAccess(); }

    static inline bool measuring = false;
    static inline qint64 longestNs = 0;

private:
    platform::system::QtDispatcher _ui;
};

constexpr int kEntries = 1000;
// The episode feed of a programme added to the fixtures with 1,000 episodes.
const QString kBrand = QStringLiteral("a-thousand-episodes");
const QString kPath = QStringLiteral("/pmlsd/") + kBrand + QStringLiteral("/rewinda.atom");

// The stub's fixtures, copied, with one more programme: the first one's, under a new name, with 1,000
// copies of its first episode under new programme ids.
QString LargeFixtures(const QTemporaryDir& dir) {
    const QString source = QStringLiteral(REWINDA_SOURCE_DIR "/stubservice/fixtures");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = dir.filePath(QDir(source).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
    QFile brandsFile(dir.filePath(QStringLiteral("catalogue/brands.json")));
    if (!brandsFile.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the copied brands");
    }
    QJsonArray brands = QJsonDocument::fromJson(brandsFile.readAll()).array();
    brandsFile.close();
    QJsonObject brand = brands[0].toObject();
    const QJsonObject first = brand[u"series"].toArray()[0].toObject()[u"episodes"].toArray()[0].toObject();
    QJsonArray episodes;
    for (int i = 0; i < kEntries; ++i) {
        QJsonObject episode = first;
        episode[u"programmeId"] = QStringLiteral("9/9001/%1").arg(i, 4, 10, QLatin1Char('0'));
        episode[u"episodeNumber"] = i + 1;
        episodes.append(episode);
    }
    brand[u"webSafeTitle"] = kBrand;
    brand[u"title"] = QStringLiteral("A Thousand Episodes");
    brand[u"series"] = QJsonArray{QJsonObject{{QStringLiteral("number"), 1},
                                              {QStringLiteral("title"), QStringLiteral("Series 1")},
                                              {QStringLiteral("episodes"), episodes}}};
    brands.append(brand);
    if (!brandsFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qFatal("cannot write the copied brands");
    }
    brandsFile.write(QJsonDocument(brands).toJson());
    return dir.path();
}

struct Rig {
    QTemporaryDir fixtures;
    testing::StubService stub{testing::StubService::Options{LargeFixtures(fixtures), {}, {}}};
    std::shared_ptr<TimedDispatcher> dispatcher = std::make_shared<TimedDispatcher>();
    std::shared_ptr<platform::net::HttpClient> http = std::make_shared<platform::net::HttpClient>(dispatcher);
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    std::shared_ptr<data::VelmoraNetworkRequestMaker> maker =
        std::make_shared<data::VelmoraNetworkRequestMaker>(http, dispatcher, messenger);
    std::shared_ptr<data::UriEncoder> encoder = std::make_shared<data::UriEncoder>();

    Rig() {
        QString error;
        if (!stub.Start(&error)) {
            qFatal("cannot start the stub: %s", qPrintable(error));
        }
        data::IoC::Register<platform::mvvm::Messenger>(messenger);
        // The catalogue service key of the stub deployment, which the stub asks for.
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                testing::StubDeploymentJson(stub.BaseUrl()), QStringLiteral("stub.json"))));
        data::VelmoraCmsSettings::ConfigureForEnvironment(data::QzEnvironment::PROD);
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// Runs the event loop until `done`, timing the UI thread's events; the longest in milliseconds.
template <typename Start>
double LongestEventMs(Start start, const bool& done) {
    TimedDispatcher::longestNs = 0;
    TimedDispatcher::measuring = true;
    start();
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // What the callback's work held is released right after it, within the timed work.
    QCoreApplication::processEvents();
    TimedDispatcher::measuring = false;
    return static_cast<double>(TimedDispatcher::longestNs) / 1e6;
}

template <typename Start>
void Measure(benchmark::State& state, Start startOne) {
    double worst = 0;
    double sum = 0;
    for (auto _ : state) {
        bool done = false;
        qsizetype episodes = 0;
        const double longest = LongestEventMs([&] { startOne(done, episodes); }, done);
        if (episodes != kEntries) {
            state.SkipWithError("the feed did not become 1,000 episodes");
            return;
        }
        worst = std::max(worst, longest);
        sum += longest;
    }
    state.counters["ui_longest_ms"] = worst;
    state.counters["ui_longest_mean_ms"] = sum / static_cast<double>(state.iterations());
}

void BM_FeedReplyThroughTheWorker(benchmark::State& state) {
    Rig& rig = TheRig();
    data::CmsVelmoraEpisodeDataProvider provider(rig.maker, rig.encoder);
    Measure(state, [&](bool& done, qsizetype& episodes) {
        provider.GetBrandAndAllEpisodesFromRewindaFeed(
            rig.stub.Url(kPath),
            [&](const std::shared_ptr<data::BrandModel>&, const data::EpisodeList& list) {
                episodes = list.size();
                done = true;
            });
    });
}

void BM_FeedReadInTheUiCallback(benchmark::State& state) {
    Rig& rig = TheRig();
    Measure(state, [&](bool& done, qsizetype& episodes) {
        rig.maker->FetchXmlUrl(
            rig.stub.Url(kPath),
            [&](const data::XmlDocument& document) {
                episodes = data::VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(
                               document.documentElement(), *rig.encoder, false)
                               .size();
                done = true;
            },
            true, data::VelmoraCmsSettings::VelmoraServiceKey());
    });
}

BENCHMARK(BM_FeedReplyThroughTheWorker)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeedReadInTheUiCallback)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // A clock that stands still, so every run reads the same times.
    data::IoC::Register<data::IDateTimeService>(std::make_shared<testing::FakeDateTimeService>(
        data::DateTime(2026, 1, 1, 12, 0, 0, 0, data::DateTimeKind::Utc)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
