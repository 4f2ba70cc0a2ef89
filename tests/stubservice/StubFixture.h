/*
 * Builds a new client on each call, aimed at the port of the suite's stub, and reads reply bodies
 * as JSON objects.
 */
#pragma once

#include "support/StubSuiteFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <string>

namespace rewinda::testing {

// The suite's stub, with an HTTP client of its own.
class StubFixture : public StubSuiteFixture {
protected:
    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Stub().Port());
        // The limits turn an unresponsive stub into a failed request instead of a long wait.
        client.set_connection_timeout(5, 0);
        client.set_read_timeout(10, 0);
        return client;
    }

    // A failed request, invalid JSON and a top level that is not an object all give an empty
    // object.
    static QJsonObject JsonOf(const httplib::Result& result) {
        return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object()
                      : QJsonObject();
    }
};

}  // namespace rewinda::testing
