#include "Responses.h"

#include <QJsonDocument>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

void SendJson(httplib::Response& response, const QJsonObject& json, int status) {
    SendBytes(response, QJsonDocument(json).toJson(QJsonDocument::Compact), "application/json", status);
}

void SendJson(httplib::Response& response, const QJsonArray& json, int status) {
    SendBytes(response, QJsonDocument(json).toJson(QJsonDocument::Compact), "application/json", status);
}

void SendBytes(httplib::Response& response, const QByteArray& bytes, const char* contentType, int status) {
    response.status = status;
    response.set_content(bytes.constData(), size_t(bytes.size()), contentType);
}

void SendError(httplib::Response& response, int status, const QString& message) {
    SendJson(response, QJsonObject{{u"error"_s, message}}, status);
}

std::optional<QJsonObject> JsonBody(const httplib::Request& request) {
    if (request.body.empty()) {
        return QJsonObject{};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

QString FromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace rewinda::stub
