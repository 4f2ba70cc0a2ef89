#pragma once

#include <QString>
#include <QVariantList>

#include "data/foundation/Exception.h"

namespace rewinda::data {

// The sink behind Logger. The message is a composite-format template; the sink formats it with args.
class ILoggingRedirector {
public:
    virtual ~ILoggingRedirector() = default;
    virtual void Log(const QString& message, const QVariantList& args) = 0;
    virtual void Log(const Error& ex) = 0;
};

}  // namespace rewinda::data
