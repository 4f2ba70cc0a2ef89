/*
 * Offers client defaults as static functions, so no object has to be created or passed around. The
 * inline ones return constants, and changing one means rebuilding the code that includes it. The
 * two addresses are looked up at run time and can fail with DeploymentSettingsException. The
 * device id is the only value that can be set.
 */
#pragma once

#include <QString>
#include <QUrl>

#include "data/foundation/TimeSpan.h"

namespace rewinda::data {

enum class DataProviderImplementation { Cms, Sample };

enum class ProgrammingMode { StandardProgramming, FamilyProgramming, RealXboxLivePrivilege };

// Client defaults. Everything is fixed except DeviceId; the two addresses come from the deployment.
class Settings {
public:
    // The function has the same name as the enumeration and hides it inside the class, so the type
    // must be written with data:: here.
    static data::DataProviderImplementation DataProviderImplementation() {
        return data::DataProviderImplementation::Cms;
    }
    static int ResultsPageSize() { return 20; }
    static bool IsSocialEnabledHack() { return false; }
    static QUrl ContentProviderAuthenticatedUrn();
    // The avatar host followed by "/avatar/{0}/avatar-body.png".
    static QString FullAvatarUrlTemplate();
    static data::ProgrammingMode ProgrammingMode() { return data::ProgrammingMode::StandardProgramming; }
    static bool IsAuthenticationEnabled() { return true; }
    static double PlayerSecondsForBufferingTimeout() { return 40.0; }
    static int LastProgressDurationNotSaved() { return 2; }
    static double LastProgressPercentageSavedForLongVideos() { return 0.97; }
    static TimeSpan LastProgressDurationNotSavedForShortVideos() { return TimeSpan::FromSeconds(5); }
    static TimeSpan ShortVideoDuration() { return TimeSpan::FromMinutes(3); }
    // In days.
    static int ProgressInformationStorageDuration() { return 30; }

    // Null until set.
    static QString DeviceId();
    // Replaces the id for the whole process.
    static void SetDeviceId(QString deviceId);
};

}  // namespace rewinda::data
