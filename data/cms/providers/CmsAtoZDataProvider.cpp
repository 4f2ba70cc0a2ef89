#include "data/cms/providers/CmsAtoZDataProvider.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

void CmsAtoZDataProvider::GetAllAtoZLetters(AtoZLettersCallback callback, bool includeAll) {
    Fetch(
        VelmoraServiceUriHelper::GetAtoZUri(), {true, true, {}},
        [encoder = UriEncoder()](const XmlDocument& doc) {
            return VelmoraAtomFeedHelper::ExtractAtoZLetterModelsFromFeedNode(RequireFeedRoot(doc), *encoder);
        },
        [callback = std::move(callback), includeAll](const AtoZLetterList& letters) {
            const AtoZLetterList marked = MarkLetters(letters, includeAll);
            if (callback) {
                callback(marked);
            }
        });
}

void CmsAtoZDataProvider::GetBrandsForAtoZLetter(const QString& aToZLetter,
                                                 PagedLetterBrandsCallback callback,
                                                 ErrorCallback onErrorContinueAt) {
    const QString letter = QString(aToZLetter).replace(AllToken.toString(), u"a"_s);
    GetBrandsForAtoZLetter(VelmoraServiceUriHelper::GetAtoZLetterUri(letter), std::move(callback),
                           std::move(onErrorContinueAt));
}

void CmsAtoZDataProvider::GetBrandsForAtoZLetter(const QUrl& aToZLetterFeedLink,
                                                 PagedLetterBrandsCallback callback,
                                                 ErrorCallback onErrorContinueAt) {
    Fetch(aToZLetterFeedLink, {true, true, std::move(onErrorContinueAt)}, &ExtractBrands,
          [callback = std::move(callback)](const std::pair<BrandByLetterList, QUrl>& page) {
              callback(page.first, page.second);
          });
}

std::pair<BrandByLetterList, QUrl> CmsAtoZDataProvider::ExtractBrands(const XmlDocument& doc) {
    const XmlElement root = RequireFeedRoot(doc);
    ContentList entries;
    ForEachEntry(
        root, [&](const XmlElement& entry) { VelmoraAtomFeedHelper::ExtractBrandsByLetter(entries, entry); });
    BrandByLetterList brands;
    for (const auto& entry : entries) {
        brands.append(std::static_pointer_cast<BrandByLetterModel>(entry));
    }
    return {brands, LinkHref(root, u"rel"_s, u"next")};
}

AtoZLetterList CmsAtoZDataProvider::MarkLetters(const AtoZLetterList& feedLetters, bool includeAll) {
    QStringList names;
    if (includeAll) {
        names.append(AllToken.toString());
    }
    for (QChar c = u'A'; c <= u'Z'; c = QChar(c.unicode() + 1)) {
        names.append(QString(c));
    }
    names.append(NumbersToken.toString());
    AtoZLetterList letters;
    for (const QString& name : names) {
        auto letter = std::make_shared<AtoZLetterModel>();
        letter->SetName(name);
        bool listed = name == AllToken;
        for (const auto& feedLetter : feedLetters) {
            listed = listed || (feedLetter && feedLetter->Name() == name);
        }
        letter->SetHasBrands(listed);
        letters.append(std::move(letter));
    }
    return letters;
}

}  // namespace rewinda::data
