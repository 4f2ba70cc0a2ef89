#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

#include "data/cms/AssetAdvertInformation.h"
#include "data/cms/ServiceReport.h"
#include "data/foundation/TimeSpan.h"

namespace rewinda::data {

// What the asset information service says about one episode: whether it may be played now and what
// the player needs to play it.
class AssetInformation {
public:
    const QUrl& StreamUri() const { return _streamUri; }
    void SetStreamUri(QUrl value) { _streamUri = std::move(value); }
    const QString& Cdn() const { return _cdn; }
    void SetCdn(QString value) { _cdn = std::move(value); }
    // The deciphered stream address, the one the player plays.
    const QUrl& DecryptedTokenUri() const { return _decryptedTokenUri; }
    void SetDecryptedTokenUri(QUrl value) { _decryptedTokenUri = std::move(value); }
    // Null when the document gives none.
    const QString& GuidanceText() const { return _guidanceText; }
    void SetGuidanceText(QString value) { _guidanceText = std::move(value); }
    // Empty when the document has no advertising set-up.
    const std::shared_ptr<AssetAdvertInformation>& Adverts() const { return _adverts; }
    void SetAdverts(std::shared_ptr<AssetAdvertInformation> value) { _adverts = std::move(value); }
    // "OK" when the episode may be played, "ERROR" when not.
    const QString& Status() const { return _status; }
    void SetStatus(QString value) { _status = std::move(value); }
    const data::ServiceReport& ServiceReport() const { return _serviceReport; }
    data::ServiceReport& ServiceReport() { return _serviceReport; }
    const QString& ContractId() const { return _contractId; }
    void SetContractId(QString value) { _contractId = std::move(value); }
    const QString& ProgrammeNumber() const { return _programmeNumber; }
    void SetProgrammeNumber(QString value) { _programmeNumber = std::move(value); }
    // Whole seconds, as sent.
    const QString& Duration() const { return _duration; }
    void SetDuration(QString value) { _duration = std::move(value); }
    // -1 when absent or unreadable.
    qint64 SinceBroadcast() const { return _sinceBroadcast; }
    void SetSinceBroadcast(qint64 value) { _sinceBroadcast = value; }
    bool RequiresSignIn() const { return _requiresSignIn; }
    void SetRequiresSignIn(bool value) { _requiresSignIn = value; }
    const QString& AssetId() const { return _assetId; }
    void SetAssetId(QString value) { _assetId = std::move(value); }
    const QString& ProgrammeId() const { return _programmeId; }
    void SetProgrammeId(QString value) { _programmeId = std::move(value); }
    // ProgrammeId with every "/" replaced by "-".
    const QString& WebSafeProgrammeId() const { return _webSafeProgrammeId; }
    void SetWebSafeProgrammeId(QString value) { _webSafeProgrammeId = std::move(value); }
    // As sent, for example "ARCHIVE".
    const QString& RequestType() const { return _requestType; }
    void SetRequestType(QString value) { _requestType = std::move(value); }
    bool Ptc() const { return _ptc; }
    void SetPtc(bool value) { _ptc = value; }
    // Where the end credits may be squeezed; absent unless the document marks them squeezable.
    const std::optional<TimeSpan>& EndCreditSqueezeIn() const { return _endCreditSqueezeIn; }
    void SetEndCreditSqueezeIn(std::optional<TimeSpan> value) { _endCreditSqueezeIn = value; }

private:
    QUrl _streamUri;
    QString _cdn;
    QUrl _decryptedTokenUri;
    QString _guidanceText;
    std::shared_ptr<AssetAdvertInformation> _adverts;
    QString _status;
    data::ServiceReport _serviceReport;
    QString _contractId;
    QString _programmeNumber;
    QString _duration;
    qint64 _sinceBroadcast = -1;
    bool _requiresSignIn = false;
    QString _assetId;
    QString _programmeId;
    QString _webSafeProgrammeId;
    QString _requestType;
    bool _ptc = false;
    std::optional<TimeSpan> _endCreditSqueezeIn;
};

}  // namespace rewinda::data
