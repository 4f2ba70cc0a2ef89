/*
 * Builds an exception hierarchy whose objects can be thrown or handed to callbacks as a shared,
 * read-only Error. Clone turns a caught exception into an Error, and Throw turns an Error back
 * into a thrown exception; both are virtual so that the concrete type survives the trip. Concrete
 * classes get these overrides from REWINDA_EXCEPTION_TYPE, and REWINDA_SIMPLE_EXCEPTION writes the
 * whole class where a message and an inner error are enough. A receiver either tests an Error with
 * ErrorAs or calls Throw to reach typed catch clauses.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <exception>
#include <memory>
#include <optional>

namespace rewinda::data {

// Declared ahead because Error names the class and the class itself holds an Error.
class Exception;

// A failure handed to a callback instead of being thrown.
using Error = std::shared_ptr<const Exception>;

// Gives a concrete exception class its name, a copy of itself as an Error and a typed rethrow.
#define REWINDA_EXCEPTION_TYPE(Name)                \
public:                                             \
    QString TypeName() const override {             \
        return QStringLiteral(#Name);               \
    }                                               \
    Error Clone() const override {                  \
        return std::make_shared<const Name>(*this); \
    }                                               \
    [[noreturn]] void Throw() const override {      \
        throw Name(*this);                          \
    }

// A derived class needs REWINDA_EXCEPTION_TYPE; without it the inherited Clone and Throw slice the
// object to its base, losing its type and extra fields.
class Exception : public std::exception {
public:
    explicit Exception(QString message = {}, Error innerException = {});
    ~Exception() override = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;

    const QString& Message() const { return _message; }
    const Error& InnerException() const { return _innerException; }

    virtual QString TypeName() const { return QStringLiteral("Exception"); }
    // The copy lets the Error outlive the catch handler; the inner error is shared with the
    // original, not duplicated.
    virtual Error Clone() const { return std::make_shared<const Exception>(*this); }
    // Throws the concrete type in each override, whereas a plain throw through a base reference
    // would slice to Exception.
    [[noreturn]] virtual void Throw() const { throw Exception(*this); }

    // "Type: message", followed by " ---> " and the inner error's text when there is one.
    QString ToString() const;
    // Gives the message alone in UTF-8, without type name or inner error. The pointer is valid
    // until this object is destroyed or assigned to.
    const char* what() const noexcept override;

    // The exception being handled, as an Error; a foreign std::exception keeps its what() text.
    static Error FromCurrentException();

private:
    QString _message;
    Error _innerException;
    // UTF-8 copy of _message made in the constructor, because what() hands out a raw pointer and
    // needs storage that lives as long as the exception.
    QByteArray _what;
};

template <typename T, typename... Args>
Error MakeError(Args&&... args) {
    // Arguments follow the order of T's own constructor, so a single string given for
    // ArgumentNullException is the parameter name, not the message.
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

// The error as T when it is one (or derives from it), else null.
template <typename T>
const T* ErrorAs(const Error& error) {
    // A null error also yields null. The result is borrowed and stays valid only while some Error
    // keeps the object alive.
    return dynamic_cast<const T*>(error.get());
}

class ArgumentException : public Exception {
    REWINDA_EXCEPTION_TYPE(ArgumentException)
public:
    explicit ArgumentException(QString message = {}, QString paramName = {}, Error innerException = {})
        : Exception(std::move(message), std::move(innerException)), _paramName(std::move(paramName)) {}
    // Empty when the thrower named no parameter, as with Ensure::Condition.
    const QString& ParamName() const { return _paramName; }

private:
    QString _paramName;
};

class ArgumentNullException : public ArgumentException {
    REWINDA_EXCEPTION_TYPE(ArgumentNullException)
public:
    // The name comes first here, the reverse of ArgumentException, so a lone string argument names
    // the parameter and the default message stays.
    explicit ArgumentNullException(QString paramName = {},
                                   QString message = QStringLiteral("Value cannot be null."))
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
    REWINDA_EXCEPTION_TYPE(ArgumentOutOfRangeException)
public:
    // Takes the name first, like ArgumentNullException, and swaps the two for the base
    // constructor.
    explicit ArgumentOutOfRangeException(
        QString paramName = {},
        QString message = QStringLiteral("Specified argument was out of the range of valid values."))
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

// Base must accept a message and then an inner error, as Exception does. ArgumentException does
// not fit, since its second parameter is the parameter name. DefaultMessage has to be a string
// literal for QStringLiteral.
#define REWINDA_SIMPLE_EXCEPTION(Name, Base, DefaultMessage)                                       \
    class Name : public Base {                                                                     \
        REWINDA_EXCEPTION_TYPE(Name)                                                               \
    public:                                                                                        \
        explicit Name(QString message = QStringLiteral(DefaultMessage), Error innerException = {}) \
            : Base(std::move(message), std::move(innerException)) {}                               \
    };

// These classes are siblings directly under Exception, so a handler for TimeoutException does not
// catch OperationCanceledException.
REWINDA_SIMPLE_EXCEPTION(InvalidOperationException, Exception,
                         "Operation is not valid due to the current state of the object.")
REWINDA_SIMPLE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
REWINDA_SIMPLE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
REWINDA_SIMPLE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
REWINDA_SIMPLE_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.")
REWINDA_SIMPLE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
REWINDA_SIMPLE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
REWINDA_SIMPLE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.")
REWINDA_SIMPLE_EXCEPTION(IOException, Exception, "I/O error occurred.")
REWINDA_SIMPLE_EXCEPTION(JsonException, Exception, "The JSON text is not valid.")
REWINDA_SIMPLE_EXCEPTION(AssertionException, Exception, "Assertion failure")

#undef REWINDA_SIMPLE_EXCEPTION

class XmlException : public Exception {
    REWINDA_EXCEPTION_TYPE(XmlException)
public:
    // Line and position stay 0 when the thrower supplies no location.
    explicit XmlException(QString message = QStringLiteral("The XML document is not valid."),
                          int lineNumber = 0, int linePosition = 0, Error innerException = {})
        : Exception(std::move(message), std::move(innerException)),
          _lineNumber(lineNumber),
          _linePosition(linePosition) {}
    int LineNumber() const { return _lineNumber; }
    int LinePosition() const { return _linePosition; }

private:
    int _lineNumber;
    int _linePosition;
};

// Why a web request failed; ProtocolError means a reply with an error status arrived.
enum class WebExceptionStatus {
    // The status a WebException carries when its creator passes none.
    UnknownError,
    ProtocolError,
    ConnectFailure,
    NameResolutionFailure,
    Timeout,
    SendFailure,
    ReceiveFailure,
    SecureChannelFailure,
    TrustFailure,
    RequestCanceled,
    ConnectionClosed,
};

class WebException : public Exception {
    REWINDA_EXCEPTION_TYPE(WebException)
public:
    explicit WebException(QString message = QStringLiteral("The remote request failed."),
                          WebExceptionStatus status = WebExceptionStatus::UnknownError,
                          Error innerException = {})
        : Exception(std::move(message), std::move(innerException)), _status(status) {}

    WebExceptionStatus Status() const { return _status; }
    // The HTTP status of the reply, absent when no reply arrived.
    const std::optional<int>& StatusCode() const { return _statusCode; }
    const QString& StatusDescription() const { return _statusDescription; }
    const QByteArray& ResponseBody() const { return _responseBody; }
    const QUrl& Url() const { return _url; }

    // The setters return the object itself so that calls can be chained. They have to run before
    // Clone or MakeError, because an Error points to a const object.
    WebException& SetStatusCode(std::optional<int> code) {
        _statusCode = code;
        return *this;
    }
    WebException& SetStatusDescription(QString description) {
        _statusDescription = std::move(description);
        return *this;
    }
    WebException& SetResponseBody(QByteArray body) {
        _responseBody = std::move(body);
        return *this;
    }
    WebException& SetUrl(QUrl url) {
        _url = std::move(url);
        return *this;
    }

private:
    WebExceptionStatus _status;
    // Optional, so that a missing status is distinct from any number.
    std::optional<int> _statusCode;
    QString _statusDescription;
    QByteArray _responseBody;
    QUrl _url;
};

}  // namespace rewinda::data
