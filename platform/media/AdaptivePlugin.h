#pragma once

#include <QObject>

#include <optional>

#include "platform/media/IMediaEngine.h"
#include "platform/media/IPlugin.h"

namespace rewinda::platform::media {

// Adaptive streaming: picks the programme's rendition from those the engine tells apart, the highest
// whose bit rate fits MaxBitsPerSecond (the lowest when none fits), and reports its choice. An engine
// that offers no renditions chooses for itself; the plug-in then reports nothing.
class AdaptivePlugin final : public QObject, public PluginBase {
    Q_OBJECT
public:
    // 0: no limit.
    qint64 MaxBitsPerSecond() const { return _maxBitsPerSecond; }
    void SetMaxBitsPerSecond(qint64 value);

    const std::optional<Rendition>& ChosenRendition() const { return _chosen; }

    // The rendition to play among `renditions` under `maxBitsPerSecond`; none for an empty list.
    static std::optional<Rendition> Choose(const QList<Rendition>& renditions, qint64 maxBitsPerSecond);

    void Unload() override;

signals:
    void renditionChosen(const rewinda::platform::media::Rendition& rendition);

protected:
    void OnMediaPlayerChanged(MediaPlayer* previous) override;

private:
    void ChooseNow();

    qint64 _maxBitsPerSecond = 0;
    std::optional<Rendition> _chosen;
    QMetaObject::Connection _connection;
};

}  // namespace rewinda::platform::media
