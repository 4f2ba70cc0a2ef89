#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

#include "data/cms/storage/ParentalControlSettings.h"
#include "data/cms/storage/QzUserModel.h"

namespace rewinda::data {

class CmsTitleStateSettings;

// The XML layouts of the three stored records. Each document is UTF-8 with a root in no namespace that
// declares the xsi and xsd prefixes. Readers find children by name (order and unknown elements do not
// matter) and give nothing for a document that is not the record.
class StorageXml {
public:
    // `pinVerifier` goes into PinCode as it is; null writes no PinCode.
    static QByteArray WriteParentalControlSettings(const QString& pinVerifier, AgeBand ageBand,
                                                   bool parentalControlHasBeenOffered);
    static std::shared_ptr<ParentalControlSettingsW8> ReadParentalControlSettings(const QByteArray& xml);

    static QByteArray WriteUserModel(const QzUserModel& model);
    static std::shared_ptr<CmsQzUserModel> ReadUserModel(const QByteArray& xml);

    static QByteArray WriteTitleState(bool cookiePolicyHasBeenOffered);
    static std::shared_ptr<CmsTitleStateSettings> ReadTitleState(const QByteArray& xml);
};

}  // namespace rewinda::data
