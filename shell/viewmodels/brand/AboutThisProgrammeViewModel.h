#pragma once

#include <QObject>
#include <QString>

#include "shell/viewmodels/CoreViewModel.h"

namespace rewinda::shell {

// The about-this-programme dialog: the brand's summary and how many episodes are on demand.
class AboutThisProgrammeViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QString summary READ Summary NOTIFY summaryChanged)
    Q_PROPERTY(QString contentSummary READ ContentSummary NOTIFY contentSummaryChanged)

public:
    AboutThisProgrammeViewModel() = default;

    using CoreViewModel::BindToData;
    // Takes an AboutThisProgrammeDialogModel; anything else changes nothing.
    void BindToData(const QVariant& data) override;
    void ClearCachedState() override;

    const QString& Summary() const { return _summary; }
    void SetSummary(QString value) { Set(_summary, std::move(value), u"Summary"); }
    const QString& ContentSummary() const { return _contentSummary; }
    void SetContentSummary(QString value) { Set(_contentSummary, std::move(value), u"ContentSummary"); }

signals:
    void summaryChanged();
    void contentSummaryChanged();

private:
    QString _summary;
    QString _contentSummary;
};

}  // namespace rewinda::shell
