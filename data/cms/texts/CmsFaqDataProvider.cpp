#include "data/cms/texts/CmsFaqDataProvider.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

void CmsFaqDataProvider::GetFaq(FaqCallback callback, ErrorCallback onErrorContinueAt) {
    Fetch(VelmoraCmsSettings::FaqUrl(), {true, false, std::move(onErrorContinueAt)}, &ExtractFaqs,
          [callback = std::move(callback)](const FaqList& faqs) { callback(faqs); });
}

FaqList CmsFaqDataProvider::ExtractFaqs(const XmlDocument& xDocument) {
    const XmlElement root = xDocument.documentElement();
    if (root.isNull() || !root.namespaceURI().isEmpty() || root.localName() != u"dcr") {
        throw XmlException(u"The FAQ document has no dcr root."_s);
    }
    FaqList faqs;
    for (const XmlElement& section : PlainChildren(root, u"section")) {
        for (const XmlElement& entry : PlainChildren(section, u"question")) {
            const XmlElement question = FirstPlainChild(entry, u"question");
            const XmlElement answer = FirstPlainChild(entry, u"answer");
            if (question.isNull() || answer.isNull()) {
                continue;
            }
            auto faq = std::make_shared<FaqModel>();
            faq->SetQuestion(question.text());
            faq->SetAnswer(answer.text());
            faqs.append(std::move(faq));
        }
    }
    return faqs;
}

}  // namespace rewinda::data
