/*
 * Forwards the change signals of both label parts to the label's own signal, so bindings refresh
 * when either part changes.
 */
#include "data/foundation/models/GenreModel.h"

namespace rewinda::data {

GenreModel::GenreModel(QObject* parent) : QObject(parent) {
    connect(this, &GenreModel::nameChanged, this, &GenreModel::nameAndCountChanged);
    connect(this, &GenreModel::countChanged, this, &GenreModel::nameAndCountChanged);
}

QString GenreModel::NameAndCount() const {
    // The two-string arg() substitutes in one pass, so a name that itself contains "%2" stays
    // intact.
    return QStringLiteral("%1 (%2)").arg(Name(), QString::number(Count()));
}

}  // namespace rewinda::data
