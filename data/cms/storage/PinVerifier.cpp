#include "data/cms/storage/PinVerifier.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

#include "platform/security/SecureRandom.h"

namespace rewinda::data {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 120000;
constexpr int kHashBytes = 32;

QByteArray Derive(const QString& pin, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt, iterations,
                                              kHashBytes);
}

}  // namespace

QString PinVerifier::Create(const QString& pin) {
    const QByteArray salt = platform::security::SecureRandom::Bytes(16);
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(pin, salt, kIterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool PinVerifier::IsVerifier(const QString& text) {
    return text.startsWith(kScheme + QLatin1Char('$'));
}

bool PinVerifier::Matches(const QString& verifier, const QString& candidate) {
    const QStringList parts = verifier.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme) {
        return false;
    }
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > 10'000'000) {
        return false;
    }
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray actual = Derive(candidate, salt, iterations);
    if (expected.size() != actual.size() || expected.isEmpty()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        difference |= static_cast<unsigned char>(actual.at(i) ^ expected.at(i));
    }
    return difference == 0;
}

}  // namespace rewinda::data
