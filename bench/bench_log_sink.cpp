// Lines per second through the log file (queue, formatting, masking and the disk on the log's own thread)
// beside writing the same, already formatted lines with fwrite. Goal: the log stays within three times
// the bare fwrite. Each iteration writes a batch of typical lines and ends with a flush, so the figure
// covers the whole path to the disk, not only the caller's queueing.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/logging/LogFile.h"

namespace {

using namespace rewinda::platform::logging;

constexpr int kBatch = 10000;

// What the application logs most: requests, player transitions, an occasional credential.
const std::vector<QString>& Messages() {
    static const std::vector<QString> messages = {
        QStringLiteral("Rewinda => GET https://127.0.0.1:8765/catalogue/feeds/brands?page=2 200 in 35 ms"),
        QStringLiteral("player state Buffering -> Playing at 00:12:31.200 (seek false)"),
        QStringLiteral("Rewinda => navigated to BrandHubView with parameter brand-hub/the-lighthouse"),
        QStringLiteral("token request sent: username=ann&password=s3cr%26t&grant_type=password"),
    };
    return messages;
}

// Every entry the application writes carries texts of its own (composed for the line, a category name
// converted for it), so each line here gets its own copies too, made before the clock runs.
struct Lines {
    std::vector<QString> loggers;
    std::vector<QString> messages;
};

Lines DistinctLines() {
    Lines lines;
    const QString logger = QStringLiteral("FileLogRedirector");
    for (int i = 0; i < kBatch; ++i) {
        const QString& message = Messages()[std::size_t(i) % Messages().size()];
        lines.loggers.emplace_back(logger.constData(), logger.size());
        lines.messages.emplace_back(message.constData(), message.size());
    }
    return lines;
}

void BM_LogFileLines(benchmark::State& state) {
    QTemporaryDir folder;
    LogFile log(folder.path());
    const Lines lines = DistinctLines();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            log.Write(LogLevel::Info, lines.loggers[std::size_t(i)], lines.messages[std::size_t(i)]);
        }
        log.Flush();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_LogFileLines)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FwriteSameLines(benchmark::State& state) {
    QTemporaryDir folder;
    std::FILE* file =
        std::fopen((folder.path() + QStringLiteral("/plain.log")).toLocal8Bit().constData(), "a");
    std::vector<std::string> lines;
    std::uint64_t sequence = 0;
    for (const QString& message : Messages()) {
        lines.push_back("|2026-01-15T09:05:07.2500000+01:00|INFO|12345|FileLogRedirector|" +
                        message.toStdString() + '\n');
    }
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            const std::string line = std::to_string(++sequence) + lines[std::size_t(i) % lines.size()];
            std::fwrite(line.data(), 1, line.size(), file);
        }
        std::fflush(file);
    }
    std::fclose(file);
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_FwriteSameLines)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a caller pays per entry: the queueing alone, the writer keeping up in the background.
void BM_LogFileCallerCost(benchmark::State& state) {
    QTemporaryDir folder;
    LogFile log(folder.path());
    const QString logger = QStringLiteral("FileLogRedirector");
    const QString message = Messages().front();
    for (auto _ : state) {
        log.Write(LogLevel::Info, logger, message);
    }
    log.Flush();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogFileCallerCost);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
