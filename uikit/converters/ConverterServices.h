#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace rewinda::data {
class EpisodeModel;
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
    // How long an episode stays available, as the content tiles word it; set by the views (the kit does not
    // own that text). Empty: no availability text.
    std::function<QString(const data::EpisodeModel&)> availabilityText;

    static const ConverterServices& Default();
    // Replaces the default set (tests); an empty pointer returns to the container's services.
    static void SetDefault(std::shared_ptr<const ConverterServices> services);
    // Installs the views' availability wording into the default services.
    static void SetAvailabilityText(std::function<QString(const data::EpisodeModel&)> text);

    // The copy text under the key; empty when there is no string table or no text.
    QString CopyText(const QString& key) const;
    bool IsXbox() const;
};

}  // namespace rewinda::uikit::converters
