/*
 * Keeps a flat list of record entries and looks them up by name, by QVariant type or by live
 * object, so that a value can be matched to the functions that create and convert its record. Add,
 * in the header, builds an entry and hands it to Insert, which keeps names unique; the Find
 * methods scan the list in order and give null when nothing matches. Default builds the shared
 * registry once and returns it as const. The pointers returned point into the vector, so a later
 * Add on the same registry can invalidate them.
 */
#include "shell/serialization/RecordTypeRegistry.h"

#include "data/foundation/models/AtoZLetterModel.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CatchUpDayModel.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/GenreModel.h"
#include "data/foundation/models/GuidanceDialogModel.h"
#include "data/foundation/models/ImageModel.h"
#include "data/foundation/models/ResumeModel.h"
#include "data/foundation/models/SelectedEpisodesModel.h"
#include "data/foundation/models/SeriesModel.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/navigation/models/CatchUpDayModelEx.h"
#include "shell/navigation/models/CatchUpPageModel.h"
#include "shell/navigation/models/CategoriesPageModel.h"
#include "shell/navigation/models/CollectionsGroupContinuationModel.h"
#include "shell/navigation/models/CollectionsResultsPageModel.h"
#include "shell/navigation/models/ContinuationModel.h"
#include "shell/navigation/models/ExceptionDetailsModel.h"
#include "shell/navigation/models/GenreModelEx.h"
#include "shell/navigation/models/HelpPageModel.h"
#include "shell/navigation/models/HomeChildModel.h"
#include "shell/navigation/models/HomePageModel.h"
#include "shell/navigation/models/SearchModel.h"
#include "shell/navigation/models/SettingsPageModel.h"
#include "shell/navigation/models/SignInDialogModel.h"
#include "shell/navigation/models/VaultiaPageModel.h"
#include "shell/viewmodels/brand/AboutThisEpisodeDialogModel.h"
#include "shell/viewmodels/brand/AboutThisProgrammeDialogModel.h"
#include "shell/viewmodels/brand/BrandHubVaultiaModel.h"
#include "shell/viewmodels/brand/SeriesModel.h"

namespace rewinda::shell {

// Cuts after the last "::", so a::b::Foo has its separator at index 4 and gives Foo from index 6.
// A class outside a namespace keeps its whole name.
QString RecordTypeRegistry::ShortName(const QMetaObject* metaObject) {
    const QString full = QString::fromLatin1(metaObject->className());
    const qsizetype separator = full.lastIndexOf(QStringLiteral("::"));
    return separator < 0 ? full : full.mid(separator + 2);
}

void RecordTypeRegistry::Insert(Entry entry) {
    // Dropping the old entry first keeps names unique, which lets FindByName stop at its first
    // match. The replacement goes to the end of the list, not into the old position.
    std::erase_if(_entries, [&](const Entry& e) { return e.name == entry.name; });
    _entries.push_back(std::move(entry));
}

const RecordTypeRegistry::Entry* RecordTypeRegistry::FindByName(const QString& name) const {
    for (const auto& e : _entries) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

// Matches the exact shared pointer type: a pointer to a base class does not find the entry of a
// derived record.
const RecordTypeRegistry::Entry* RecordTypeRegistry::FindByPointerType(QMetaType type) const {
    for (const auto& e : _entries) {
        if (e.pointerType == type) {
            return &e;
        }
    }
    return nullptr;
}

const RecordTypeRegistry::Entry* RecordTypeRegistry::FindByListType(QMetaType type) const {
    for (const auto& e : _entries) {
        if (e.listType == type) {
            return &e;
        }
    }
    return nullptr;
}

const RecordTypeRegistry::Entry* RecordTypeRegistry::FindFor(const QObject& object) const {
    // The class chain is the outer loop, so the nearest registered class wins whatever the
    // registration order. An unregistered subclass of a registered record therefore resolves to
    // that record's entry. Meta-objects are compared by address, which keeps classes with equal
    // short names apart.
    for (const QMetaObject* meta = object.metaObject(); meta != nullptr; meta = meta->superClass()) {
        for (const auto& e : _entries) {
            if (e.metaObject == meta) {
                return &e;
            }
        }
    }
    return nullptr;
}

QStringList RecordTypeRegistry::Names() const {
    QStringList names;
    for (const auto& e : _entries) {
        names.append(e.name);
    }
    return names;
}

const RecordTypeRegistry& RecordTypeRegistry::Default() {
    // A function-local static is built on the first call, and C++ makes that initialisation safe
    // across threads. Nothing can be added afterwards through the const reference, so entry
    // pointers taken from it stay valid.
    static const RecordTypeRegistry registry = [] {
        RecordTypeRegistry r;
        // Session-state and navigation-parameter records, in their documented order. The dialog,
        // parental-control and error records join here as they are added.
        r.Add<data::EpisodeModel>();
        r.Add<data::BrandModel>();
        r.Add<data::CatchUpDayModel>();
        r.Add<data::CollectionModel>();
        r.Add<data::GenreModel>();
        r.Add<data::AtoZLetterModel>();
        // Navigation parameters of the pages. A parental-control settings record never joins: the PIN
        // stays out of frame histories and the session file.
        r.Add<ExceptionDetailsModel>();
        r.Add<PlayerPageModel>();
        r.Add<CatchUpPageModel>();
        r.Add<CatchUpDayModelEx>();
        r.Add<CategoriesPageModel>();
        r.Add<GenreModelEx>();
        r.Add<CollectionsResultsPageModel>();
        r.Add<ContinuationModel>();
        r.Add<CollectionsGroupContinuationModel>();
        // The menu's pages and the home rows.
        r.Add<HomePageModel>();
        r.Add<HomeChildModel>();
        r.Add<VaultiaPageModel>();
        r.Add<SearchModel>();
        r.Add<SettingsPageModel>();
        r.Add<HelpPageModel>();
        // The playback workflow's dialogs. The guidance dialog's record holds no settings.
        r.Add<data::GuidanceDialogModel>();
        r.Add<SignInDialogModel>();
        // The brand page's sections and dialogs.
        r.Add<BrandHubVaultiaModel>();
        // Needs its own name because data::SeriesModel below also shortens to SeriesModel; without
        // it, that later registration would erase this one.
        r.Add<SeriesModel>(QStringLiteral("BrandHubSeriesModel"));
        r.Add<AboutThisProgrammeDialogModel>();
        r.Add<AboutThisEpisodeDialogModel>();
        // Records held inside those.
        r.Add<data::ImageModel>();
        r.Add<data::ResumeModel>();
        r.Add<data::SeriesModel>();
        r.Add<data::SelectedEpisodesModel>();
        r.Add<data::SliceModel>();
        r.Add<data::SliceItemModel>();
        r.Add<data::CollectionPropertiesModel>();
        return r;
    }();
    return registry;
}

}  // namespace rewinda::shell
