// The Atom reader against its floors, on the same bytes in the same run: feeds of 100, 1,000 and
// 10,000 episode entries written by the stub's own feed writer from the fixture catalogue.
//   BM_DomParse      a bare namespace-aware QDomDocument parse (what the reader used to start with)
//   BM_StreamPass    a bare QXmlStreamReader pass that touches every name and text
//   BM_FullParse     the reader's whole path: compact tree, episodes, records handed to the UI thread
// Goals: the full parse costs no more than the bare DOM parse (counter x_dom <= 1.0) and its peak heap
// stays under four times the XML (counter heap_x < 4); heap_x of the DOM parse is shown beside it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "BenchFeeds.h"
#include "data/cms/feeds/UriEncoder.h"
#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/ReadContext.h"
#include "data/foundation/UiThreadHandOver.h"
#include "data/foundation/XmlDocument.h"
#include "support/FakeDateTimeService.h"

// Heap accounting: every allocation of the process passes these, so the peak of live bytes during one
// parse can be read afterwards. They forward to the C library's own allocator.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

// Counted only inside a measuring window, so that the timings pay nothing for it.
std::atomic<bool> gCounting{false};
std::atomic<long long> gLive{0};
std::atomic<long long> gPeak{0};

void Count(void* pointer) {
    if (pointer && gCounting.load(std::memory_order_relaxed)) {
        const long long live = gLive += static_cast<long long>(malloc_usable_size(pointer));
        long long peak = gPeak.load(std::memory_order_relaxed);
        while (live > peak && !gPeak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
        }
    }
}

void Uncount(void* pointer) {
    if (pointer && gCounting.load(std::memory_order_relaxed)) {
        gLive -= static_cast<long long>(malloc_usable_size(pointer));
    }
}

}  // namespace

extern "C" {
void* malloc(size_t size) {
    void* pointer = __libc_malloc(size);
    Count(pointer);
    return pointer;
}
void* calloc(size_t count, size_t size) {
    void* pointer = __libc_calloc(count, size);
    Count(pointer);
    return pointer;
}
void* realloc(void* pointer, size_t size) {
    Uncount(pointer);
    void* moved = __libc_realloc(pointer, size);
    Count(moved ? moved : (size == 0 ? nullptr : pointer));
    return moved;
}
void free(void* pointer) {
    Uncount(pointer);
    __libc_free(pointer);
}
void* memalign(size_t alignment, size_t size) {
    void* pointer = __libc_memalign(alignment, size);
    Count(pointer);
    return pointer;
}
void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    *out = memalign(alignment, size);
    return *out ? 0 : 12;  // ENOMEM
}
}

namespace {

using namespace rewinda;

struct Fixture {
    QByteArray feed;
    int entries = 0;
};

Fixture MakeFeed(int entries) {
    return {bench::EpisodeFeed(entries), entries};
}

const Fixture& Feed(int entries) {
    static std::map<int, Fixture> feeds;
    auto found = feeds.find(entries);
    if (found == feeds.end()) {
        found = feeds.emplace(entries, MakeFeed(entries)).first;
    }
    return found->second;
}

void DomParse(const QByteArray& bytes) {
    QDomDocument document;
    benchmark::DoNotOptimize(document.setContent(bytes, true));
}

void StreamPass(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    qsizetype touched = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                touched += reader.name().size() + reader.namespaceUri().size() + reader.attributes().size();
                break;
            case QXmlStreamReader::Characters:
                touched += reader.text().size();
                break;
            default:
                break;
        }
    }
    benchmark::DoNotOptimize(touched);
}

// One long-lived thread standing in for the request makers' worker, so that handing the records over
// to the UI thread costs what it costs there.
class Worker {
public:
    Worker() : _thread([this] { Loop(); }) {}
    ~Worker() {
        Run({});
        _thread.join();
    }
    // Runs `job` on the worker and waits for it; an empty job ends the worker.
    void Run(std::function<void()> job) {
        std::unique_lock lock(_mutex);
        _job = std::move(job);
        _pending = true;
        _wake.notify_all();
        _wake.wait(lock, [&] { return !_pending; });
    }

private:
    void Loop() {
        while (true) {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _pending; });
            const bool stop = !_job;
            if (_job) {
                _job();
            }
            _pending = false;
            _wake.notify_all();
            if (stop) {
                return;
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::function<void()> _job;
    bool _pending = false;
    std::thread _thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

// What the request maker's worker does with a feed reply for the episode providers.
qsizetype FullParseHere(const QByteArray& bytes, const data::ReadContext& context) {
    static const data::UriEncoder encoder;
    const data::ReadContext::Scope scope(context);
    const data::XmlDocument document = data::XmlDocument::Parse(bytes);
    const data::EpisodeList episodes =
        data::VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(document.documentElement(), encoder, false);
    data::ui_thread::HandOver(episodes);
    return episodes.size();
}

qsizetype FullParse(const QByteArray& bytes, const data::ReadContext& context) {
    qsizetype read = 0;
    TheWorker().Run([&] { read = FullParseHere(bytes, context); });
    return read;
}

// The fastest of a few runs, for the ratio beside the floor.
template <typename F>
double BestSeconds(F&& f) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

// Peak live heap during `f`, above what was live before, as a multiple of the XML's size.
template <typename F>
double PeakHeapTimes(qsizetype xmlBytes, F&& f) {
    gLive = 0;
    gPeak = 0;
    gCounting = true;
    f();
    gCounting = false;
    return static_cast<double>(gPeak.load()) / static_cast<double>(xmlBytes);
}

void Report(benchmark::State& state, const Fixture& fixture) {
    state.SetItemsProcessed(state.iterations() * fixture.entries);
    state.SetBytesProcessed(state.iterations() * fixture.feed.size());
}

void BM_DomParse(benchmark::State& state) {
    const Fixture& fixture = Feed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DomParse(fixture.feed);
    }
    Report(state, fixture);
    state.counters["heap_x"] = PeakHeapTimes(fixture.feed.size(), [&] { DomParse(fixture.feed); });
}

void BM_StreamPass(benchmark::State& state) {
    const Fixture& fixture = Feed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        StreamPass(fixture.feed);
    }
    Report(state, fixture);
}

void BM_FullParse(benchmark::State& state) {
    const Fixture& fixture = Feed(static_cast<int>(state.range(0)));
    const data::ReadContext context = data::ReadContext::Take();
    qsizetype read = 0;
    for (auto _ : state) {
        read = FullParse(fixture.feed, context);
    }
    if (read != fixture.entries) {
        state.SkipWithError("not every entry became an episode");
        return;
    }
    Report(state, fixture);
    const double full = BestSeconds([&] { FullParse(fixture.feed, context); });
    const double dom = BestSeconds([&] { DomParse(fixture.feed); });
    const double stream = BestSeconds([&] { StreamPass(fixture.feed); });
    state.counters["x_dom"] = full / dom;
    state.counters["x_stream"] = full / stream;
    state.counters["heap_x"] = PeakHeapTimes(fixture.feed.size(), [&] { FullParse(fixture.feed, context); });
    state.counters["tree_heap_x"] = PeakHeapTimes(fixture.feed.size(), [&] {
        TheWorker().Run([&] { benchmark::DoNotOptimize(data::XmlDocument::Parse(fixture.feed)); });
    });
    state.counters["xml_bytes_per_entry"] = static_cast<double>(fixture.feed.size()) / fixture.entries;
}

BENCHMARK(BM_DomParse)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamPass)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullParse)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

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
