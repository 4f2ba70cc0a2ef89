#pragma once

#include <QDomDocument>
#include <QJsonObject>
#include <QString>

#include <functional>

#include "data/foundation/Exception.h"

namespace rewinda::data {

using XmlResultCallback = std::function<void(const QDomDocument&)>;
using JsonResultCallback = std::function<void(const QJsonObject&)>;
using StringResultCallback = std::function<void(const QString&)>;
using CompletedCallback = std::function<void()>;
using ErrorCallback = std::function<void(const Error&)>;

}  // namespace rewinda::data
