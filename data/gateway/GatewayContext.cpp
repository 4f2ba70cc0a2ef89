/*
 * Looks up the server time and the localized format anew on each call and keeps no copy, so two
 * calls may differ.
 */
#include "data/gateway/GatewayContext.h"

#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/Localization.h"

namespace rewinda::data {

DateTime GatewayContext::ServerNow() {
    return IoC::Get<IDateTimeService>()->ServerNow();
}

QString GatewayContext::EpisodeAndSummaryFormat() {
    return Localization::GetByLocalizationKey(QStringLiteral("episodeandsummaryformat"));
}

}  // namespace rewinda::data
