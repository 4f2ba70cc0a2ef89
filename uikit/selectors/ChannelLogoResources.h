#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlComponent>
#include <QString>

class QQmlEngine;

namespace rewinda::uikit {

// The channel logos among the application's shared templates: for every channel code the plain,
// colour and brand-page sizes under the keys the converters and tile view models name, and the
// unknown channel under "XXTransmissionChannelIconVector". From QML, `ChannelLogoResources.logo(key)`
// answers the template under a key a view model holds.
class ChannelLogoResources : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Registers every logo template, owned by `engine`. Registering again replaces them.
    static void Register(QQmlEngine* engine);

    Q_INVOKABLE QQmlComponent* logo(const QString& key) const;
};

}  // namespace rewinda::uikit
