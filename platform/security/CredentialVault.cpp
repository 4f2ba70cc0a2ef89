#include "platform/security/CredentialVault.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QStringList>

#include "platform/system/Dispatcher.h"

namespace rewinda::platform::security {

namespace {

Q_LOGGING_CATEGORY(lcVault, "rewinda.auth")

const QStringList& KeyringServiceNames() {
    static const QStringList names = {QStringLiteral("org.freedesktop.secrets"),
                                      QStringLiteral("org.kde.kwalletd6"),
                                      QStringLiteral("org.kde.kwalletd5")};
    return names;
}

CredentialVault::Mode ChooseMode() {
    if (qEnvironmentVariable("REWINDA_CREDENTIALS").compare(u"memory", Qt::CaseInsensitive) == 0) {
        return CredentialVault::Mode::MemoryOnly;
    }
    return CredentialVault::KeyringServiceAnswers(std::chrono::milliseconds(1500))
               ? CredentialVault::Mode::Keyring
               : CredentialVault::Mode::MemoryOnly;
}

// Entries of one resource share the keyring "service"; the user name is the entry's key.
template <typename Job>
Job* NewJob(const QString& resource, const QString& userName) {
    auto* job = new Job(resource);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(userName);
    return job;
}

}  // namespace

CredentialVault::CredentialVault(std::shared_ptr<system::Dispatcher> dispatcher, std::optional<Mode> mode)
    : _dispatcher(std::move(dispatcher)), _mode(mode.value_or(ChooseMode())) {
    if (_mode == Mode::MemoryOnly) {
        qCInfo(lcVault) << "no keyring service answers; signed-in credentials are kept for this run only";
        _warned = true;
    }
}

CredentialVault::~CredentialVault() {
    *_alive = false;
}

QString CredentialVault::MemoryKey(const QString& resource, const QString& userName) {
    // The length prefix keeps ("ab", "c") and ("a", "bc") apart.
    return QString::number(resource.size()) + u':' + resource + userName;
}

void CredentialVault::KeepInMemory(const QString& key, const QString& secret) {
    _memory.insert(key, secret);
    if (!_warned) {
        qCWarning(lcVault) << "the keyring refused a secret; it is kept for this run only";
        _warned = true;
    }
}

bool CredentialVault::KeyringServiceAnswers(std::chrono::milliseconds bound) {
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        return false;
    }
    const QString connectionName = QStringLiteral("rewinda-keyring-probe");
    bool found = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
        const auto ask = [&](const QString& method, const QVariantList& arguments) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), method);
            call.setArguments(arguments);
            return bus.call(call, QDBus::Block, int(bound.count()));
        };
        if (bus.isConnected()) {
            const QDBusMessage activatable = ask(QStringLiteral("ListActivatableNames"), {});
            const QStringList startable = activatable.type() == QDBusMessage::ReplyMessage
                                              ? activatable.arguments().value(0).toStringList()
                                              : QStringList();
            for (const QString& name : KeyringServiceNames()) {
                if (startable.contains(name)) {
                    found = true;
                    break;
                }
                const QDBusMessage owned = ask(QStringLiteral("NameHasOwner"), {name});
                if (owned.type() != QDBusMessage::ReplyMessage) {
                    break;  // the bus does not answer in time; do not wait for each name
                }
                if (owned.arguments().value(0).toBool()) {
                    found = true;
                    break;
                }
            }
        }
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return found;
}

void CredentialVault::Store(const QString& resource, const QString& userName, const QString& secret,
                            std::function<void(bool)> done) {
    const QString key = MemoryKey(resource, userName);
    if (_mode == Mode::MemoryOnly) {
        _memory.insert(key, secret);
        _dispatcher->Post([done = std::move(done)] { done(true); });
        return;
    }
    auto* job = NewJob<QKeychain::WritePasswordJob>(resource, userName);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [this, alive = _alive, key, secret, done = std::move(done)](QKeychain::Job* finished) {
                         if (!*alive) {
                             return;
                         }
                         if (finished->error() == QKeychain::NoError) {
                             _memory.remove(key);
                         } else {
                             KeepInMemory(key, secret);
                         }
                         done(true);
                     });
    job->start();
}

void CredentialVault::Read(const QString& resource, const QString& userName,
                           std::function<void(std::optional<QString>)> done) {
    const QString key = MemoryKey(resource, userName);
    if (_mode == Mode::MemoryOnly || _memory.contains(key)) {
        std::optional<QString> secret;
        if (_memory.contains(key)) {
            secret = _memory.value(key);
        }
        _dispatcher->Post([done = std::move(done), secret] { done(secret); });
        return;
    }
    auto* job = NewJob<QKeychain::ReadPasswordJob>(resource, userName);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [alive = _alive, done = std::move(done)](QKeychain::Job* finished) {
                         if (!*alive) {
                             return;
                         }
                         if (finished->error() == QKeychain::NoError) {
                             done(static_cast<QKeychain::ReadPasswordJob*>(finished)->textData());
                             return;
                         }
                         if (finished->error() != QKeychain::EntryNotFound) {
                             qCWarning(lcVault) << "the keyring could not be read:" << finished->error();
                         }
                         done(std::nullopt);
                     });
    job->start();
}

void CredentialVault::Remove(const QString& resource, const QString& userName,
                             std::function<void(bool)> done) {
    _memory.remove(MemoryKey(resource, userName));
    if (_mode == Mode::MemoryOnly) {
        _dispatcher->Post([done = std::move(done)] { done(true); });
        return;
    }
    auto* job = NewJob<QKeychain::DeletePasswordJob>(resource, userName);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [alive = _alive, done = std::move(done)](QKeychain::Job* finished) {
                         if (!*alive) {
                             return;
                         }
                         const bool gone = finished->error() == QKeychain::NoError ||
                                           finished->error() == QKeychain::EntryNotFound;
                         if (!gone) {
                             qCWarning(lcVault)
                                 << "the keyring could not remove a secret:" << finished->error();
                         }
                         done(gone);
                     });
    job->start();
}

}  // namespace rewinda::platform::security
