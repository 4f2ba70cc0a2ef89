#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>

#include "data/foundation/models/RecordProperty.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::views {

// What a content tile shows: title, subtitle, summary, progress and marks. Its look is the layout's;
// its one rule is that a tile with a subtitle keeps its title to one line.
class ContentTile : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContentTileBase)
    using Visibility = platform::xaml::Visibility;
    REWINDA_RECORD_PROPERTY(Visibility, GuidanceOverlayVisibility, guidanceOverlayVisibility);
    REWINDA_RECORD_PROPERTY(int, MaxTitleLines, maxTitleLines);
    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QString, SummaryHeader, summaryHeader);
    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
    REWINDA_RECORD_PROPERTY(Visibility, PlayVisibility, playVisibility);
    REWINDA_RECORD_PROPERTY(Visibility, ProgressVisibility, progressVisibility);
    REWINDA_RECORD_PROPERTY(double, Progress, progress);
    REWINDA_RECORD_PROPERTY(Visibility, NewSeriesVisibility, newSeriesVisibility);
    REWINDA_RECORD_PROPERTY(Visibility, NewEpisodeVisibility, newEpisodeVisibility);
    REWINDA_RECORD_PROPERTY(Visibility, NextEpisodeVisibility, nextEpisodeVisibility);
    REWINDA_RECORD_PROPERTY(Visibility, AboutToExpireVisibility, aboutToExpireVisibility);
    REWINDA_RECORD_PROPERTY(Visibility, UnavailableVisibility, unavailableVisibility);
    REWINDA_RECORD_PROPERTY(QString, TimeUntilExpiry, timeUntilExpiry);
    REWINDA_RECORD_PROPERTY(bool, IsAutoplayCounterActive, isAutoplayCounterActive);
    REWINDA_RECORD_PROPERTY(int, AutoplayMaxCount, autoplayMaxCount);
    Q_PROPERTY(QString subtitle READ Subtitle WRITE SetSubtitle NOTIFY subtitleChanged)

public:
    explicit ContentTile(QQuickItem* parent = nullptr);

    QString Subtitle() const { return _subtitle; }
    // Two title lines without a subtitle, one with it.
    void SetSubtitle(const QString& value);

signals:
    void subtitleChanged();

private:
    QString _subtitle;
};

}  // namespace rewinda::views
