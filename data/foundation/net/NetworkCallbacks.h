#pragma once

#include <QJsonObject>
#include <QString>
#include "data/foundation/XmlDocument.h"

#include <functional>

#include "data/foundation/Exception.h"

namespace rewinda::data {

using XmlResultCallback = std::function<void(const XmlDocument&)>;
using JsonResultCallback = std::function<void(const QJsonObject&)>;
using StringResultCallback = std::function<void(const QString&)>;
using CompletedCallback = std::function<void()>;
using ErrorCallback = std::function<void(const Error&)>;

}  // namespace rewinda::data
