#pragma once

#include "data/cms/assets/IAssetDataProvider.h"
#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/security/IPortableDecryptor.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

// Fetches an episode's asset information (without the catalogue key) and reads it, deciphering the
// stream token with the key and vector in force. A document that cannot be read fails the request
// like a server error; a malformed advert break is left out instead, so that the programme still plays.
class CmsAssetDataProvider final : public CmsDataProvider, public IAssetDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder, IPortableDecryptor>;
    CmsAssetDataProvider(std::shared_ptr<IVelmoraNetworkRequestMaker> networkRequestMaker,
                         std::shared_ptr<IUriEncoder> uriEncoder,
                         std::shared_ptr<IPortableDecryptor> aisDecryptionHelper);

    static constexpr QStringView AisMast = u"AIS-MAST";
    static constexpr QStringView AisFwMast = u"AIS-FW-MAST";

    std::shared_ptr<IPortableDecryptor> AisDecryptionHelper() const { return _aisDecryptionHelper; }
    void SetAisDecryptionHelper(std::shared_ptr<IPortableDecryptor> value) {
        _aisDecryptionHelper = std::move(value);
    }

    void GetAssetInformation(const std::shared_ptr<EpisodeModel>& episode, AssetInformationCallback callback,
                             bool navigateToErrorPageOnWebException,
                             ErrorCallback onErrorContinuationAt) override;

    // Throws FormatException for the values that make the document unusable. The stream token is
    // deciphered with the given key and vector; the first form takes the settings in force.
    static std::shared_ptr<AssetInformation> ExtractAssetInfo(const XmlDocument& doc,
                                                              const IPortableDecryptor& decryptor);
    static std::shared_ptr<AssetInformation> ExtractAssetInfo(const XmlDocument& doc,
                                                              const IPortableDecryptor& decryptor,
                                                              const QByteArray& initialisationVector,
                                                              const QByteArray& encryptionKey);
    // "type:item,item,..."; throws FormatException for text without ":".
    static void ParseData(AdvertBreakInformation& breakInfo, const QString& data);

private:
    std::shared_ptr<IPortableDecryptor> _aisDecryptionHelper;
};

}  // namespace rewinda::data
