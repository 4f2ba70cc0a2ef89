#include "Responses.h"
#include "ServiceRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

const char* ContentTypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"m3u8") {
        return "application/vnd.apple.mpegurl";
    }
    if (suffix == u"ts") {
        return "video/mp2t";
    }
    if (suffix == u"mp4") {
        return "video/mp4";
    }
    if (suffix == u"png") {
        return "image/png";
    }
    if (suffix == u"jpg" || suffix == u"jpeg") {
        return "image/jpeg";
    }
    return "application/octet-stream";
}

// Serves a file below `root`; anything that resolves outside it (.., links) is not found. Byte ranges
// are answered by the server from the whole body.
void SendFile(const QString& root, const QString& relativePath, httplib::Response& response) {
    const QString rootPath = QFileInfo(root).canonicalFilePath();
    const QFileInfo info(QDir(root).filePath(relativePath));
    const QString path = info.canonicalFilePath();
    if (rootPath.isEmpty() || path.isEmpty() || !path.startsWith(rootPath + u'/') || !info.isFile()) {
        SendError(response, 404, u"no such media: "_s + relativePath);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SendError(response, 404, u"cannot read media: "_s + relativePath);
        return;
    }
    // The status stays unset so that the server answers a range request with 206.
    const QByteArray bytes = file.readAll();
    response.set_header("Accept-Ranges", "bytes");
    response.set_content(bytes.constData(), size_t(bytes.size()), ContentTypeOf(path));
}

}  // namespace

// media/programmes/<id>/master.m3u8 and its renditions, media/ads/<id>.mp4, media/images/<name>; images
// are also reachable as /images/<W>x<H>/<name>, the size segment that clients rewrite for each tile
// size (the stub has one size of each image and ignores it).
REWINDA_STUB_SERVICE(Media) {
    const QString mediaDir = context.mediaDir;
    context.router.Get(R"(/media/(.+))", [mediaDir](const httplib::Request&, httplib::Response& response,
                                                    const RouteMatch& match) {
        SendFile(mediaDir, FromStd(match[1]), response);
    });
    context.router.Get(
        R"(/images/\d+x\d+/([^/]+))",
        [mediaDir](const httplib::Request&, httplib::Response& response, const RouteMatch& match) {
            SendFile(QDir(mediaDir).filePath(u"images"_s), FromStd(match[1]), response);
        });
}

}  // namespace rewinda::stub
