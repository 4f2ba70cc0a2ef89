#include "uikit/selectors/ChannelLogoResources.h"

#include <QQmlEngine>
#include <QStringList>

#include "uikit/converters/Converters.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

namespace {

const QString kVector = QStringLiteral("TransmissionChannelIconVector");

void Add(QQmlEngine* engine, const QString& key, const QString& code, bool colour, const QString& size) {
    auto* component = new QQmlComponent(engine, engine);
    // The codes come from the fixed lists above, never from a reply, so they can be set in the text.
    component->setData(
        QStringLiteral("import Rewinda.UiKit\nChannelLogo { code: \"%1\"; colour: %2; size: \"%3\" }\n")
            .arg(code, colour ? QStringLiteral("true") : QStringLiteral("false"), size)
            .toUtf8(),
        QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/UiKit/") + key + QStringLiteral(".qml")));
    ApplicationResources::Register(key, component);
}

}  // namespace

void ChannelLogoResources::Register(QQmlEngine* engine) {
    // The converters name the logos by the upper-case code, with the brand page's sizes.
    for (const QString& code : converters::allowedChannelCodes) {
        const QString upper = code.toUpper();
        for (const QString& size :
             {QString(), QStringLiteral("BrandHubSmall"), QStringLiteral("BrandHubLarge")}) {
            Add(engine, upper + kVector + size, upper, false, size);
        }
    }
    // The episode tiles name them by the code as written, plain and in colour.
    for (const QString& code : {QStringLiteral("Pv"), QStringLiteral("Cn"), QStringLiteral("Ze"),
                                QStringLiteral("Qz"), QStringLiteral("Tn"), QStringLiteral("Sv")}) {
        Add(engine, code + kVector, code, false, {});
        Add(engine, code + QStringLiteral("Colour") + kVector, code, true, {});
    }
    Add(engine, QStringLiteral("XX") + kVector, {}, false, {});
}

QQmlComponent* ChannelLogoResources::logo(const QString& key) const {
    return key.isEmpty() ? nullptr : ApplicationResources::Find(key);
}

}  // namespace rewinda::uikit
