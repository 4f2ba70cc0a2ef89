/*
 * Decides which URLs may receive credentials and builds URLs from a format and untrusted-length
 * text values. CheckCredentialTarget turns the yes or no of MayCarryCredentials into an Error,
 * while FillUrl passes its values through EncodeSegment. No state is kept.
 */
#include "data/gateway/GatewaySecurity.h"

#include <QHostAddress>

namespace rewinda::data {

bool GatewaySecurity::MayCarryCredentials(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https") {
        return true;
    }
    if (scheme != u"http") {
        return false;
    }
    const QString host = url.host().toLower();
    if (host == u"localhost") {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

Error GatewaySecurity::CheckCredentialTarget(const QUrl& url) {
    if (MayCarryCredentials(url)) {
        return {};
    }
    // User info, path and query are removed because they can hold secrets and this text may be
    // logged.
    return MakeError<InvalidOperationException>(
        QStringLiteral("Credentials are only sent over https or to this machine; refused for %1")
            .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemovePath)));
}

QString GatewaySecurity::EncodeSegment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString GatewaySecurity::FillUrl(const QString& format, const QString& first, const QString& second) {
    // Encoded values hold no braces, so one replacement cannot create another placeholder.
    QString url = format;
    url.replace(QStringLiteral("{0}"), EncodeSegment(first));
    // Without a second value, "{1}" is replaced by nothing.
    url.replace(QStringLiteral("{1}"), EncodeSegment(second));
    return url;
}

}  // namespace rewinda::data
