#pragma once

#include <QString>

namespace rewinda::data {

class VersionHelper {
public:
    static constexpr QStringView DEFAULT_VALUE = u"unknown";

    // The program's display name, "Rewinda, Version=<major.minor.patch.tweak>, Culture=neutral,
    // PublicKeyToken=null", built from the project version.
    static QString ApplicationDisplayName();

    // The version of ApplicationDisplayName().
    static QString GetApplicationVersionNumber();
    // The text after "=" of the first blank- or comma-separated piece that begins with "Version=";
    // DEFAULT_VALUE when the name is null or empty or has no such piece.
    static QString GetApplicationVersionNumber(const QString& assemblyFullName);
};

}  // namespace rewinda::data
