#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include "data/foundation/XmlDocument.h"

#include <memory>

#include "../gateway/GatewayJsonFixture.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/feeds/UriEncoder.h"
#include "support/StubDeployment.h"

namespace rewinda::testing {

// The stub deployment moved to one recognisable origin, production settings in force, and a server
// clock standing still, as the catalogue readers expect to find them.
class CatalogueTest : public ::testing::Test {
protected:
    static inline const QString kOrigin = QStringLiteral("https://cat.example");
    static inline const data::DateTime kServerNow{2016, 1, 15, 12, 0, 0, 0, data::DateTimeKind::Utc};

    void SetUp() override {
        data::IoC::Clear();
        clock = std::make_shared<FixedDateTimeService>(kServerNow);
        data::IoC::Register<data::IDateTimeService>(clock);
        data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
            data::DeploymentSettings::FromJson(StubDeploymentJson(kOrigin), QStringLiteral("stub.json"))));
        data::VelmoraCmsSettings::ConfigureForEnvironment(data::QzEnvironment::PROD);
    }
    void TearDown() override { data::IoC::Clear(); }

    // A document read with namespace processing, as the request maker hands it over.
    static data::XmlDocument Xml(const QByteArray& text) {
        try {
            return data::XmlDocument::Parse(text);
        } catch (const data::XmlException& e) {
            ADD_FAILURE() << e.Message().toStdString();
            return {};
        }
    }

    // An Atom feed declaring the catalogue's namespaces around `body` (entries or header elements).
    static data::XmlDocument Feed(const QByteArray& body) {
        return Xml(QByteArrayLiteral("<feed xmlns=\"http://www.w3.org/2005/Atom\" "
                                     "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                                     "xmlns:dcterms=\"http://purl.org/dc/terms\" "
                                     "xmlns:media=\"http://search.yahoo.com/mrss/\">") +
                   body + QByteArrayLiteral("</feed>"));
    }

    // The first atom:entry of a feed made of `body`.
    data::XmlElement Entry(const QByteArray& body) {
        entryDocument = Feed(QByteArrayLiteral("<entry>") + body + QByteArrayLiteral("</entry>"));
        return entryDocument.documentElement().firstChildElement();
    }

    std::shared_ptr<FixedDateTimeService> clock;
    data::UriEncoder encoder;
    data::XmlDocument entryDocument;
};

}  // namespace rewinda::testing
