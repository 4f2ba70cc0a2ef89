// Time from Play to the first video frame of the stub's HLS programme: our media player over Qt
// Multimedia beside ffmpeg decoding the first frame of the same stream on the same machine (the floor:
// one process, no player, no rendering). Goal: the player within 1.5x of ffmpeg. The player's counter
// "moving_ms" is when the position first advanced (the backend buffers before it plays on).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QVideoSink>

#include <chrono>
#include <memory>

#include "platform/media/MediaPlayer.h"
#include "platform/media/QtMediaEngine.h"
#include "support/StubService.h"

namespace {

using namespace rewinda;

// The suite's stub; null when it cannot start (no stub binary, no generated media).
testing::StubService* Stub() {
    // The lambda runs on the first call only, and its result is kept even when it is null, so a
    // failed start is not tried again for the second benchmark. A started service is never deleted
    // here and serves both benchmarks.
    static testing::StubService* stub = [] {
        auto* service = new testing::StubService();
        QString error;
        // The media check comes first, so without the playlist no service is started at all.
        if (!QFile::exists(testing::StubService::DefaultMediaDir() +
                           QStringLiteral("/programmes/prog-02m/master.m3u8")) ||
            !service->Start(&error)) {
            delete service;
            return static_cast<testing::StubService*>(nullptr);
        }
        return service;
    }();
    return stub;
}

// Needs a non-null Stub(), which both benchmarks check before their loops. Sharing one address
// keeps the two figures about the same stream.
QUrl Programme() {
    return Stub()->Url(QStringLiteral("/media/programmes/prog-02m/master.m3u8"));
}

void BM_PlayerFirstFrame(benchmark::State& state) {
    if (!Stub()) {
        state.SkipWithError("the stub or its media is missing: run ./dev build");
        return;
    }
    double movingMs = 0;
    int runs = 0;
    for (auto _ : state) {
        // Declared before the player, so it is destroyed after it and the player never holds a
        // sink that is gone.
        QVideoSink sink;
        platform::media::MediaPlayer player(std::make_unique<platform::media::QtMediaEngine>(), {});
        player.SetVideoSink(&sink);
        QEventLoop loop;
        bool shown = false;
        QObject::connect(&player, &platform::media::MediaPlayer::firstFrameShown, &loop, [&] {
            shown = true;
            loop.quit();
        });
        // A failure ends the wait at once with `shown` still false, so it is reported as an error
        // without sitting out the 30 s.
        QObject::connect(&player, &platform::media::MediaPlayer::mediaFailed, &loop, &QEventLoop::quit);
        // With the loop as context, a timeout still pending when the iteration ends is dropped
        // along with the loop.
        QTimer::singleShot(std::chrono::seconds(30), &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        player.SetSource(Programme());
        loop.exec();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!shown) {
            state.SkipWithError("no video frame within 30 s");
            return;
        }
        // Only the time to the first frame counts as the iteration; the wait for movement below
        // goes into the counter alone.
        state.SetIterationTime(seconds);
        QEventLoop moving;
        QObject::connect(&player, &platform::media::MediaPlayer::positionChanged, &moving, [&](qint64 ms) {
            // A report of position 0 does not count as movement.
            if (ms > 0) {
                moving.quit();
            }
        });
        QTimer::singleShot(std::chrono::seconds(30), &moving, &QEventLoop::quit);
        moving.exec();
        // The timer was not restarted, so this also counts from SetSource: a frame at 400 ms and
        // movement at 900 ms give an iteration of 0.4 s and add 900 here.
        movingMs += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    if (runs > 0) {
        state.counters["moving_ms"] = movingMs / runs;
    }
}
BENCHMARK(BM_PlayerFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FfmpegFirstFrame(benchmark::State& state) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || !Stub()) {
        state.SkipWithError("ffmpeg, the stub or its media is missing");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        QElapsedTimer timer;
        // Started before the process, so launching ffmpeg and its exit are part of the floor.
        timer.start();
        // Takes the first video stream only, stops after one frame and discards the output.
        process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                               QStringLiteral("-i"), Programme().toString(), QStringLiteral("-map"),
                               QStringLiteral("0:v:0"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                               QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
        // The wait also returns false when the process could not start, so the exit code is read
        // only after a finished run.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("ffmpeg could not decode the first frame");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_FfmpegFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the QGuiApplication, which picks its platform plugin when constructed. A value
    // already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
