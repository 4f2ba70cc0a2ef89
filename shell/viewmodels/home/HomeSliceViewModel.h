#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "data/gateway/SliceModel.h"
#include "platform/mvvm/ObservableObject.h"
#include "shell/viewmodels/DelegateCommand.h"
#include "shell/viewmodels/home/ItemCollectionWrapper.h"

namespace rewinda::shell {

class IDesignModeService;

// One home row: its items, whether it is the continue-watching or the "My List" row, and the commands
// that open one of its tiles or the row's own page.
class HomeSliceViewModel : public platform::mvvm::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QObject* slice READ SliceObject NOTIFY sliceChanged)
    Q_PROPERTY(QString title READ Title NOTIFY sliceChanged)
    Q_PROPERTY(QString summary READ Summary NOTIFY sliceChanged)
    Q_PROPERTY(QVariantList sliceItems READ SliceItemObjects NOTIFY sliceChanged)
    Q_PROPERTY(QObject* sliceItemCollectionWrapper READ SliceItemCollectionWrapperObject NOTIFY
                   sliceItemCollectionWrapperChanged)
    Q_PROPERTY(int sliceItemsCount READ SliceItemsCountOrZero NOTIFY sliceItemsCountChanged)
    Q_PROPERTY(bool isContinueWatching READ IsContinueWatching NOTIFY isContinueWatchingChanged)
    Q_PROPERTY(bool isMyList READ IsMyList NOTIFY isMyListChanged)
    Q_PROPERTY(int index READ Index CONSTANT)
    Q_PROPERTY(QObject* navigateToBrandCommand READ NavigateToBrandCommandObject CONSTANT)
    Q_PROPERTY(QObject* navigateToChildViewCommand READ NavigateToChildViewCommandObject CONSTANT)

public:
    using NavigateAction = std::function<void(const QVariant&)>;

    explicit HomeSliceViewModel(std::shared_ptr<IDesignModeService> designModeService = {},
                                QObject* parent = nullptr);

    const std::shared_ptr<data::SliceModel>& Slice() const { return slice; }
    // Recomputes the row's flags and items; tiles off the continue-watching row lose their resume data.
    void SetSlice(std::shared_ptr<data::SliceModel> value);

    const std::shared_ptr<ItemCollectionWrapper>& SliceItemCollectionWrapper() const {
        return itemCollectionWrapper;
    }
    std::optional<int> SliceItemsCount() const { return sliceItemsCount; }
    bool IsContinueWatching() const { return isContinueWatching; }
    bool IsMyList() const { return isMyList; }

    const NavigateAction& Navigate() const { return _navigate; }
    void SetNavigate(NavigateAction value) { _navigate = std::move(value); }
    int Index() const { return _index; }
    void SetIndex(int value) { _index = value; }

    // Executed with a tile's slice item: a brand opens its hub, an episode starts playback.
    const std::shared_ptr<DelegateCommand>& NavigateToBrandCommand() const { return _navigateToBrandCommand; }
    // Opens the row's page; the continue-watching and "My List" rows open the personal area.
    const std::shared_ptr<DelegateCommand>& NavigateToChildViewCommand() const {
        return _navigateToChildViewCommand;
    }

    // What opening a tile navigates with: a brand's hub, or playback of an episode (resumed when
    // `resume`); none for an item that is neither.
    static QVariant NavigationTargetFor(const data::SliceItemModel* item, bool resume);

    QObject* SliceObject() const;
    QString Title() const;
    QString Summary() const;
    QVariantList SliceItemObjects() const;
    QObject* SliceItemCollectionWrapperObject() const;
    int SliceItemsCountOrZero() const { return sliceItemsCount.value_or(0); }
    QObject* NavigateToBrandCommandObject() const;
    QObject* NavigateToChildViewCommandObject() const;

signals:
    void sliceChanged();
    void sliceItemCollectionWrapperChanged();
    void sliceItemsCountChanged();
    void isContinueWatchingChanged();
    void isMyListChanged();

private:
    void OnNavigateToBrand(const QVariant& parameter) const;
    void OnNavigateToChildView() const;

    std::shared_ptr<data::SliceModel> slice;
    std::shared_ptr<ItemCollectionWrapper> itemCollectionWrapper;
    std::optional<int> sliceItemsCount;
    bool isContinueWatching = false;
    bool isMyList = false;
    NavigateAction _navigate;
    int _index = 0;
    std::shared_ptr<DelegateCommand> _navigateToBrandCommand;
    std::shared_ptr<DelegateCommand> _navigateToChildViewCommand;
};

}  // namespace rewinda::shell
