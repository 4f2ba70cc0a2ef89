#pragma once

#include <httplib.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace rewinda::stub {

void SendJson(httplib::Response& response, const QJsonObject& json, int status = 200);
void SendJson(httplib::Response& response, const QJsonArray& json, int status = 200);
void SendBytes(httplib::Response& response, const QByteArray& bytes, const char* contentType,
               int status = 200);
// A short JSON error body: {"error": message}.
void SendError(httplib::Response& response, int status, const QString& message);

// The request body as a JSON object; an empty body gives an empty object, anything else that is not an
// object gives none.
std::optional<QJsonObject> JsonBody(const httplib::Request& request);

QString FromStd(const std::string& text);

}  // namespace rewinda::stub
