#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "data/cms/storage/Progress.h"

namespace rewinda::data {

// One viewer's positions, completed episodes and account-linking prompt count.
class QzUserModel {
public:
    virtual ~QzUserModel() = default;

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    const QString& GamerTag() const { return _gamerTag; }
    void SetGamerTag(QString gamerTag) { _gamerTag = std::move(gamerTag); }
    QList<std::shared_ptr<Progress>>& ProgressList() { return _progressList; }
    const QList<std::shared_ptr<Progress>>& ProgressList() const { return _progressList; }
    void SetProgressList(QList<std::shared_ptr<Progress>> list) { _progressList = std::move(list); }
    // Media asset ids.
    QStringList& CompletedList() { return _completedList; }
    const QStringList& CompletedList() const { return _completedList; }
    void SetCompletedList(QStringList list) { _completedList = std::move(list); }
    int AccountLinkingStartupPromptCount() const { return _accountLinkingStartupPromptCount; }
    void SetAccountLinkingStartupPromptCount(int count) { _accountLinkingStartupPromptCount = count; }

protected:
    QzUserModel() = default;

private:
    int _id = 0;
    QString _gamerTag;
    QList<std::shared_ptr<Progress>> _progressList;
    QStringList _completedList;
    int _accountLinkingStartupPromptCount = 0;
};

// The stored form; starts with both lists empty.
class CmsQzUserModel final : public QzUserModel {
public:
    CmsQzUserModel() = default;
};

}  // namespace rewinda::data
