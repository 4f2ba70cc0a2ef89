/*
 * Carries the details of a refused sign-in as properties of one QObject, so a caller can inspect
 * the status, the texts and the error together.
 */
#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/Exception.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// Why the gateway refused a sign-in.
class AuthenticationError : public QObject {
    Q_OBJECT

public:
    explicit AuthenticationError(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(int, StatusCode, statusCode);
    REWINDA_RECORD_PROPERTY(QString, ErrorCode, errorCode);
    REWINDA_RECORD_PROPERTY(QString, ErrorMessage, errorMessage);
    // Held as a value, so it can be read without a catch block.
    REWINDA_RECORD_PROPERTY(rewinda::data::Error, Exception, exception);
};

}  // namespace rewinda::data
