/*
 * Exercises the exception hierarchy both as thrown objects and as Error handles that can be stored
 * and rethrown later. A handle is made by Clone, by MakeError or from the exception being handled,
 * and ErrorAs then asks for its concrete type. The tests guard against a handle losing that type
 * or its data on the way.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/foundation/Exception.h"

namespace rewinda::data {
namespace {

TEST(ExceptionTest, ErrorsKeepTheirConcreteTypeThroughCloneAndRethrow) {
    WebException web(QStringLiteral("The remote server returned an error: (404) Not Found."),
                     WebExceptionStatus::ProtocolError);
    web.SetStatusCode(404).SetResponseBody("missing").SetUrl(QUrl(QStringLiteral("https://example.test/a")));
    // The copy is taken after the setters, so it has to carry the status code and body as well as
    // the message.
    const Error error = web.Clone();

    const auto* asWeb = ErrorAs<WebException>(error);
    ASSERT_NE(asWeb, nullptr);
    EXPECT_EQ(asWeb->StatusCode(), 404);
    EXPECT_EQ(asWeb->ResponseBody(), QByteArray("missing"));
    EXPECT_EQ(asWeb->Status(), WebExceptionStatus::ProtocolError);
    EXPECT_EQ(ErrorAs<ArgumentException>(error), nullptr);
    // Rethrowing through the general handle must still reach a WebException handler; a plain throw
    // of a base reference would slice the object.
    EXPECT_THROW(error->Throw(), WebException);

    // No status code is told apart from any number, since a request can fail before a response
    // arrives.
    EXPECT_FALSE(WebException().StatusCode().has_value());
}

TEST(ExceptionTest, ArgumentErrorsFormAHierarchyApartFromAssertions) {
    const ArgumentNullException nullArg(QStringLiteral("service"));
    EXPECT_EQ(nullArg.ParamName(), QStringLiteral("service"));
    EXPECT_TRUE(dynamic_cast<const ArgumentException*>(&nullArg) != nullptr);
    // Handlers written for the base class also catch the null-argument case.
    EXPECT_THROW(nullArg.Throw(), ArgumentException);
    const Error assertion = MakeError<AssertionException>(QStringLiteral("Assertion failure in x"));
    // An assertion shares only the root class, so code that handles bad arguments does not swallow
    // it.
    EXPECT_EQ(ErrorAs<ArgumentException>(assertion), nullptr);
    EXPECT_NE(ErrorAs<Exception>(assertion), nullptr);
}

TEST(ExceptionTest, TextCarriesTypeMessageAndInnerError) {
    const Error inner = MakeError<FormatException>(QStringLiteral("bad number"));
    const InvalidOperationException outer(QStringLiteral("could not load"), inner);
    // The inner error is appended after the arrow with its own type name, while what() below holds
    // the outer message alone.
    EXPECT_EQ(outer.ToString(),
              QStringLiteral("InvalidOperationException: could not load ---> FormatException: bad number"));
    EXPECT_STREQ(outer.what(), "could not load");
    EXPECT_EQ(outer.InnerException(), inner);
}

TEST(ExceptionTest, CurrentExceptionBecomesAnError) {
    try {
        throw KeyNotFoundException(QStringLiteral("no such key"));
    } catch (...) {
        // The current exception exists only while a handler is running, so the call has to be made
        // inside the catch block.
        const Error error = Exception::FromCurrentException();
        ASSERT_NE(ErrorAs<KeyNotFoundException>(error), nullptr);
        EXPECT_EQ(error->Message(), QStringLiteral("no such key"));
    }
    try {
        throw std::runtime_error("disk full");
    } catch (...) {
        // A standard exception from outside the hierarchy is wrapped, with its what() text as the
        // message.
        const Error error = Exception::FromCurrentException();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->Message(), QStringLiteral("disk full"));
    }
    // Both handlers have ended, so nothing is being handled and the result is null.
    EXPECT_EQ(Exception::FromCurrentException(), nullptr);
}

}  // namespace
}  // namespace rewinda::data
