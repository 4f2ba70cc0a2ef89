#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace rewinda::platform::system {
class Dispatcher;
}

namespace rewinda::platform::security {

// Secrets (tokens, passwords) kept by resource and user name in the desktop keyring (Secret Service or
// KWallet). Where no keyring answers, or the keyring refuses a write, the secret is kept in memory for
// this run only and that is logged once; a secret is never written to a clear-text file.
// Every callback runs later on the UI thread, never inside the call. UI thread only.
class CredentialVault {
public:
    enum class Mode { Keyring, MemoryOnly };

    // Without `mode`, MemoryOnly when REWINDA_CREDENTIALS=memory or when no keyring service answers
    // on the session bus within a short, bounded wait; otherwise Keyring.
    explicit CredentialVault(std::shared_ptr<system::Dispatcher> dispatcher, std::optional<Mode> mode = {});
    ~CredentialVault();

    void Store(const QString& resource, const QString& userName, const QString& secret,
               std::function<void(bool stored)> done);
    // Nothing when no secret is kept under these names.
    void Read(const QString& resource, const QString& userName,
              std::function<void(std::optional<QString> secret)> done);
    // Reports true when no secret is kept under these names afterwards.
    void Remove(const QString& resource, const QString& userName, std::function<void(bool removed)> done);

    Mode CurrentMode() const { return _mode; }

    // Whether a keyring service owns (or can be started for) its name on the session bus; gives up
    // after `bound`.
    static bool KeyringServiceAnswers(std::chrono::milliseconds bound);

private:
    void KeepInMemory(const QString& key, const QString& secret);
    static QString MemoryKey(const QString& resource, const QString& userName);

    std::shared_ptr<system::Dispatcher> _dispatcher;
    Mode _mode;
    QHash<QString, QString> _memory;
    bool _warned = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace rewinda::platform::security
