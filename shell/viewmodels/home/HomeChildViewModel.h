/*
 * Declares the row page's bindable state in two forms: C++ callers get shared pointers and an
 * optional count, while QML gets object pointers, a variant list and a plain number. The slice,
 * title and items all come from the slice and share one change signal. The count is stored
 * separately, so code that replaces the slice has to set the count too.
 */
#pragma once

#include <QObject>
#include <QVariantList>
#include <memory>
#include <optional>

#include "data/gateway/SliceModel.h"
#include "platform/di/Container.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "shell/viewmodels/DelegateCommand.h"

namespace rewinda::shell {

// The page of one home row: all of its items in a grid.
class HomeChildViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(int sliceIndex READ SliceIndex NOTIFY sliceIndexChanged)
    Q_PROPERTY(QObject* slice READ SliceObject NOTIFY sliceChanged)
    Q_PROPERTY(QString title READ Title NOTIFY sliceChanged)
    Q_PROPERTY(QVariantList sliceItems READ SliceItemObjects NOTIFY sliceChanged)
    Q_PROPERTY(int sliceItemsCount READ SliceItemsCountOrZero NOTIFY sliceItemsCountChanged)
    Q_PROPERTY(QObject* sliceItemActionedCommand READ SliceItemActionedCommandObject CONSTANT)

public:
    using Inject = platform::di::Deps<IDesignModeService>;

    explicit HomeChildViewModel(std::shared_ptr<IDesignModeService> designModeService);

    using CoreViewModel::BindToData;
    void BindToData(const QVariant& data) override;
    void ClearCachedState() override;
    // The page's tiles decide between playing and navigating.
    void NavigateOrPlay(const QVariant& parameter) { (void)parameter; }

    int SliceIndex() const { return sliceIndex; }
    void SetSliceIndex(int value);
    const std::shared_ptr<data::SliceModel>& Slice() const { return slice; }
    void SetSlice(std::shared_ptr<data::SliceModel> value);
    const std::shared_ptr<data::SliceItemModel>& SelectedSliceItem() const { return selectedSliceItem; }
    // Opens the item's brand.
    void SetSelectedSliceItem(std::shared_ptr<data::SliceItemModel> value);
    // No value means that there is no slice record, while 0 means a record without items.
    std::optional<int> SliceItemsCount() const { return sliceItemsCount; }
    void SetSliceItemsCount(std::optional<int> value);
    // Executed with a tile's item: opens a brand's hub or plays an episode from its start.
    const std::shared_ptr<DelegateCommand>& SliceItemActionedCommand() const {
        return _sliceItemActionedCommand;
    }

    QObject* SliceObject() const;
    // Read from the slice on each call rather than stored, so it can't differ from the current
    // record.
    QString Title() const { return slice ? slice->Title() : QString(); }
    QVariantList SliceItemObjects() const;
    // The QML property is a plain int, so a missing count is shown as 0 and QML can't tell it from
    // an empty row.
    int SliceItemsCountOrZero() const { return sliceItemsCount.value_or(0); }
    QObject* SliceItemActionedCommandObject() const;

signals:
    void sliceIndexChanged();
    // Also announces the title and the item list, which have no signals of their own.
    void sliceChanged();
    void selectedSliceItemChanged();
    void sliceItemsCountChanged();

private:
    int sliceIndex = 0;
    // Shares ownership of the record with the navigation model it came from, so the record
    // outlives that model while the page shows it.
    std::shared_ptr<data::SliceModel> slice;
    std::shared_ptr<data::SliceItemModel> selectedSliceItem;
    std::optional<int> sliceItemsCount;
    // Created once in the constructor and not replaced, which lets its property be CONSTANT. Its
    // lambda holds a plain `this`, so it must not be executed after the view model is destroyed.
    std::shared_ptr<DelegateCommand> _sliceItemActionedCommand;
};

}  // namespace rewinda::shell
