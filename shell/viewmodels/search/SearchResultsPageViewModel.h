#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <memory>

#include "data/cms/providers/ISearchDataProvider.h"
#include "platform/Event.h"
#include "platform/di/Container.h"
#include "shell/navigation/models/SearchModel.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "shell/viewmodels/DelegateCommand.h"
#include "shell/viewmodels/SummarisedBrandModel.h"

namespace rewinda::shell {

using SummarisedBrandList = QList<std::shared_ptr<SummarisedBrandModel>>;

// The full search page: one query, the brands found for it, a busy flag and the page's states. Only
// the latest request's answer is shown, and the busy flag ends with the request that set it.
class SearchResultsPageViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QString queryText READ QueryText WRITE SetQueryText NOTIFY queryTextChanged)
    Q_PROPERTY(QString queryTextLabel READ QueryTextLabel NOTIFY queryTextLabelChanged)
    Q_PROPERTY(QVariantList results READ ResultObjects NOTIFY resultsChanged)
    Q_PROPERTY(bool isWorking READ IsWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(bool isNothingToShow READ IsNothingToShow NOTIFY isNothingToShowChanged)
    Q_PROPERTY(bool hasResults READ HasResults NOTIFY hasResultsChanged)
    Q_PROPERTY(QObject* navigateToBrandHubCommand READ NavigateToBrandHubCommandObject NOTIFY
                   navigateToBrandHubCommandChanged)

public:
    using Inject = platform::di::Deps<data::ISearchDataProvider, IDesignModeService>;

    static constexpr int SearchTermMaxLength = 50;

    SearchResultsPageViewModel(std::shared_ptr<data::ISearchDataProvider> searchDataProvider,
                               std::shared_ptr<IDesignModeService> designModeService);

    using CoreViewModel::BindToData;
    void BindToData(const QVariant& data) override;
    using CoreViewModel::RebindFromCachedState;
    // A back navigation keeps the query and its results; any other arrival starts afresh.
    void RebindFromCachedState(const QVariant& data, NavigationMode mode) override;
    void CmsExceptionHandler(const data::Error& error) override;
    // Reports an abandoned search when the page is left without opening a result.
    Q_INVOKABLE void OnNavigatingFrom();
    void Search(const QString& term);
    void SelectVisualState();
    void OnNavigateToBrandHub(const QVariant& parameter);
    static QString TruncateString(const QString& value, int maximumLength, bool& truncated);

    QString QueryText() const { return _queryText; }
    void SetQueryText(const QString& value);
    QString QueryTextLabel() const;
    const std::shared_ptr<SearchModel>& GetSearchModel() const { return _searchModel; }
    void SetSearchModel(std::shared_ptr<SearchModel> value);
    const SummarisedBrandList& Results() const { return _results; }
    void SetResults(SummarisedBrandList value);
    bool IsWorking() const { return _isWorking; }
    void SetIsWorking(bool value);
    bool IsNothingToShow() const { return _isNothingToShow; }
    void SetIsNothingToShow(bool value);
    bool HasResults() const { return _hasResults; }
    void SetHasResults(bool value);
    const std::shared_ptr<DelegateCommand>& NavigateToBrandHubCommand() const {
        return _navigateToBrandHubCommand;
    }
    void SetNavigateToBrandHubCommand(std::shared_ptr<DelegateCommand> value);
    const std::shared_ptr<data::ISearchDataProvider>& SearchDataProvider() const {
        return _searchDataProvider;
    }

    QVariantList ResultObjects() const;
    QObject* NavigateToBrandHubCommandObject() const;

    platform::Event<QObject*> SearchResultsUpdated;

signals:
    void queryTextChanged();
    void queryTextLabelChanged();
    void resultsChanged();
    void isWorkingChanged();
    void isNothingToShowChanged();
    void hasResultsChanged();
    void navigateToBrandHubCommandChanged();

private:
    void SearchResultsAvailable(const data::ContentList& results, quint64 request, const QString& query);
    void Report(bool sentOnExit, const QString& term);

    QString _queryText;
    std::shared_ptr<SearchModel> _searchModel;
    QString previousSearchTerm;
    bool isSearchTermModified = false;
    bool isNavigatingToBrand = false;
    QString analyticsPageName;
    std::shared_ptr<data::ISearchDataProvider> _searchDataProvider;
    std::shared_ptr<DelegateCommand> _navigateToBrandHubCommand;
    SummarisedBrandList _results;
    bool _isWorking = false;
    bool _isNothingToShow = false;
    bool _hasResults = false;
    // The latest request's tag; an answer with another tag belongs to a superseded request.
    quint64 _searchRequest = 0;
    // The request still waiting for its answer, 0 for none.
    quint64 _outstandingRequest = 0;
};

}  // namespace rewinda::shell
