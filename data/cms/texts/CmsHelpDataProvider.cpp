#include "data/cms/texts/CmsHelpDataProvider.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

using namespace feed_xml;

void CmsHelpDataProvider::GetLinks(LinksCallback callback, ErrorCallback onErrorContinueAt) {
    Fetch(VelmoraCmsSettings::HelpUrl(), {false, false, std::move(onErrorContinueAt)}, &ExtractLinks,
          [callback = std::move(callback)](const LinkList& links) {
              if (callback) {
                  callback(links);
              }
          });
}

LinkList CmsHelpDataProvider::ExtractLinks(const XmlDocument& doc) {
    LinkList links;
    for (const XmlElement& element : PlainChildren(doc.documentElement(), u"link")) {
        const XmlElement name = FirstPlainChild(element, u"name");
        const QUrl url = ToAbsoluteUri(FirstPlainChild(element, u"url").text());
        if (url.isEmpty()) {
            continue;
        }
        auto link = std::make_shared<LinkModel>();
        link->SetName(name.isNull() ? QString() : name.text());
        link->SetUrl(url);
        links.append(std::move(link));
    }
    return links;
}

}  // namespace rewinda::data
