/*
 * Pairs a brand with the query that led to it, so that one suggestion can be shown and opened by
 * itself.
 */
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "data/foundation/models/BrandModel.h"
#include "shell/viewmodels/QmlOwnership.h"

namespace rewinda::shell {

// One suggestion of the menu's search: a brand and the query it answers.
class SearchResultItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* brand READ BrandObject CONSTANT)
    Q_PROPERTY(QString queryText READ QueryText CONSTANT)

public:
    SearchResultItem(std::shared_ptr<data::BrandModel> brand, QString queryText, QObject* parent = nullptr)
        : QObject(parent), _brand(std::move(brand)), _queryText(std::move(queryText)) {}

    const std::shared_ptr<data::BrandModel>& Brand() const { return _brand; }
    // Both QML properties are CONSTANT and have no signal, so this setter and SetQueryText belong
    // before the item is shown: a later change would not refresh a binding.
    void SetBrand(std::shared_ptr<data::BrandModel> value) { _brand = std::move(value); }
    QString QueryText() const { return _queryText; }
    void SetQueryText(const QString& value) { _queryText = value; }

    // The shared pointer governs the brand's lifetime, so QML is given a pointer without
    // ownership.
    QObject* BrandObject() const { return CppOwned(_brand); }

private:
    std::shared_ptr<data::BrandModel> _brand;
    QString _queryText;
};

}  // namespace rewinda::shell
