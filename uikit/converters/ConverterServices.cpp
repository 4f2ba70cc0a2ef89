/*
 * Supplies the services that converters read besides their input, and the text lookup built on
 * them. Default() returns the installed override if there is one; otherwise it refreshes a
 * per-thread set from the service container. CopyText and IsXbox then work on whichever set the
 * caller holds, and both cope with absent services.
 */
#include "uikit/converters/ConverterServices.h"

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/Localization.h"
#include "data/foundation/ResourceManager.h"
#include "shell/services/CopyTextProviderService.h"

namespace rewinda::uikit::converters {

namespace {

// One function-local static serves both the setter and Default(); it is created on first use, so
// start-up order does not matter.
std::function<QString(const data::EpisodeModel&)>& AvailabilityText() {
    static std::function<QString(const data::EpisodeModel&)> text;
    return text;
}

std::shared_ptr<const ConverterServices>& Override() {
    static std::shared_ptr<const ConverterServices> services;
    return services;
}

// A failed lookup becomes null, so each caller must choose its own fallback.
template <typename T>
std::shared_ptr<const T> FromContainer() {
    try {
        return data::IoC::Get<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

QLocale UiLocale() {
    const QString culture = data::Localization::UiCulture();
    // An empty culture, or one QLocale resolves to the C locale, ends up as British English.
    QLocale locale(culture.isEmpty() ? QStringLiteral("en-GB") : culture);
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedKingdom) : locale;
}

}  // namespace

const ConverterServices& ConverterServices::Default() {
    // An override is returned untouched, so wording given to SetAvailabilityText does not reach
    // it.
    if (const auto& services = Override()) {
        return *services;
    }
    // Read per call: the container is filled at start-up, after the first layout may have been parsed.
    thread_local ConverterServices fromContainer;
    // Every call rewrites the same per-thread object, so a reference kept from an earlier call
    // sees the new values.
    fromContainer.copyText = FromContainer<shell::ICopyTextProvider>();
    if (!fromContainer.copyText) {
        fromContainer.copyText = std::make_shared<shell::CopyTextProviderService>();
    }
    fromContainer.dateTime = FromContainer<data::IDateTimeService>();
    fromContainer.deviceFamily = data::DeviceFamily::Current();
    fromContainer.culture = UiLocale();
    fromContainer.availabilityText = AvailabilityText();
    return fromContainer;
}

void ConverterServices::SetAvailabilityText(std::function<QString(const data::EpisodeModel&)> text) {
    AvailabilityText() = std::move(text);
}

void ConverterServices::SetDefault(std::shared_ptr<const ConverterServices> services) {
    Override() = std::move(services);
}

QString ConverterServices::CopyText(const QString& key) const {
    QString text = copyText ? copyText->GetCopyTextString(key) : QString();
    // Null means the key is missing and leads to the second table, while an empty but non-null
    // text is kept. The result is never null, so callers test isEmpty().
    if (text.isNull()) {
        // Keys the application's string table cannot declare (they hold "-") live in the kit's own table.
        static const data::ResourceManager kitTexts(QStringLiteral(":/copytext"));
        text = kitTexts.GetString(key, culture.name());
    }
    return text.isNull() ? QStringLiteral("") : text;
}

bool ConverterServices::IsXbox() const {
    return deviceFamily && deviceFamily->IsXbox();
}

}  // namespace rewinda::uikit::converters
