#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "data/cms/AdvertBreakInformation.h"

namespace rewinda::data {

enum class AdManagerLogLevel { QUIET = 0, VERBOSE = 1 };

// The advertising set-up of an asset.
class AssetAdvertInformation {
public:
    const QString& AdManager() const { return _adManager; }
    void SetAdManager(QString value) { _adManager = std::move(value); }
    const QUrl& AdServerUri() const { return _adServerUri; }
    void SetAdServerUri(QUrl value) { _adServerUri = std::move(value); }
    const QString& Parameters() const { return _parameters; }
    void SetParameters(QString value) { _parameters = std::move(value); }
    int FwNetworkId() const { return _fwNetworkId; }
    void SetFwNetworkId(int value) { _fwNetworkId = value; }
    const QString& FwProfile() const { return _fwProfile; }
    void SetFwProfile(QString value) { _fwProfile = std::move(value); }
    const QUrl& FwAdManagerLocation() const { return _fwAdManagerLocation; }
    void SetFwAdManagerLocation(QUrl value) { _fwAdManagerLocation = std::move(value); }
    AdManagerLogLevel FwLogLevel() const { return _fwLogLevel; }
    void SetFwLogLevel(AdManagerLogLevel value) { _fwLogLevel = value; }
    int FwCacheBuster() const { return _fwCacheBuster; }
    void SetFwCacheBuster(int value) { _fwCacheBuster = value; }
    const QString& SiteSectionId() const { return _siteSectionId; }
    void SetSiteSectionId(QString value) { _siteSectionId = std::move(value); }
    const QString& FwAssetId() const { return _fwAssetId; }
    void SetFwAssetId(QString value) { _fwAssetId = std::move(value); }
    const QString& Duration() const { return _duration; }
    void SetDuration(QString value) { _duration = std::move(value); }
    const QList<AdvertBreakInformation>& Breaks() const { return _breaks; }
    QList<AdvertBreakInformation>& Breaks() { return _breaks; }

private:
    QString _adManager = QStringLiteral("AIS-MAST");
    QUrl _adServerUri;
    QString _parameters;
    int _fwNetworkId = 0;
    QString _fwProfile;
    QUrl _fwAdManagerLocation;
    AdManagerLogLevel _fwLogLevel = AdManagerLogLevel::QUIET;
    int _fwCacheBuster = 0;
    QString _siteSectionId;
    QString _fwAssetId;
    QString _duration;
    QList<AdvertBreakInformation> _breaks;
};

}  // namespace rewinda::data
