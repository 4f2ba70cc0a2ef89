#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Labels a button for analytics: a click sends its `prefix` as the internal campaign value.
class AnalyticsInternalCampaignButtonBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prefix READ Prefix WRITE SetPrefix)

public:
    explicit AnalyticsInternalCampaignButtonBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    QString Prefix() const { return _prefix; }
    void SetPrefix(const QString& prefix) { _prefix = prefix; }

protected:
    void OnAttached() override;

private slots:
    void OnClick();

private:
    QString _prefix;
};

}  // namespace rewinda::uikit
