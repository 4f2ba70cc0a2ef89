/*
 * Turns loosely typed binding values into visibilities, opacities, booleans and a few texts. Each
 * converter first checks what the QVariant holds and has a fixed answer for a wrong type, mostly
 * Collapsed or false, though some pass the value through. Numbers and indexes are compared by way
 * of TextOf, so an int and its string form behave alike. Named states go through EnumName and
 * NamedStateEquals. Functions ending in Back map a result to a boolean again for two-way use.
 */
#include <QAbstractItemModel>
#include <QMetaEnum>
#include <QSequentialIterable>

#include "data/foundation/Exception.h"
#include "data/foundation/models/EpisodeModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/converters/Converters.h"

namespace rewinda::uikit::converters {

using platform::xaml::Visibility;

namespace {

// Whitespace is not empty here: " " counts as a value, whereas StringVisibility trims it away.
bool IsNoneOrEmpty(const QVariant& value) {
    return !value.isValid() || value.isNull() || (IsString(value) && value.toString().isEmpty());
}

// DateTime::MinValue stands for "no date", so an episode carrying it is treated as having none.
bool HasTransmissionDate(const data::EpisodeModel& episode) {
    return !(episode.TransmissionDate() == data::DateTime::MinValue());
}

// The name of an enumeration value (or the text itself), for converters that compare states by name.
QString EnumName(const QVariant& value) {
    if (IsString(value)) {
        return value.toString();
    }
    // Needs an enumeration registered with the meta-object system; otherwise no scope or
    // enumerator is found and the result is a null string.
    const QMetaType type = value.metaType();
    if (type.flags().testFlag(QMetaType::IsEnumeration)) {
        if (const QMetaObject* scope = type.metaObject()) {
            QString name = QString::fromLatin1(type.name());
            // Drops the qualification: "a::b::State" becomes "State". Without a colon lastIndexOf
            // gives -1, so mid(0) keeps the whole name.
            name = name.mid(name.lastIndexOf(u':') + 1);
            const int index = scope->indexOfEnumerator(name.toLatin1().constData());
            if (index >= 0) {
                // valueToKey returns null for a number with no enumerator, which becomes a null
                // string and matches no state.
                return QString::fromLatin1(scope->enumerator(index).valueToKey(value.toInt()));
            }
        }
    }
    return {};
}

QVariant NamedStateEquals(const QVariant& value, const QVariant& parameter,
                          std::initializer_list<QStringView> names) {
    if (!IsString(parameter)) {
        return false;
    }
    const QString wanted = parameter.toString();
    // The wanted name must be on the converter's own list, even if the value has that name:
    // "ValidPin" passed to PinStatesEquality is false.
    if (std::find(names.begin(), names.end(), wanted) == names.end()) {
        return false;
    }
    return EnumName(value) == wanted;
}

}  // namespace

QString TextOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    // Booleans are spelled with a capital, where QVariant's own toString would give "true" or
    // "false".
    if (IsBool(value)) {
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return value.toString();
}

QVariant BooleanToVisibility(const QVariant& value, const QVariant& parameter) {
    if (!IsBool(value)) {
        return value;
    }
    // The inequality acts as an exclusive or: true with an inverting parameter is true != true,
    // hence Collapsed.
    return VisibilityOf(value.toBool() != IsInverted(parameter));
}

QVariant BooleanToVisibilityBack(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Visibility>() &&
           value.value<Visibility>() == Visibility::Visible;
}

QVariant InvertVisibility(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<Visibility>()) {
        return value;
    }
    return VisibilityOf(value.value<Visibility>() == Visibility::Collapsed);
}

QVariant NullToVisibility(const QVariant& value) {
    return VisibilityOf(!IsNoneOrEmpty(value));
}

QVariant NotNullToVisibility(const QVariant& value) {
    return VisibilityOf(IsNoneOrEmpty(value));
}

// Anything but a string is Collapsed, even a number.
QVariant StringVisibility(const QVariant& value) {
    return VisibilityOf(IsString(value) && !value.toString().trimmed().isEmpty());
}

QVariant CountToVisibility(const QVariant& value, const QVariant& parameter) {
    bool ok = false;
    // Text that is not a whole number counts as 0: "3" is Visible, while "2.5" and true (as
    // "True") are Collapsed. An inverting parameter swaps these.
    const int count = TextOf(value).toInt(&ok);
    return VisibilityOf(((ok ? count : 0) > 0) != IsInverted(parameter));
}

QVariant IndexToVisibility(const QVariant& value, const QVariant& parameter) {
    if (!parameter.isValid() || parameter.isNull()) {
        return VisibilityOf(false);
    }
    bool ok = false;
    const int index = TextOf(parameter).toInt(&ok);
    // The parameter is normalised through int but the value is not: parameter "01" matches value
    // 1, yet value "01" does not match parameter 1. A parameter that cannot be parsed becomes 0,
    // and a null value has empty text, which matches no index.
    return VisibilityOf(TextOf(value) == QString::number(ok ? index : 0));
}

