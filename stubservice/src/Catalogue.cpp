/*
 * Implements the catalogue's queries as linear scans over its vectors. Lookups return a pointer to
 * the first match, or null, and list queries return vectors of pointers. The pointers refer to
 * objects held inside the catalogue, so they are valid only while it lives and its vectors are
 * unchanged. Queries that depend on time take now from the caller, and all of them use
 * Episode::IsAvailableAt for the decision.
 */
#include "Catalogue.h"

#include <algorithm>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

// The window includes its start and excludes its end: with 10:00 to 11:00, an episode is available
// at 10:00 but no longer at 11:00. The expired flag and a missing media link each overrule the
// dates.
bool Episode::IsAvailableAt(const QDateTime& now) const {
    return HasMediaLink() && !expired && AvailableFromAt(now) <= now && now < AvailableUntilAt(now);
}

// Keeps stored order, series by series. The loops must bind by reference, since a copy would leave
// dangling pointers in the result.
std::vector<const Episode*> Brand::Episodes() const {
    std::vector<const Episode*> result;
    for (const Series& one : series) {
        for (const Episode& episode : one.episodes) {
            result.push_back(&episode);
        }
    }
    return result;
}

std::vector<const Episode*> Brand::AvailableEpisodes(const QDateTime& now) const {
    std::vector<const Episode*> result = Episodes();
    std::erase_if(result, [&](const Episode* episode) { return !episode->IsAvailableAt(now); });
    return result;
}

const Brand* Catalogue::FindBrand(const QString& webSafeTitle) const {
    for (const Brand& brand : _brands) {
        if (brand.webSafeTitle == webSafeTitle) {
            return &brand;
        }
    }
    return nullptr;
}

// Brand::Episodes builds a fresh vector for each brand, but the returned pointer refers to the
// stored episode and outlives it.
const Episode* Catalogue::FindEpisode(const QString& programmeId) const {
    for (const Brand& brand : _brands) {
        for (const Episode* episode : brand.Episodes()) {
            if (episode->programmeId == programmeId) {
                return episode;
            }
        }
    }
    return nullptr;
}

const Genre* Catalogue::FindGenre(const QString& id) const {
    const auto it =
        std::find_if(_genres.begin(), _genres.end(), [&](const Genre& genre) { return genre.id == id; });
    return it == _genres.end() ? nullptr : &*it;
}

// Each collection is tested against both forms before the next one, so the earlier collection wins
// if one's id equals another's name.
const Collection* Catalogue::FindCollection(const QString& idOrWebSafeName) const {
    const auto it = std::find_if(_collections.begin(), _collections.end(), [&](const Collection& collection) {
        return collection.id == idOrWebSafeName || collection.webSafeName == idOrWebSafeName;
    });
    return it == _collections.end() ? nullptr : &*it;
}

// User names match regardless of case, unlike the other lookups here.
const Viewer* Catalogue::FindViewer(const QString& username) const {
    const auto it = std::find_if(_viewers.begin(), _viewers.end(), [&](const Viewer& viewer) {
        return viewer.username.compare(username, Qt::CaseInsensitive) == 0;
    });
    return it == _viewers.end() ? nullptr : &*it;
}

const MediaItem* Catalogue::FindProgrammeMedia(const QString& id) const {
    const auto it = std::find_if(_programmes.begin(), _programmes.end(),
                                 [&](const MediaItem& item) { return item.id == id; });
    return it == _programmes.end() ? nullptr : &*it;
}

std::vector<const Episode*> Catalogue::Episodes() const {
    std::vector<const Episode*> result;
    for (const Brand& brand : _brands) {
        const std::vector<const Episode*> episodes = brand.Episodes();
        result.insert(result.end(), episodes.begin(), episodes.end());
    }
    return result;
}

std::vector<const Episode*> Catalogue::EpisodesTransmittedOn(const QDate& day, const QDateTime& now,
                                                             const QString& channel) const {
    std::vector<const Episode*> result = Episodes();
    // The day is compared with the date part of the transmission time, and an empty channel
    // switches the channel test off.
    std::erase_if(result, [&](const Episode* episode) {
        return episode->TransmittedAt(now).date() != day || !episode->IsAvailableAt(now) ||
               (!channel.isEmpty() && episode->channel != channel);
    });
    // A stable sort keeps catalogue order for episodes transmitted at the same moment, so the
    // listing does not vary.
    std::stable_sort(result.begin(), result.end(), [&](const Episode* a, const Episode* b) {
        return a->TransmittedAt(now) < b->TransmittedAt(now);
    });
    return result;
}

// Gives 27 entries, with the digits group first.
QStringList Catalogue::Letters() {
    QStringList letters{u"0-9"_s};
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        letters.append(QString(QChar(letter)));
    }
    return letters;
}

std::vector<const Brand*> Catalogue::BrandsByLetter(const QString& letter) const {
    std::vector<const Brand*> result;
    for (const Brand& brand : _brands) {
        if (brand.sortLetter.compare(letter, Qt::CaseInsensitive) == 0) {
            result.push_back(&brand);
        }
    }
    // Sorted by title without regard to case; BrandsInGenre, by contrast, keeps catalogue order.
    std::sort(result.begin(), result.end(), [](const Brand* a, const Brand* b) {
        return a->title.compare(b->title, Qt::CaseInsensitive) < 0;
    });
    return result;
}

std::vector<const Brand*> Catalogue::BrandsInGenre(const QString& genreId) const {
    std::vector<const Brand*> result;
    for (const Brand& brand : _brands) {
        if (brand.genres.contains(genreId)) {
            result.push_back(&brand);
        }
    }
    return result;
}

}  // namespace rewinda::stub
