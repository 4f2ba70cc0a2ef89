#include "data/cms/config/VelmoraServiceRootUri.h"

#include "data/cms/config/EnvironmentLookup.h"

namespace rewinda::data {

using namespace environment_lookup;

namespace {

const QString kNoBaseUrl = QStringLiteral("No base url exists for requested environment");

}  // namespace

QString VelmoraServiceRootUri::GetRootUriForEnvironment(QzEnvironment environment) {
    if (IsOperated(environment)) {
        return PerEnvironment(QStringLiteral("hosts.catalogue"), environment) + QStringLiteral("/pmlsd/");
    }
    if (environment == QzEnvironment::STUB || environment == QzEnvironment::STUBPREFREEWHEEL) {
        return StubRoot(environment, QStringLiteral("pmlsd/"));
    }
    Reject(kNoBaseUrl);
}

QString VelmoraServiceRootUri::GetRootUriForAuthenticationService(QzEnvironment environment) {
    const QString path = QStringLiteral("/services/activefederationservice.svc/2013/03/");
    switch (environment) {
        case QzEnvironment::PROD:
        case QzEnvironment::STAGE:
            return PerEnvironment(QStringLiteral("hosts.authentication"), environment) +
                   QStringLiteral("/xbox.authentication") + path;
        case QzEnvironment::TEST:
            return Setting(QStringLiteral("hosts.testServices")) +
                   QStringLiteral("/xbox.authentication.test") + path;
        case QzEnvironment::INT:
            return Setting(QStringLiteral("hosts.integrationServices")) +
                   QStringLiteral("/xbox.authentication.integration") + path;
        case QzEnvironment::STUB:
            return Setting(QStringLiteral("hosts.testServices")) + QStringLiteral("/xbox.authentication") +
                   path;
        default:
            break;
    }
    RejectNamed(QStringLiteral("No RPS Authentication base url exists for requested environment "),
                environment);
}

QString VelmoraServiceRootUri::GetRootUriForParentalControlService(QzEnvironment environment) {
    const QString path = QStringLiteral("/services/parentalcontrolservice.svc/2013/03/");
    switch (environment) {
        case QzEnvironment::PROD:
        case QzEnvironment::STAGE:
            return PerEnvironment(QStringLiteral("hosts.parentalControl"), environment) +
                   QStringLiteral("/xbox.parentalcontrol") + path;
        case QzEnvironment::TEST:
            return Setting(QStringLiteral("hosts.testServices")) +
                   QStringLiteral("/xbox.parentalcontrol.test") + path;
        case QzEnvironment::INT:
            return Setting(QStringLiteral("hosts.integrationServices")) +
                   QStringLiteral("/xbox.parentalcontrol.integration") + path;
        case QzEnvironment::STUB:
            return Setting(QStringLiteral("hosts.testServices")) + QStringLiteral("/xbox.remotestorage") +
                   path;
        default:
            break;
    }
    RejectNamed(QStringLiteral("No RPS Parental Control base url exists for requested environment "),
                environment);
}

QString VelmoraServiceRootUri::GetPdsServiceRootUriForEnvironment(QzEnvironment environment) {
    if (IsOperated(environment)) {
        return PerEnvironment(QStringLiteral("hosts.personalData"), environment) + QStringLiteral("/");
    }
    if (environment == QzEnvironment::STUB) {
        return GetPdsServiceRootUriForEnvironment(QzEnvironment::INT);
    }
    RejectNamed(QStringLiteral("No PDS base url exists for requested environment "), environment);
}

QString VelmoraServiceRootUri::GetSponsorhipRootForEnvironment(QzEnvironment environment) {
    const QString account = environment == QzEnvironment::PROD ? QStringLiteral("sponsorship.production")
                                                               : QStringLiteral("sponsorship.nonProduction");
    return Setting(account + QStringLiteral(".host")) + QStringLiteral("/RealMedia/ads/adstream_nx.ads/") +
           Setting(account + QStringLiteral(".site")) + QStringLiteral("/");
}

QString VelmoraServiceRootUri::GetFwSponsorshipRootForEnvironment(QzEnvironment environment, bool isHttps) {
    if (!IsKnown(environment)) {
        Reject(QStringLiteral("No matching id exists for requested environment"));
    }
    const QString account = environment == QzEnvironment::PROD ? QStringLiteral("adServer.production")
                                                               : QStringLiteral("adServer.nonProduction");
    return Setting(account + (isHttps ? QStringLiteral(".secureHost") : QStringLiteral(".plainHost")));
}

}  // namespace rewinda::data
