#pragma once

#include <QPointer>

namespace rewinda::platform::media {

class MediaPlayer;

// The contract between the media player and what extends it (ads, adaptive streaming, trick play). The
// player sets itself when the plug-in is added and clears itself before it goes; it calls Load once it is
// initialized (or at once when added later) and Unload before it is disposed.
class IPlugin {
public:
    virtual ~IPlugin() = default;

    virtual MediaPlayer* Player() const = 0;
    virtual void SetMediaPlayer(MediaPlayer* player) = 0;
    virtual void Load() = 0;
    virtual void Update() = 0;
    virtual void Unload() = 0;
};

// Keeps the player a plug-in belongs to; plug-ins that need nothing more derive from this.
class PluginBase : public IPlugin {
public:
    MediaPlayer* Player() const override;
    void SetMediaPlayer(MediaPlayer* player) override;
    void Load() override {}
    void Update() override {}
    void Unload() override {}

protected:
    // Called after the player changed, with the previous one (or none).
    virtual void OnMediaPlayerChanged(MediaPlayer* /*previous*/) {}

private:
    QPointer<MediaPlayer> _player;
};

}  // namespace rewinda::platform::media
