#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/CollectionModel.h"
#include "shell/viewmodels/ContentWrapper.h"
#include "shell/viewmodels/EpisodeFormatting.h"

namespace rewinda::shell {

// A collection as the collections page shows it.
class CollectionWrapperViewModel : public ContentWrapper<data::CollectionModel> {
    Q_OBJECT
    Q_PROPERTY(QString summaryHeader READ SummaryHeader NOTIFY wrappedValueChanged)
    Q_PROPERTY(QString subtitle READ Subtitle CONSTANT)

public:
    explicit CollectionWrapperViewModel(std::shared_ptr<data::CollectionModel> collection = {},
                                        QObject* parent = nullptr)
        : ContentWrapper(parent) {
        SetWrappedValue(std::move(collection));
    }

    // The episode count text of the collection's programme count; null without a collection.
    QString SummaryHeader() const {
        return WrappedValue() ? EpisodeFormatting::FormatEpisodeCount(WrappedValue()->ProgrammeCount())
                              : QString();
    }
    // Collections have no subtitle.
    QString Subtitle() const { return {}; }
};

}  // namespace rewinda::shell
