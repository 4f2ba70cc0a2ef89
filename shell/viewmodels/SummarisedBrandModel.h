#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/BrandModel.h"
#include "shell/viewmodels/ContentWrapper.h"

namespace rewinda::shell {

// A brand as lists and tiles show it, with the texts a tile needs. The texts are computed on every
// read and raise nothing of their own; the flags are set by the list's owner.
class SummarisedBrandModel : public ContentWrapper<data::BrandModel> {
    Q_OBJECT
    Q_PROPERTY(QString shortSummary READ ShortSummary NOTIFY wrappedValueChanged)
    Q_PROPERTY(QString summaryHeader READ SummaryHeader NOTIFY wrappedValueChanged)
    Q_PROPERTY(bool isUnavailable READ IsUnavailable WRITE SetIsUnavailable NOTIFY isUnavailableChanged)
    Q_PROPERTY(bool newSeries READ NewSeries WRITE SetNewSeries NOTIFY newSeriesChanged)

public:
    explicit SummarisedBrandModel(std::shared_ptr<data::BrandModel> brand = {}, QObject* parent = nullptr);

    // The brand's short summary, or its long one when the short one is absent or blank.
    QString ShortSummary() const;
    // The episode count text for programme types that count episodes; null for Undefined, Oos and Fm.
    QString SummaryHeader() const;

    bool IsUnavailable() const { return _isUnavailable; }
    void SetIsUnavailable(bool value) { Set(_isUnavailable, value, u"IsUnavailable"); }
    bool NewSeries() const { return _newSeries; }
    void SetNewSeries(bool value) { Set(_newSeries, value, u"NewSeries"); }

signals:
    void isUnavailableChanged();
    void newSeriesChanged();

private:
    bool _isUnavailable = false;
    bool _newSeries = false;
};

}  // namespace rewinda::shell
