#pragma once

#include <QString>

namespace rewinda::data {

// The asset information service's own report on a request.
class ServiceReport {
public:
    int ReturnCode() const { return _returnCode; }
    void SetReturnCode(int value) { _returnCode = value; }
    const QString& Description() const { return _description; }
    void SetDescription(QString value) { _description = std::move(value); }

private:
    int _returnCode = 0;
    QString _description;
};

}  // namespace rewinda::data
