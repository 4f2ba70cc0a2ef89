#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

#include "data/cms/assets/AssetAdvertInformation.h"
#include "data/cms/assets/ServiceReport.h"
#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// What the asset information service says about one episode: whether it may play now ("OK") and what
// the player needs. The deciphered stream address lives only in DecryptedTokenUri.
class AssetInformation : public QObject {
    Q_OBJECT

public:
    explicit AssetInformation(QObject* parent = nullptr) : QObject(parent) {
        _serviceReport = std::make_shared<rewinda::data::ServiceReport>();
    }

    REWINDA_RECORD_PROPERTY(QUrl, StreamUri, streamUri);
    REWINDA_RECORD_PROPERTY(QString, Cdn, cdn);
    REWINDA_RECORD_PROPERTY(QUrl, DecryptedTokenUri, decryptedTokenUri);
    REWINDA_RECORD_PROPERTY(QString, GuidanceText, guidanceText);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::AssetAdvertInformation>, Adverts, adverts);
    REWINDA_RECORD_PROPERTY(QString, Status, status);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::ServiceReport>, ServiceReport, serviceReport);
    REWINDA_RECORD_PROPERTY(QString, ContractId, contractId);
    REWINDA_RECORD_PROPERTY(QString, ProgrammeNumber, programmeNumber);
    REWINDA_RECORD_PROPERTY(QString, Duration, duration);
    REWINDA_RECORD_PROPERTY(qint64, SinceBroadcast, sinceBroadcast);
    REWINDA_RECORD_PROPERTY(bool, RequiresSignIn, requiresSignIn);
    REWINDA_RECORD_PROPERTY(QString, AssetId, assetId);
    REWINDA_RECORD_PROPERTY(QString, ProgrammeId, programmeId);
    REWINDA_RECORD_PROPERTY(QString, WebSafeProgrammeId, webSafeProgrammeId);
    REWINDA_RECORD_PROPERTY(QString, RequestType, requestType);
    REWINDA_RECORD_PROPERTY(bool, Ptc, ptc);
    REWINDA_RECORD_PROPERTY(std::optional<rewinda::data::TimeSpan>, EndCreditSqueezeIn, endCreditSqueezeIn);
};

}  // namespace rewinda::data