QVariant EpisodeModelGuidanceToVisibility(const QVariant& value) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    return VisibilityOf(episode != nullptr && !episode->Guidance().isEmpty());
}

QVariant EpisodeModelToTransmissionDateVisibility(const QVariant& value) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    return VisibilityOf(episode != nullptr && HasTransmissionDate(*episode));
}

// Has the same date condition as the converter above, but archive requests hide the time as well.
QVariant EpisodeModelToTransmissionTimeVisibility(const QVariant& value) {
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    return VisibilityOf(episode != nullptr && HasTransmissionDate(*episode) &&
                        episode->RequestType() != data::RequestType::ARCHIVE);
}

QVariant CommandEnabledVisibility(const QVariant& value) {
    // The flag is checked first so that only a variant holding a QObject pointer is read as one.
    QObject* command =
        value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject*>() : nullptr;
    bool canExecute = false;
    // CanExecute is found by name at run time and has to be invokable with one QVariant, returning
    // bool. The direct connection makes the result available at once. If the call cannot be made,
    // the item is Collapsed.
    if (command != nullptr &&
        QMetaObject::invokeMethod(command, "CanExecute", Qt::DirectConnection, Q_RETURN_ARG(bool, canExecute),
                                  Q_ARG(QVariant, QVariant()))) {
        return VisibilityOf(canExecute);
    }
    return VisibilityOf(false);
}

QVariant DeviceFamilyToVisibility(const QVariant& value, const QVariant& parameter,
                                  const QVariant& matchForValue, const Services& services) {
    const QString family = TextOf(parameter);
    // A missing device family is treated as a caller's mistake and thrown, not mapped to
    // Collapsed.
    if (family.isEmpty()) {
        throw data::ArgumentException(QStringLiteral("parameter must not be null or empty"),
                                      QStringLiteral("parameter"));
    }
    if (family == u"AllDevice") {
        return VisibilityOf(true);
    }
    const bool xbox = services.IsXbox();
    if ((family == u"XBox" && !xbox) || (family == u"AllDeviceExceptXBox" && xbox)) {
        return VisibilityOf(true);
    }
    return VisibilityOf(matchForValue == value);
}

QVariant BooleanToOpacity(const QVariant& value, const QVariant& parameter) {
    // Non-booleans count as false, so they give 0.0, or 1.0 when inverted.
    const bool on = IsBool(value) && value.toBool();
    if (IsInverted(parameter)) {
        return on ? 0.0 : 1.0;
    }
    return on ? 1.0 : 0.0;
}

QVariant BooleanToOpacityBack(const QVariant& value) {
    bool ok = false;
    const double opacity = value.toDouble(&ok);
    // Only exactly 1.0 is true; 0.99, as seen midway through a fade, is false.
    return ok && opacity == 1.0;
}

QVariant BooleanToPasswordRevealMode(const QVariant& value) {
    return IsBool(value) && value.toBool() ? QStringLiteral("Visible") : QStringLiteral("Hidden");
}

QVariant BooleanToPasswordRevealModeBack(const QVariant& value) {
    return TextOf(value) == u"Visible";
}

QVariant BooleanFlip(const QVariant& value) {
    // A value that is not a boolean flips to true, because it counts as false first.
    return !(IsBool(value) && value.toBool());
}

QVariant BooleanToForegroundColour(const QVariant& value, const QVariant& trueBrush,
                                   const QVariant& falseBrush) {
    return IsBool(value) && value.toBool() ? trueBrush : falseBrush;
}

QVariant PassThrough(const QVariant& value) {
    return value;
}

QVariant ListDoesnotContainMultipleItemsBoolean(const QVariant& value) {
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        if (auto* model = qobject_cast<QAbstractItemModel*>(value.value<QObject*>())) {
            // Counts top-level rows only; children of a tree model are ignored.
            return model->rowCount() <= 1;
        }
        return false;
    }
    // Strings are excluded so that text is not taken for a sequence. A list of 0 or 1 items gives
    // true, and a value that is no list gives false.
    if (value.canConvert<QVariantList>() && !IsString(value)) {
        return value.value<QSequentialIterable>().size() <= 1;
    }
    return false;
}

QVariant LatestEpisode(const QVariant& value, const QString& latestProgId, const Services& services) {
    // Off the console the answer is false whatever the episode. A null id is refused here, but an
    // empty one is still compared.
    if (!services.IsXbox() || latestProgId.isNull()) {
        return false;
    }
    const auto* episode = RecordOf<data::EpisodeModel>(value);
    return episode != nullptr && episode->ProgrammeId() == latestProgId;
}

QVariant PinStatesEquality(const QVariant& value, const QVariant& parameter) {
    return NamedStateEquals(value, parameter,
                            {u"StateIsNotSet", u"NoPinHasBeenSet", u"PinIsRequired", u"PinIsNotRequired"});
}

QVariant GuidancePinValidationStateToBoolean(const QVariant& value, const QVariant& parameter) {
    return NamedStateEquals(value, parameter, {u"ValidPin", u"InvalidPin", u"Indeterminate"});
}

}  // namespace rewinda::uikit::converters
