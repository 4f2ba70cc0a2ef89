/*
 * Declares a list behaviour that turns item clicks into a see-all campaign value built from a
 * slice and its position on the home page.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariant>

#include "platform/xaml/Behavior.h"

namespace rewinda::platform::xaml {
class ItemClickEventArgs;
}

namespace rewinda::uikit {

// Labels a home slice's see-all list: any item click sends "homepage_<slice>_p<index + 1>_seeall".
class AnalyticsInternalCampaignSeeAllListViewBaseBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant slice READ Slice WRITE SetSlice NOTIFY sliceChanged)
    Q_PROPERTY(int index READ Index WRITE SetIndex NOTIFY indexChanged)

public:
    explicit AnalyticsInternalCampaignSeeAllListViewBaseBehaviour(QObject* parent = nullptr)
        : Behavior(parent) {}

    QVariant Slice() const { return _slice; }
    void SetSlice(const QVariant& slice);
    int Index() const { return _index; }
    void SetIndex(int index);

    // The clicked item plays no part in the value, so a null argument is accepted.
    void OnItemClick(platform::xaml::ItemClickEventArgs* e);

signals:
    void sliceChanged();
    void indexChanged();

protected:
    void OnAttached() override;

private:
    // May hold an object pointer or a shared pointer; CampaignNaming::SliceOf resolves either at
    // click time.
    QVariant _slice;
    // Counts from zero; the negative default stands for not set and keeps clicks from sending.
    int _index = -1;
};

}  // namespace rewinda::uikit
