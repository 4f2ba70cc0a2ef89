/*
 * Checks that DesktopLauncher opens http and https addresses and refuses all the others tried
 * here. A recorder takes the place of the desktop's URL handlers, so the return value of LaunchUri
 * and what really got through can both be compared.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>

#include "platform/system/Launcher.h"

namespace rewinda::platform::system {
namespace {

using namespace Qt::StringLiterals;

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(LauncherTest, OpensOnlyWebAddresses) {
    UrlRecorder recorder;
    // Stand in for the browser, so nothing leaves the test.
    for (const char* scheme : {"http", "https", "ms-windows-store", "file", "mailto", "javascript"}) {
        // The refused schemes are hooked too, so one that slipped through would show up in the
        // recorder.
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    DesktopLauncher launcher;

    EXPECT_TRUE(launcher.LaunchUri(QUrl(u"https://help.example/faq?id=1"_s)));
    // QUrl lower-cases the scheme, which is why the recorded address below begins with http.
    EXPECT_TRUE(launcher.LaunchUri(QUrl(u"HTTP://help.example/"_s)));
    for (const QString& refused :
         {u"ms-windows-store:PDP?PFN=Rewinda"_s, u"file:///etc/passwd"_s, u"mailto:a@example.com"_s,
          u"javascript:alert(1)"_s, u"/relative"_s, u""_s}) {
        EXPECT_FALSE(launcher.LaunchUri(QUrl(refused))) << refused.toStdString();
    }
    EXPECT_EQ(recorder.opened,
              (QList<QUrl>{QUrl(u"https://help.example/faq?id=1"_s), QUrl(u"http://help.example/"_s)}));

    // URL handlers are process-wide and would otherwise outlast this test.
    for (const char* scheme : {"http", "https", "ms-windows-store", "file", "mailto", "javascript"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

}  // namespace
}  // namespace rewinda::platform::system

#include "LauncherTest.moc"
