#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>

#include <optional>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Labels an item button of a home slice: a click sends "homepage_<slice>_p<slice index + 1>_l<index + 1>",
// with a label of the item's state as the extra value on the continue-watching and viewer's-list slices.
// The slice view model is read through its properties `slice`, `index`, `isContinueWatching`, `isMyList`.
class AnalyticsInternalCampaignHomePageButtonBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* homeSliceViewModel READ HomeSliceViewModel WRITE SetHomeSliceViewModel NOTIFY
                   homeSliceViewModelChanged)
    Q_PROPERTY(int index READ Index WRITE SetIndex)

public:
    explicit AnalyticsInternalCampaignHomePageButtonBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    QObject* HomeSliceViewModel() const { return _homeSliceViewModel; }
    void SetHomeSliceViewModel(QObject* viewModel);
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

signals:
    void homeSliceViewModelChanged();

protected:
    void OnAttached() override;

private slots:
    void OnClick();

private:
    QString ExtraValue(QObject* viewModel) const;

    QPointer<QObject> _homeSliceViewModel;
    int _index = 0;
};

}  // namespace rewinda::uikit
