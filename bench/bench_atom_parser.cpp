// The Atom reader against a bare DOM parse of the same bytes: a feed of every fixture episode, seven
// times over (about 600 entries). Goal: the full parse into records stays within twice the DOM parse.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDomDocument>

#include <memory>

#include "CatalogueAtom.h"
#include "data/cms/feeds/UriEncoder.h"
#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/XmlDocument.h"

namespace {

using namespace rewinda;

constexpr int kCopies = 7;

class StillClock final : public data::IDateTimeService {
public:
    data::DateTime Now() const override { return ServerNow(); }
    data::DateTime UtcNow() const override { return ServerNow(); }
    data::DateTime ServerNow() const override {
        return data::DateTime(2026, 1, 1, 12, 0, 0, 0, data::DateTimeKind::Utc);
    }
    void UpdateServerTimeAsync(std::function<void()> completed) override { completed(); }
};

struct Fixture {
    QByteArray feed;
    int entries = 0;
};

const Fixture& LargeFeed() {
    static const Fixture fixture = [] {
        Fixture result;
        QString error;
        const auto catalogue = stub::Catalogue::Load(
            QStringLiteral(REWINDA_SOURCE_DIR "/stubservice/fixtures/catalogue"), &error);
        if (!catalogue) {
            qFatal("cannot load the fixture catalogue: %s", qPrintable(error));
        }
        const stub::CatalogueAtom atom(QStringLiteral("http://127.0.0.1:8765"), QStringLiteral("PROD"),
                                       QDateTime::currentDateTimeUtc());
        result.feed = atom.Feed(QStringLiteral("All episodes"), atom.Root() + QStringLiteral("all.atom"),
                                [&](QXmlStreamWriter& xml) {
                                    for (int copy = 0; copy < kCopies; ++copy) {
                                        for (const stub::Episode* episode : catalogue->Episodes()) {
                                            atom.WriteEpisodeEntry(xml, *episode);
                                            ++result.entries;
                                        }
                                    }
                                });
        return result;
    }();
    return fixture;
}

void BM_DomParse(benchmark::State& state) {
    const Fixture& fixture = LargeFeed();
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(fixture.feed, true));
    }
    state.SetItemsProcessed(state.iterations() * fixture.entries);
    state.SetBytesProcessed(state.iterations() * fixture.feed.size());
}
BENCHMARK(BM_DomParse)->Unit(benchmark::kMillisecond);

void BM_FeedIntoEpisodes(benchmark::State& state) {
    const Fixture& fixture = LargeFeed();
    const data::UriEncoder encoder;
    qsizetype read = 0;
    for (auto _ : state) {
        const data::XmlDocument document = data::XmlDocument::Parse(fixture.feed);
        const data::EpisodeList episodes = data::VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(
            document.documentElement(), encoder, false);
        read = episodes.size();
        benchmark::DoNotOptimize(episodes.data());
    }
    if (read != fixture.entries) {
        state.SkipWithError("not every entry became an episode");
    }
    state.SetItemsProcessed(state.iterations() * fixture.entries);
    state.SetBytesProcessed(state.iterations() * fixture.feed.size());
}
BENCHMARK(BM_FeedIntoEpisodes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    data::IoC::Register<data::IDateTimeService>(std::make_shared<StillClock>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
