/*
 * Provides the loopback servers and the self-signed certificate for HTTP tests. ThreadedServer
 * runs httplib's blocking loop on its own thread; its port, and so its Url, is known only after
 * Start. RawHttpServer works in the Qt event loop instead: it gathers bytes per socket until a
 * request is complete, stores it raw and sends a fixed reply, unless its mode says otherwise.
 */
#include "LoopbackServers.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace rewinda::testing {

// The thread is joinable only if Start got as far as creating it. stop() has to come before
// join(), because the listening loop does not return by itself.
ThreadedServer::~ThreadedServer() {
    if (_thread.joinable()) {
        _server->stop();
        _thread.join();
    }
}

void ThreadedServer::Start() {
    _server->set_tcp_nodelay(true);  // otherwise each reply waits for the client's delayed ACK
    // Binding happens on the caller's thread, so the port is known before the loop starts.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("loopback server could not bind");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() only works once the loop runs, so do not hand the server out before.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

std::string ThreadedServer::Url(const std::string& path, const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
}

RawHttpServer::RawHttpServer(Mode mode) : _mode(mode) {
    _server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&_server, &QTcpServer::newConnection, this, [this] { OnConnection(); });
}

QByteArray RawHttpServer::Url(const char* path, const char* scheme) const {
    return QByteArray(scheme) + "://127.0.0.1:" + QByteArray::number(Port()) + path;
}

void RawHttpServer::OnConnection() {
    // One newConnection signal can stand for several waiting sockets, so all of them are taken.
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        ++_connections;
        socket->setParent(this);
        // Each socket keeps its own buffer, so requests on parallel connections do not mix.
        socket->setProperty("buffer", QByteArray());
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
    }
}

void RawHttpServer::OnData(QTcpSocket* socket) {
    if (_mode == Mode::Silent) {
        socket->readAll();
        return;
    }
    if (_mode == Mode::DropOnData) {
        // Closes at once without an orderly shutdown, so the client sees a broken connection
        // instead of an empty reply.
        socket->abort();
        return;
    }
    if (_mode == Mode::AnswerAtOnce) {
        socket->readAll();
        socket->write(reply);
        socket->disconnectFromHost();
        return;
    }
    // A request can arrive in several pieces; each call adds its piece and returns until header
    // block and body are complete.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return;
    }
    qsizetype length = 0;
    for (const QByteArray& line : buffer.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:")) {
            // 15 is the length of "content-length:"; trimming removes the blank and the carriage
            // return. Without this header the length stays 0 and the request ends with its header
            // block.
            length = line.mid(15).trimmed().toLongLong();
        }
    }
    // The 4 covers the blank line's "\r\n\r\n": a head of 50 bytes with a body of 3 is complete at
    // 57.
    if (buffer.size() < headEnd + 4 + length) {
        return;
    }
    _requests.append(buffer.left(headEnd + 4 + length));
    socket->write(reply);
    // Closes only after the pending reply has been written.
    socket->disconnectFromHost();
}

QByteArray RawHttpServer::RequestLine(qsizetype index) const {
    const QByteArray& raw = _requests.at(index);
    return raw.left(raw.indexOf("\r\n"));
}

// Lines keep their carriage return except the last, because the block is cut before the final
// "\r\n\r\n".
QList<QByteArray> RawHttpServer::HeaderLines(qsizetype index) const {
    const QByteArray& raw = _requests.at(index);
    const qsizetype start = raw.indexOf("\r\n") + 2;
    const QByteArray block = raw.mid(start, raw.indexOf("\r\n\r\n") - start);
    return block.isEmpty() ? QList<QByteArray>() : block.split('\n');
}

QByteArray RawHttpServer::Body(qsizetype index) const {
    const QByteArray& raw = _requests.at(index);
    return raw.mid(raw.indexOf("\r\n\r\n") + 4);
}

namespace {

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is given as both issuer and subject, as fits a self-signed one.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    // X509_add_ext stores a copy, so the extension is still owned here.
    X509_EXTENSION_free(extension);
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::Create(const std::string& folder) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from one hour ago until one day ahead, counted in seconds from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Clients compare the address they connect to with this entry; CA:TRUE below lets the same
    // file serve as a CA bundle.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(cert, key, EVP_sha256());

    SelfSignedCertificate result{folder + "/cert.pem", folder + "/key.pem"};
    FILE* certFile = std::fopen(result.certificatePath.c_str(), "w");
    PEM_write_X509(certFile, cert);
    std::fclose(certFile);
    FILE* keyFile = std::fopen(result.keyPath.c_str(), "w");
    // No cipher is given, so the key is written without a passphrase.
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
    return result;
}

}  // namespace rewinda::testing
