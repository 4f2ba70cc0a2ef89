#pragma once

#include <QtQml/qqmlregistration.h>

#include <QString>

#include <memory>

#include "platform/xaml/Page.h"
#include "shell/navigation/PlayerPageModel.h"

namespace rewinda::playback {

// The player page as far as it goes today: it reads the player's parameter and shows which episode was
// asked for. While shown it holds the landscape orientations and hides the main menu; each time it is
// left it says so on the messenger, which restarts the guidance session.
class PlayerPageView : public platform::xaml::Page {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString episodeTitle READ EpisodeTitle NOTIFY modelChanged)
    Q_PROPERTY(QString brandTitle READ BrandTitle NOTIFY modelChanged)

public:
    explicit PlayerPageView(QQuickItem* parent = nullptr);

    // The parameter of the last arrival; null when it could not be read.
    const std::shared_ptr<shell::PlayerPageModel>& Model() const { return _model; }
    QString EpisodeTitle() const;
    QString BrandTitle() const;

signals:
    void modelChanged();

protected:
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) override;

private:
    std::shared_ptr<shell::PlayerPageModel> _model;
    bool _holdsOrientation = false;
};

}  // namespace rewinda::playback
