#pragma once

#include <QJsonObject>
#include <QString>
#include "data/foundation/XmlDocument.h"

#include <any>
#include <functional>

#include "data/foundation/Exception.h"

namespace rewinda::data {

using XmlResultCallback = std::function<void(const XmlDocument&)>;
using JsonResultCallback = std::function<void(const QJsonObject&)>;
using StringResultCallback = std::function<void(const QString&)>;
using CompletedCallback = std::function<void()>;
// Reads a document into records off the UI thread: it must touch nothing the UI thread owns, and may
// throw.
using XmlReadFunction = std::function<std::any(const XmlDocument&)>;
// Receives, on the UI thread, what an XmlReadFunction returned, or the error it threw.
using XmlReadOutcome = std::function<void(std::any& records, const Error& readError)>;
using ErrorCallback = std::function<void(const Error&)>;

}  // namespace rewinda::data
