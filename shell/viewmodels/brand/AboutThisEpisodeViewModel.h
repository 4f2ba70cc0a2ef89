/*
 * Holds what the about-this-episode dialog displays and exposes it to QML as read-only properties.
 * The values arrive together through BindToData, which calls the setters below, and each setter
 * stores its value through the base's Set. The brand and collection names of the parameter are not
 * kept here.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "data/foundation/models/EpisodeModel.h"
#include "platform/di/Inject.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/CoreViewModel.h"

namespace rewinda::shell {

// The about-this-episode dialog: the episode's summary, guidance and compliance texts.
class AboutThisEpisodeViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QString summary READ Summary NOTIFY summaryChanged)
    Q_PROPERTY(QString guidance READ Guidance NOTIFY guidanceChanged)
    Q_PROPERTY(QString compliance READ Compliance NOTIFY complianceChanged)
    Q_PROPERTY(QObject* episode READ EpisodeObject NOTIFY episodeChanged)

public:
    using Inject = platform::di::Deps<IDesignModeService>;

    explicit AboutThisEpisodeViewModel(std::shared_ptr<IDesignModeService> designModeService)
        : designModeService(std::move(designModeService)) {}

    using CoreViewModel::BindToData;
    // Takes an AboutThisEpisodeDialogModel; anything else changes nothing.
    void BindToData(const QVariant& data) override;

    const QString& Summary() const { return _summary; }
    // Set is given the capitalised name, while the QML property and its signal begin in lower
    // case; a rename has to cover all three.
    void SetSummary(QString value) { Set(_summary, std::move(value), u"Summary"); }
    const QString& Guidance() const { return _guidance; }
    void SetGuidance(QString value) { Set(_guidance, std::move(value), u"Guidance"); }
    const QString& Compliance() const { return _compliance; }
    void SetCompliance(QString value) { Set(_compliance, std::move(value), u"Compliance"); }
    const std::shared_ptr<data::EpisodeModel>& Episode() const { return _episode; }
    void SetEpisode(std::shared_ptr<data::EpisodeModel> value) {
        Set(_episode, std::move(value), u"Episode");
    }
    // QML needs a plain QObject pointer. It is null until an episode is bound, and _episode is
    // what keeps the object alive behind it.
    QObject* EpisodeObject() const { return _episode.get(); }

signals:
    void summaryChanged();
    void guidanceChanged();
    void complianceChanged();
    void episodeChanged();

private:
    std::shared_ptr<IDesignModeService> designModeService;
    QString _summary;
    QString _guidance;
    QString _compliance;
    std::shared_ptr<data::EpisodeModel> _episode;
};

}  // namespace rewinda::shell
