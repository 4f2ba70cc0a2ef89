/*
 * Runs the full-page search, from the navigation parameter to the list of brands. BindToData
 * unpacks the search model, whose text passes through SetQueryText into Search, and Search tags
 * the request, clears the old list and asks the provider. Answers return through
 * SearchResultsAvailable and failures through CmsExceptionHandler, and both finish their work
 * through the UI dispatcher. _searchRequest holds the newest tag and _outstandingRequest the one
 * still awaited, which keeps late answers away from the list and the busy flag. Messages about
 * successful and abandoned searches are sent along the way.
 */
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"

#include <QPointer>

#include "data/foundation/Exception.h"
#include "shell/messages/SearchMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/viewmodels/QmlOwnership.h"

namespace rewinda::shell {

namespace {
constexpr int kLabelLength = 50;
}

SearchResultsPageViewModel::SearchResultsPageViewModel(
    std::shared_ptr<data::ISearchDataProvider> searchDataProvider,
    std::shared_ptr<IDesignModeService> designModeService)
    : previousSearchTerm(QStringLiteral("")),
      analyticsPageName(QStringLiteral("search")),
      _searchDataProvider(std::move(searchDataProvider)) {
    (void)designModeService;
    // Tests the field, not the parameter, which is already empty after the move.
    if (!_searchDataProvider) {
        throw data::ArgumentNullException(QStringLiteral("searchDataProvider"));
    }
}

// A parameter of another type makes the cast give null. SetSearchModel then passes on a null
// query, and no search starts.
void SearchResultsPageViewModel::BindToData(const QVariant& data) {
    auto object = NavigationParameter::ToObject(data);
    SetSearchModel(std::dynamic_pointer_cast<SearchModel>(object));
    SetNavigateToBrandHubCommand(
        std::make_shared<DelegateCommand>([this](const QVariant& p) { OnNavigateToBrandHub(p); }));
}

void SearchResultsPageViewModel::RebindFromCachedState(const QVariant& data, NavigationMode mode) {
    TrackNavigationFromCache();
    if (mode != NavigationMode::Back) {
        ClearCachedState();
        BindToData(data);
    }
}

void SearchResultsPageViewModel::SetSearchModel(std::shared_ptr<SearchModel> value) {
    _searchModel = std::move(value);
    SetQueryText(_searchModel ? _searchModel->QueryText() : QString());
}

void SearchResultsPageViewModel::SetQueryText(const QString& value) {
    // Stored before the search starts, because SearchResultsAvailable compares the answer's query
    // with this field and would drop an immediate answer if the old text were still here.
    _queryText = value;
    // Null means that there is no query and starts nothing. An empty but non-null string does go
    // to Search, which clears the list.
    if (!value.isNull()) {
        Search(value);
    }
    RaisePropertyChanged(u"QueryText");
    RaisePropertyChanged(u"QueryTextLabel");
}

QString SearchResultsPageViewModel::QueryTextLabel() const {
    // A query of 60 characters is shown as its first 50 and three dots, while one of exactly 50 is
    // shown whole. Only the label is shortened; _queryText keeps the full text.
    const QString shown =
        _queryText.size() > kLabelLength ? _queryText.left(kLabelLength) + QStringLiteral("...") : _queryText;
    return QChar(0x2018) + shown + QChar(0x2019);
}

void SearchResultsPageViewModel::Report(bool sentOnExit, const QString& term) {
    UnsuccessfullSearchMessage message;
    message.SetPageName(analyticsPageName);
    message.SetSearchTerm(term);
    // Counts the list as it stands now. Search reports before it clears the list, so the number
    // belongs to the earlier term.
    message.SetNumberOfResults(int(_results.size()));
    message.SetIsSentOnExit(sentOnExit);
    Messenger()->Send(message);
}

void SearchResultsPageViewModel::Search(const QString& term) {
    // Becomes null when the view model is destroyed, so work still queued or a late answer finds
    // nothing to act on.
    QPointer<SearchResultsPageViewModel> self(this);
    DispatcherHelper()->CheckBeginInvokeOnUI([self] {
        if (self) {
            self->SetIsServiceError(false);
            self->SetIsConnectionError(false);
        }
    });
    isNavigatingToBrand = false;
    // A shorter term is taken as giving up the previous one. Going from "doctor" to "docto" (6 to
    // 5 characters) reports "doctor" once; a further cut to "doct" reports nothing, because the
    // flag stays set until the page is left.
    if (!isSearchTermModified && term.size() < previousSearchTerm.size()) {
        Report(false, previousSearchTerm);
        isSearchTermModified = true;
    }
    previousSearchTerm = term;
    // The tag is taken before the work is queued, so when several searches wait for the
    // dispatcher, only the newest passes the check.
    const quint64 request = ++_searchRequest;
    DispatcherHelper()->CheckBeginInvokeOnUI([self, term, request] {
        if (!self || request != self->_searchRequest) {
            return;
        }
        self->_outstandingRequest = 0;
        self->SetIsWorking(false);
        self->SetResults({});
        const QString query = term.trimmed();
        // Counted after trimming, so " a " has length 1 and is not sent. Both flags are then
        // false: the page shows neither results nor the message that nothing was found.
        if (query.size() < 2) {
            self->SetHasResults(false);
            self->SetIsNothingToShow(false);
            return;
        }
        bool truncated = false;
        // Set before the call, since the provider may answer before it returns. Set afterwards, it
        // would overwrite the 0 left by that answer and the page would stay busy.
        self->_outstandingRequest = request;
        // The provider gets at most 50 characters, but the callback keeps the whole trimmed query.
        // The later comparison is with the full text, which a shortened copy would not match.
        self->_searchDataProvider->GetSearchResults(
            TruncateString(query, SearchTermMaxLength, truncated),
            [self, request, query](const data::ContentList& results) {
                if (self) {
                    self->SearchResultsAvailable(results, request, query);
                }
            },
            [self, request](const data::Error& error) {
                // A superseded request's failure is not this page's error.
                if (self && request == self->_searchRequest) {
                    self->CmsExceptionHandler(error);
                }
            });
        // Busy only while this request is still waiting; an answer may already have arrived.
        if (self && self->_outstandingRequest == request) {
            self->SetIsWorking(true);
        }
    });
}

void SearchResultsPageViewModel::SearchResultsAvailable(const data::ContentList& results, quint64 request,
                                                        const QString& query) {
    QPointer<SearchResultsPageViewModel> self(this);
    DispatcherHelper()->CheckBeginInvokeOnUI([self, results, request, query] {
        if (!self || request != self->_searchRequest) {
            // A superseded request: the newer one owns the list and the busy flag.
            return;
        }
        // Search can also be called with a term that is not in _queryText. Such an answer leaves
        // the list empty but still ends the busy state below.
        if (!query.isEmpty() && query.compare(self->_queryText.trimmed(), Qt::CaseInsensitive) == 0) {
            SummarisedBrandList list;
            for (const auto& result : results) {
                // Content that is not a brand is left out, so an answer with entries may still
                // give an empty list and the nothing-to-show state.
                if (auto brand = std::dynamic_pointer_cast<data::BrandModel>(result)) {
                    list.append(std::make_shared<SummarisedBrandModel>(brand));
                }
            }
            self->SetResults(std::move(list));
            // Listeners already see the new list, but the two state flags change only after they
            // have run.
            self->SearchResultsUpdated.Raise(self.data());
            self->SelectVisualState();
        }
        self->_outstandingRequest = 0;
        self->SetIsWorking(false);
    });
}

void SearchResultsPageViewModel::SelectVisualState() {
    const bool any = !_results.isEmpty();
    SetIsNothingToShow(!any);
    SetHasResults(any);
}

void SearchResultsPageViewModel::OnNavigateToBrandHub(const QVariant& parameter) {
    const auto object = NavigationParameter::ToObject(parameter);
    const auto* summarised = qobject_cast<const SummarisedBrandModel*>(object.get());
    if (summarised == nullptr) {
        return;
    }
    const auto brand = summarised->WrappedValue();
    SuccessfullSearchMessage message;
    message.SetPageName(analyticsPageName);
    message.SetSearchTerm(_queryText);
    message.SetNumberOfResults(int(_results.size()));
    message.SetBrandName(brand ? brand->BrandWebSafeTitle() : QString());
    Messenger()->Send(message);
    // Set before navigating, so that OnNavigatingFrom does not also report this search as
    // abandoned when the page is left.
    isNavigatingToBrand = true;
    if (NavigateTo() && brand) {
        NavigateTo()(QVariant::fromValue(brand));
    }
}

void SearchResultsPageViewModel::OnNavigatingFrom() {
    if (!isNavigatingToBrand && !_queryText.isEmpty()) {
        Report(true, _queryText);
    }
    // With an empty previous term no new term can be shorter, so the first search after this reset
    // reports nothing.
    previousSearchTerm = QStringLiteral("");
    isSearchTermModified = false;
}

// Superseded requests were already filtered out by the failure callback in Search. Both result
// flags go to false, so a failure is not presented as a search without matches.
void SearchResultsPageViewModel::CmsExceptionHandler(const data::Error& error) {
    CoreViewModel::CmsExceptionHandler(error);
    QPointer<SearchResultsPageViewModel> self(this);
    DispatcherHelper()->CheckBeginInvokeOnUI([self] {
        if (self) {
            self->_outstandingRequest = 0;
            self->SetIsWorking(false);
            self->SetIsNothingToShow(false);
            self->SetHasResults(false);
        }
    });
}

QString SearchResultsPageViewModel::TruncateString(const QString& value, int maximumLength, bool& truncated) {
    // Reset first, so that a value left in the caller's variable cannot pass for a cut. 50
    // characters at a limit of 50 come back unchanged; 51 lose the last one and set the flag.
    truncated = false;
    if (value.isEmpty() || value.size() <= maximumLength) {
        return value;
    }
    truncated = true;
    return value.left(maximumLength);
}

void SearchResultsPageViewModel::SetResults(SummarisedBrandList value) {
    // Every search hands over a new list, so each one is announced.
    _results = std::move(value);
    RaisePropertyChanged(u"Results");
}

void SearchResultsPageViewModel::SetIsWorking(bool value) {
    _isWorking = value;
    RaisePropertyChanged(u"IsWorking");
}

void SearchResultsPageViewModel::SetIsNothingToShow(bool value) {
    _isNothingToShow = value;
    RaisePropertyChanged(u"IsNothingToShow");
}

void SearchResultsPageViewModel::SetHasResults(bool value) {
    _hasResults = value;
    RaisePropertyChanged(u"HasResults");
}

void SearchResultsPageViewModel::SetNavigateToBrandHubCommand(std::shared_ptr<DelegateCommand> value) {
    _navigateToBrandHubCommand = std::move(value);
    RaisePropertyChanged(u"NavigateToBrandHubCommand");
}

QVariantList SearchResultsPageViewModel::ResultObjects() const {
    QVariantList list;
    for (const auto& result : _results) {
        list.append(QVariant::fromValue(CppOwned(result)));
    }
    return list;
}

QObject* SearchResultsPageViewModel::NavigateToBrandHubCommandObject() const {
    return CppOwned(_navigateToBrandHubCommand);
}

}  // namespace rewinda::shell
