/*
 * Produces feeds of a chosen length for benchmarks by repeating the fixture episodes.
 */
#include "BenchFeeds.h"

#include <QDateTime>

#include "CatalogueAtom.h"

namespace rewinda::bench {

QByteArray EpisodeFeed(int entries, const QString& baseUrl) {
    QString error;
    // Loaded on the first call only and then shared by later feeds.
    static const auto catalogue =
        stub::Catalogue::Load(QStringLiteral(REWINDA_SOURCE_DIR "/stubservice/fixtures/catalogue"), &error);
    if (!catalogue) {
        qFatal("cannot load the fixture catalogue: %s", qPrintable(error));
    }
    const stub::CatalogueAtom atom(baseUrl, QStringLiteral("PROD"), QDateTime::currentDateTimeUtc());
    const auto episodes = catalogue->Episodes();
    return atom.Feed(QStringLiteral("All episodes"), atom.Root() + QStringLiteral("all.atom"),
                     [&](QXmlStreamWriter& xml) {
                         for (int i = 0; i < entries; ++i) {
                             // Wraps around: with 3 episodes, 7 entries use 0, 1, 2, 0, 1, 2, 0.
                             // The catalogue must hold at least one.
                             atom.WriteEpisodeEntry(xml, *episodes[i % episodes.size()]);
                         }
                     });
}

}  // namespace rewinda::bench
