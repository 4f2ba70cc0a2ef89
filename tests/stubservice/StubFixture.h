#pragma once

#include "support/StubService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <string>

namespace rewinda::testing {

// One stub for a whole test suite, reset before every test.
class StubFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _stub = std::make_unique<StubService>();
        QString error;
        ASSERT_TRUE(_stub->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite() { _stub.reset(); }
    void SetUp() override {
        ASSERT_TRUE(_stub && _stub->IsRunning()) << "the stub is not running";
        ASSERT_TRUE(_stub->Reset());
    }

    static StubService& Stub() { return *_stub; }

    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", _stub->Port());
        client.set_connection_timeout(5, 0);
        client.set_read_timeout(10, 0);
        return client;
    }

    static QJsonObject JsonOf(const httplib::Result& result) {
        return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object()
                      : QJsonObject();
    }

private:
    static inline std::unique_ptr<StubService> _stub;
};

}  // namespace rewinda::testing
