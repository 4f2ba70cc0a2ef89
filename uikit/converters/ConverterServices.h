#pragma once

#include <QLocale>
#include <QString>

#include <memory>

namespace rewinda::data {
class IDateTimeService;
class IDeviceFamily;
}  // namespace rewinda::data

namespace rewinda::shell {
class ICopyTextProvider;
}

namespace rewinda::uikit::converters {

// What the converters read besides their input: the string table, the server clock, the device family and
// the user-interface culture. Default() takes them from the service container.
struct ConverterServices {
    std::shared_ptr<const shell::ICopyTextProvider> copyText;
    std::shared_ptr<const data::IDateTimeService> dateTime;
    std::shared_ptr<const data::IDeviceFamily> deviceFamily;
    QLocale culture;

    static const ConverterServices& Default();
    // Replaces the default set (tests); an empty pointer returns to the container's services.
    static void SetDefault(std::shared_ptr<const ConverterServices> services);

    // The copy text under the key; empty when there is no string table or no text.
    QString CopyText(const QString& key) const;
    bool IsXbox() const;
};

}  // namespace rewinda::uikit::converters
