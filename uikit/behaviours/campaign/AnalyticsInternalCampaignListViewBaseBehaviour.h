#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariant>

#include "platform/xaml/Behavior.h"

namespace rewinda::platform::xaml {
class ItemClickEventArgs;
}

namespace rewinda::uikit {

// Labels a list for analytics: an item click sends `prefix`, or "<prefix>_link<position from 1>".
// The list must have item clicks enabled.
class AnalyticsInternalCampaignListViewBaseBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prefix READ Prefix WRITE SetPrefix)
    Q_PROPERTY(bool isIndexRequired READ IsIndexRequired WRITE SetIsIndexRequired)

public:
    explicit AnalyticsInternalCampaignListViewBaseBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    QString Prefix() const { return _prefix; }
    void SetPrefix(const QString& prefix) { _prefix = prefix; }
    bool IsIndexRequired() const { return _isIndexRequired; }
    void SetIsIndexRequired(bool value) { _isIndexRequired = value; }

    void OnItemClick(platform::xaml::ItemClickEventArgs* e);

protected:
    void OnAttached() override;

private:
    QString _prefix;
    bool _isIndexRequired = true;
};

}  // namespace rewinda::uikit
