/*
 * Turns an episode into the texts, visibilities and resource keys a tile displays. SetContent
 * stores the item, lets the virtual OnContentChanged fill the fields, and then refreshes the
 * bindings in one go. The progress list can arrive before or after the content, so both setters
 * lead to UpdatePlayTextVisibility, which chooses between play and resume. The subtitle,
 * availability line and channel icon helpers are not called by the base rules; derived models can
 * add them.
 */
#include "views/tiles/PlayableContentTileViewModel.h"

#include <QLocale>

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/Localization.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ResumeModel.h"
#include "views/tiles/EpisodeModelToProgressConverter.h"

namespace rewinda::views {

namespace {

// Inclusive limit, unlike the one below: progress 30 whole days old still counts.
constexpr int kResumeableDays = 30;
constexpr int kAvailabilityLineDays = 30;

QString Text(const char* key) {
    return data::Localization::GetByLocalizationKey(QString::fromLatin1(key));
}

QString Format(const char* key, const QVariantList& arguments) {
    return data::CompositeFormat::Format(Text(key), arguments);
}

// The resume position arrives as text. Empty, non-numeric, fractional or overflowing text counts
// as 0, so "12.5" gives 0, not 12.
int WholeSeconds(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// True as soon as one entry matches the programme and passes the extra test, if one is given. A
// null list has no matches, and null entries are skipped.
bool HasProgressFor(const ProgressList& list, const QString& mediaAssetId,
                    const std::function<bool(const data::Progress&)>& also = {}) {
    if (!list) {
        return false;
    }
    for (const auto& progress : *list) {
        if (progress && progress->MediaAssetId() == mediaAssetId && (!also || also(*progress))) {
            return true;
        }
    }
    return false;
}

}  // namespace

const data::DateTime PlayableContentTileViewModel::Year3000(3000, 1, 1, 0, 0, 0, 0, data::DateTimeKind::Utc);
const EpisodeAvailabilityConverter PlayableContentTileViewModel::AvailabilityConverter;

// Nothing optional shows before content arrives. OnContentChanged here never touches the broadcast
// time, subtitle and broadcast channel visibilities, so those stay collapsed until a derived model
// or a setter shows them.
PlayableContentTileViewModel::PlayableContentTileViewModel(QObject* parent) : ObservableObject(parent) {
    _broadcastTimeVisibility = Visibility::Collapsed;
    _subTitleVisibility = Visibility::Collapsed;
    _guidanceVisibility = Visibility::Collapsed;
    _broadcastChannelVisibility = Visibility::Collapsed;
    _progressVisibility = Visibility::Collapsed;
    _playTextVisibility = Visibility::Collapsed;
    _resumeTextVisibility = Visibility::Collapsed;
}

// Null for an empty item and for an object that is not an episode. The pointer is borrowed and
// lives only as long as the shared item.
data::EpisodeModel* PlayableContentTileViewModel::EpisodeOf(const std::shared_ptr<QObject>& item) {
    return qobject_cast<data::EpisodeModel*>(item.get());
}

void PlayableContentTileViewModel::SetContent(std::shared_ptr<QObject> value) {
    _content = std::move(value);
    RaisePropertyChanged(u"Content");
    if (_content) {
        OnContentChanged(_content);
        // OnContentChanged writes the fields directly, without notifying, so this refresh has to
        // follow it; raised earlier, it would make bindings read the previous item's values.
        RaisePropertyChanged(u"");
    }
}

void PlayableContentTileViewModel::SetProgressList(ProgressList value) {
    _progressList = std::move(value);
    RaisePropertyChanged(u"ProgressList");
    // With no episode yet, both texts stay collapsed; the stored list is used again when the
    // content arrives.
    UpdatePlayTextVisibility(EpisodeOf(_content));
    // The update assigns both fields silently, so each must be announced here.
    RaisePropertyChanged(u"PlayTextVisibility");
    RaisePropertyChanged(u"ResumeTextVisibility");
}

bool PlayableContentTileViewModel::IsResumeable() const {
    const auto dateTime = data::IoC::IsRegistered(typeid(data::IDateTimeService))
                              ? data::IoC::Get<data::IDateTimeService>()
                              : nullptr;
    // Without a server clock the age of the progress is unknown, and the programme counts as not
    // resumeable.
    if (!dateTime) {
        return false;
    }
    const data::DateTime now = dateTime->ServerNow();
    return HasProgressFor(_progressList, _mediaAssetId, [&](const data::Progress& progress) {
        // Days counts whole days: 30 days and 23 hours gives 30 and passes, 31 days does not.
        return (now - progress.LastUpdateDate()).Days() <= kResumeableDays;
    });
}

void PlayableContentTileViewModel::OnContentChanged(const std::shared_ptr<QObject>& item) {
    const data::EpisodeModel* episode = EpisodeOf(item);
    if (episode == nullptr) {
        return;
    }
    // Must be set before UpdatePlayTextVisibility runs at the end, which looks up the progress
    // list by this id.
    _mediaAssetId = episode->ProgrammeId();
    _thumbnailImageUrl = episode->ThumbnailImageUrl();
    const QTime time = episode->TransmissionDate().ToQDateTime().time();
    // Minutes are left out on the full hour: 19:00 becomes "7pm" and 19:30 becomes "7.30pm". The C
    // locale keeps the am/pm text independent of the device language.
    _broadcastTime =
        QLocale::c()
            .toString(time, time.minute() != 0 ? QStringLiteral("h.mmAP") : QStringLiteral("hAP"))
            .toLower();
    _summary = episode->ShortSummary();
    _guidanceVisibility = episode->Guidance().isEmpty() ? Visibility::Collapsed : Visibility::Visible;
    _duration = Format("episodedurationAndSuffix",
                       {EpisodeAvailabilityConverter::Round(episode->DurationTimespan().TotalMinutes())});
    _broadcastChannel = episode->TransmissionChannelCode();
    _availability = episode->AvailableEnd() == Year3000
                        ? QString()
                        : EpisodeAvailabilityConverter::AvailabilityText(episode);
    const auto resume = episode->Resume();
    _progressVisibility = !resume || resume->Completed() ? Visibility::Collapsed : Visibility::Visible;
    // Without a resume point the previous fraction stays in place, but the progress visibility has
    // just been collapsed.
    if (resume) {
        _progress = EpisodeModelToProgressConverter::Progress(episode);
    }
    UpdatePlayTextVisibility(episode);
}

// At most one of the two texts is visible. The episode's own resume point decides when there is
// one, and the progress list is only a fallback. Resume seconds of "2" show resume, while "1" or
// unreadable text shows play, even if the list has a matching entry. Unlike IsResumeable, the
// fallback sets no age limit.
void PlayableContentTileViewModel::UpdatePlayTextVisibility(const data::EpisodeModel* episode) {
    _playTextVisibility = Visibility::Collapsed;
    _resumeTextVisibility = Visibility::Collapsed;
    if (episode == nullptr) {
        return;
    }
    bool resume = false;
    if (episode->Resume()) {
        resume = WholeSeconds(episode->Resume()->Seconds()) > 1;
    } else {
        resume = HasProgressFor(_progressList, _mediaAssetId);
    }
    (resume ? _resumeTextVisibility : _playTextVisibility) = Visibility::Visible;
}

// The flag depends on the programme type alone: an episode with an empty name still reports its
// subtitle as shown if its type uses the name.
QString PlayableContentTileViewModel::SubtitleFor(const data::EpisodeModel& episode, bool& shown) {
    shown = true;
    using Type = data::ProgrammeTypeEnum;
    switch (episode.ProgrammeType()) {
        case Type::Ssu:
            return Format("EpisodeNumberFormat", {episode.EpisodeNumber()});
        case Type::Sst:
            return Format("EpisodeNumberAndTitleFormat", {episode.EpisodeNumber(), episode.Name()});
        case Type::Msu:
        case Type::Mst:
            return Format("episodeandsummaryformat", {episode.SeriesNumber(), episode.EpisodeNumber()});
        case Type::Lr:
        case Type::Afp:
            // Day and month names are English in every language, as in "Fri 1 Mar".
            return QLocale::c().toString(episode.TransmissionDate().ToQDateTime().date(),
                                         QStringLiteral("ddd d MMM"));
        case Type::Oos:
            return episode.BrandTitle();
        case Type::Fb:
            return episode.Name();
        default:
            shown = false;
            return QStringLiteral("");
    }
}

void PlayableContentTileViewModel::ApplySubtitle(const data::EpisodeModel& episode) {
    bool shown = true;
    _subTitle = SubtitleFor(episode, shown);
    _subTitleVisibility = shown ? Visibility::Visible : Visibility::Collapsed;
}

// Reads the stored subtitle and duration, so both must be set first. With a subtitle, a duration
// of "45 min" and "5 days left", the result is " | 45 min | 5 days left". At exactly 30 days the
// time left is dropped; at 29.9 it is kept.
QString PlayableContentTileViewModel::AvailabilityLine(const data::EpisodeModel& episode,
                                                       const QString& timeLeft) const {
    QString line = _subTitle.isEmpty() ? QString() : QStringLiteral(" | ");
    line += _duration;
    if (episode.AvailableFor().TotalDays() < kAvailabilityLineDays) {
        line += QStringLiteral(" | ") + timeLeft;
    }
    return line;
}

QString PlayableContentTileViewModel::ChannelIconKey(const QString& channelCode, bool colour) {
    static const QStringList codes{QStringLiteral("Pv"), QStringLiteral("Cn"), QStringLiteral("Ze"),
                                   QStringLiteral("Qz"), QStringLiteral("Tn"), QStringLiteral("Sv")};
    if (channelCode.isEmpty()) {
        return {};
    }
    for (const QString& code : codes) {
        if (code.compare(channelCode, Qt::CaseInsensitive) == 0) {
            // The key takes the table's spelling, not the caller's: "PV" and "pv" both give a key
            // starting with "Pv".
            return code + (colour ? QStringLiteral("ColourTransmissionChannelIconVector")
                                  : QStringLiteral("TransmissionChannelIconVector"));
        }
    }
    // An unlisted code gets this one key whether or not colour is asked for; an empty code gets an
    // empty key.
    return QStringLiteral("XXTransmissionChannelIconVector");
}

void PlayableContentTileViewModel::SetChannelIcons(const QString& channelCode) {
    _channelIcon = ChannelIconKey(channelCode, false);
    _channelIconFocused = ChannelIconKey(channelCode, true);
}

}  // namespace rewinda::views
