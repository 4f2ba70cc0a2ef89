#pragma once

#include <QString>

#include "data/foundation/DateTime.h"
#include "data/foundation/TimeSpan.h"

namespace rewinda::data {

// How far the viewer got in one episode. TotalSeconds is Position in seconds.
class Progress {
public:
    virtual ~Progress() = default;

    const QString& MediaAssetId() const { return _mediaAssetId; }
    void SetMediaAssetId(QString id) { _mediaAssetId = std::move(id); }
    TimeSpan Position() const { return _position; }
    void SetPosition(TimeSpan position) { _position = position; }
    double TotalSeconds() const { return _position.TotalSeconds(); }
    void SetTotalSeconds(double seconds) { _position = TimeSpan::FromSeconds(seconds); }
    const DateTime& LastUpdateDate() const { return _lastUpdateDate; }
    void SetLastUpdateDate(DateTime date) { _lastUpdateDate = date; }

protected:
    Progress() = default;

private:
    QString _mediaAssetId;
    TimeSpan _position;
    DateTime _lastUpdateDate;
};

class CmsProgress final : public Progress {
public:
    CmsProgress() = default;
};

}  // namespace rewinda::data
