/*
 * Holds converters for image addresses, list clicks and channel logos. The two click converters
 * unwrap the same event record and differ only in how they treat other input: one gives an invalid
 * variant, the other throws.
 */
#include <QUrl>

#include "data/foundation/Exception.h"
#include "platform/xaml/ListViewBase.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/converters/Converters.h"

namespace rewinda::uikit::converters {

// Built during static initialisation, so initialisers in other source files must not rely on it
// being filled.
const QStringList allowedChannelCodes = {QStringLiteral("Qz"), QStringLiteral("Ze"), QStringLiteral("Pv"),
                                         QStringLiteral("Tn"), QStringLiteral("Sv"), QStringLiteral("Wx")};

// Fills the resize placeholder, written plainly or with encoded braces, so the default size gives
// "&resize=360px:200px". An address without it keeps its text; input that is neither a URL nor a
// string gives an invalid variant.
QVariant ImageResize(const QVariant& value, int width, int height) {
    QString address;
    if (value.metaType() == QMetaType::fromType<QUrl>()) {
        address = value.toUrl().toString();
    } else if (IsString(value)) {
        address = value.toString();
    } else {
        return {};
    }
    const QString resize = QStringLiteral("&resize=%1px:%2px").arg(width).arg(height);
    address.replace(QStringLiteral("{&resize}"), resize).replace(QStringLiteral("%7B&resize%7D"), resize);
    return QUrl(address);
}

QVariant ItemClickEventArgsToClickedItem(const QVariant& value) {
    if (const auto* args = RecordOf<platform::xaml::ItemClickEventArgs>(value)) {
        return args->ClickedItem();
    }
    return {};
}

QVariant ItemClickEventArgsClickedItem(const QVariant& value) {
    const auto* args = RecordOf<platform::xaml::ItemClickEventArgs>(value);
    if (args == nullptr) {
        throw data::ArgumentException(QStringLiteral("Value is not ItemClickEventArgs"),
                                      QStringLiteral("value"));
    }
    return args->ClickedItem();
}

QString ChannelCodeToLogoResourceKey(const QVariant& value, const QVariant& parameter,
                                     const std::function<bool(const QString&)>& hasResource) {
    const QString code = TextOf(value).toUpper();
    if (code.isEmpty()) {
        return {};
    }
    const QString suffix = TextOf(parameter);
    const bool sized = suffix == u"BrandHubSmall" || suffix == u"BrandHubLarge";
    // The code is upper case by now but the list is mixed case, hence the case-insensitive match.
    // An unlisted code gives null, not the fallback key.
    if (!allowedChannelCodes.contains(code, Qt::CaseInsensitive)) {
        return {};
    }
    // Only the two sized suffixes are added; others are ignored. "qz" with "BrandHubSmall" gives
    // "QZTransmissionChannelIconVectorBrandHubSmall".
    const QString key = code + QStringLiteral("TransmissionChannelIconVector") + (sized ? suffix : QString());
    return hasResource && hasResource(key) ? key : QStringLiteral("XXTransmissionChannelIconVector");
}

}  // namespace rewinda::uikit::converters
