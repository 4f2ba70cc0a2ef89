#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// What the error page offers, as flags.
enum class CommandOptions : int { None = 0, GoBack = 1, RefreshParentData = 2, RefreshData = 4, ExitApp = 8 };

// The error page's navigation parameter: the texts to show and the commands to offer.
class ExceptionDetailsModel : public QObject {
    Q_OBJECT

public:
    explicit ExceptionDetailsModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QString, Message, message);
    // A combination of CommandOptions values.
    REWINDA_RECORD_PROPERTY(int, RequiredCommands, requiredCommands);

public:
    bool Offers(CommandOptions option) const { return (RequiredCommands() & int(option)) != 0; }
};

}  // namespace rewinda::shell
