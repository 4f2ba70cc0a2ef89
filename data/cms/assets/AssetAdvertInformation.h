#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

#include "data/cms/assets/AdvertBreakInformation.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

enum class AdManagerLogLevel {
    QUIET = 0,
    VERBOSE = 1,
};

// The advertising set-up of an episode.
class AssetAdvertInformation : public QObject {
    Q_OBJECT

public:
    static constexpr QStringView AisMast = u"AIS-MAST";
    static constexpr QStringView AisFwMast = u"AIS-FW-MAST";

    explicit AssetAdvertInformation(QObject* parent = nullptr) : QObject(parent) {
        _adManager = AisMast.toString();
    }

    REWINDA_RECORD_PROPERTY(QString, AdManager, adManager);
    REWINDA_RECORD_PROPERTY(QUrl, AdServerUri, adServerUri);
    REWINDA_RECORD_PROPERTY(QString, Parameters, parameters);
    REWINDA_RECORD_PROPERTY(int, FwNetworkId, fwNetworkId);
    REWINDA_RECORD_PROPERTY(QString, FwProfile, fwProfile);
    REWINDA_RECORD_PROPERTY(QUrl, FwAdManagerLocation, fwAdManagerLocation);
    REWINDA_RECORD_PROPERTY(int, FwCacheBuster, fwCacheBuster);
    REWINDA_RECORD_PROPERTY(QString, SiteSectionId, siteSectionId);
    REWINDA_RECORD_PROPERTY(QString, FwAssetId, fwAssetId);
    REWINDA_RECORD_PROPERTY(QString, Duration, duration);
    REWINDA_RECORD_PROPERTY(QList<std::shared_ptr<rewinda::data::AdvertBreakInformation>>, Breaks, breaks);

public:
    AdManagerLogLevel FwLogLevel() const { return _fwLogLevel; }
    void SetFwLogLevel(AdManagerLogLevel value) { _fwLogLevel = value; }

private:
    AdManagerLogLevel _fwLogLevel = AdManagerLogLevel::QUIET;
};

}  // namespace rewinda::data
