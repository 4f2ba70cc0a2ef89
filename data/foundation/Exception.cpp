/*
 * Stores and renders error text, and converts the exception being handled into an Error.
 */
#include "data/foundation/Exception.h"

namespace rewinda::data {

namespace {

// Wraps a foreign std::exception so that it can travel as an Error.
class ForeignException final : public Exception {
    REWINDA_EXCEPTION_TYPE(ForeignException)
public:
    using Exception::Exception;
};

}  // namespace

Exception::Exception(QString message, Error innerException)
    : _message(std::move(message)), _innerException(std::move(innerException)) {
    _what = _message.toUtf8();
}

QString Exception::ToString() const {
    QString text = TypeName();
    if (!_message.isEmpty()) {
        text += QStringLiteral(": ") + _message;
    }
    if (_innerException) {
        // Recurses down the chain, giving for example "IOException: a ---> TimeoutException: b".
        text += QStringLiteral(" ---> ") + _innerException->ToString();
    }
    return text;
}

const char* Exception::what() const noexcept {
    return _what.constData();
}

Error Exception::FromCurrentException() {
    const std::exception_ptr current = std::current_exception();
    if (!current) {
        // Outside a catch handler there is nothing to convert, so the result is a null Error.
        return {};
    }
    try {
        // Rethrowing recovers the concrete type. The Exception clause must stay ahead of its base
        // std::exception, or typed failures would be flattened into ForeignException.
        std::rethrow_exception(current);
    } catch (const Exception& e) {
        return e.Clone();
    } catch (const std::exception& e) {
        return std::make_shared<const ForeignException>(QString::fromUtf8(e.what()));
    } catch (...) {
        return std::make_shared<const ForeignException>(QStringLiteral("Unknown failure."));
    }
}

}  // namespace rewinda::data
