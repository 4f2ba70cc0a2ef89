/*
 * Gathers the sign-up fields on top of the base registration record; it stores them and has no
 * checking code of its own.
 */
#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/CatalogueEnums.h"
#include "data/foundation/models/RecordProperty.h"
#include "data/foundation/models/RegistrationModel.h"

namespace rewinda::data {

class CmsRegistrationModel : public RegistrationModel {
    Q_OBJECT

public:
    explicit CmsRegistrationModel(QObject* parent = nullptr) : RegistrationModel(parent) {}

    REWINDA_RECORD_PROPERTY(QString, EmailAddress, emailAddress);
    REWINDA_RECORD_PROPERTY(QString, Password, password);
    REWINDA_RECORD_PROPERTY(QString, ConfirmedPassword, confirmedPassword);
    REWINDA_RECORD_PROPERTY(QString, FirstName, firstName);
    REWINDA_RECORD_PROPERTY(QString, LastName, lastName);
    // The second name lowers just the first letter, so it is spelled dOB, not dob.
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, DOB, dOB);
    REWINDA_RECORD_PROPERTY(bool, TermsAgreed, termsAgreed);
    REWINDA_RECORD_PROPERTY(bool, PrivacyPolicyAgreed, privacyPolicyAgreed);
    // The enum has two values and none for "not given"; its full name avoids a clash with the
    // property.
    REWINDA_RECORD_PROPERTY(rewinda::data::Gender, Gender, gender);
};

}  // namespace rewinda::data
