#pragma once

#include <QByteArray>
#include <QString>

namespace rewinda::bench {

// An Atom feed of `entries` episode entries, written by the stub's own feed writer from the fixture
// catalogue (its episodes over and over), with addresses on `baseUrl`.
QByteArray EpisodeFeed(int entries, const QString& baseUrl = QStringLiteral("http://127.0.0.1:8765"));

}  // namespace rewinda::bench
