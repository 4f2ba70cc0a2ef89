/*
 * Adds one GET route per text document when the services are installed. Each file is read once,
 * has its {stub} marks replaced by the stub's own address and stays in memory, so a later change
 * on disk shows only after a restart.
 */
#include "Responses.h"
#include "ServiceRegistry.h"

#include <QDir>
#include <QFile>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

// The broadcaster's web documents: plain texts, the FAQ document, the help links and the contact-us
// page, from fixtures/texts/.
REWINDA_STUB_SERVICE(Texts) {
    const QDir directory(QDir(context.fixturesDir).filePath(u"texts"_s));
    const struct {
        const char* path;
        const char* file;
        const char* type;
    } documents[] = {
        {"/xbox/faq.txt", "faq.txt", "text/plain; charset=utf-8"},
        {"/xbox/tandc.txt", "tandc.txt", "text/plain; charset=utf-8"},
        {"/xbox/privacy.txt", "privacy.txt", "text/plain; charset=utf-8"},
        {"/devices/faq/xboxone.xml", "faq.xml", "application/xml; charset=utf-8"},
        {"/web/xbox/help.xml", "help.xml", "application/xml; charset=utf-8"},
        {"/web/help/contact-us", "contact-us.html", "text/html; charset=utf-8"},
    };
    for (const auto& document : documents) {
        QFile file(directory.filePath(QString::fromLatin1(document.file)));
        if (!file.open(QIODevice::ReadOnly)) {
            // StubServer::Start catches this and turns it into its error text and -1.
            throw std::runtime_error(std::string("cannot read the text fixture ") + document.file);
        }
        QString text = QString::fromUtf8(file.readAll());
        const QByteArray bytes = text.replace(u"{stub}"_s, context.baseUrl).toUtf8();
        // Points at a string literal, which outlives the local table, so the handler can keep the
        // bare pointer.
        const char* type = document.type;
        // Escapes each dot so that it matches only itself: /xbox/faq.txt becomes /xbox/faq\.txt.
        const std::string pattern =
            QString::fromLatin1(document.path).replace(u"."_s, u"\\."_s).toStdString();
        context.router.Get(pattern, [bytes, type](const httplib::Request&, httplib::Response& response,
                                                  const RouteMatch&) { SendBytes(response, bytes, type); });
    }
}

}  // namespace rewinda::stub
