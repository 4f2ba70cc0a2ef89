/*
 * Shows a brand on a tile and derives its summary, image address and episode count text from it.
 * The brand arrives directly through SetBrand or inside a slice item, in which case SetSliceItem
 * unpacks it and passes it on to SetBrand. The derived texts are not stored: each getter computes
 * them from the current brand, and the signals in SetBrand tell bindings to read again. The
 * home-screen flag is read only while a new slice item is being taken in, so it has to be set
 * before the item.
 */
#include "views/tiles/BrandTileUserControlVB.h"

#include "data/foundation/models/ImageModel.h"
#include "shell/viewmodels/EpisodeFormatting.h"

namespace rewinda::views {

BrandTileUserControlVB::BrandTileUserControlVB(QQuickItem* parent) : QQuickItem(parent) {}

void BrandTileUserControlVB::SetSliceItem(data::SliceItemModel* value) {
    if (_sliceItem == value) {
        return;
    }
    _sliceItem = value;
    Q_EMIT sliceItemChanged();
    // An item that is null or has no brand leaves the previous brand on the tile.
    if (!_sliceItem || !_sliceItem->Brand()) {
        return;
    }
    if (_isHomeScreen) {
        // This changes the brand record itself, so other holders of that record see the row's
        // image too. It comes before SetBrand because imageHref is announced by brandChanged, and
        // its readers must already find the new image.
        _sliceItem->Brand()->SetImage(_sliceItem->Image());
    }
    SetBrand(_sliceItem->Brand().get());
}

void BrandTileUserControlVB::SetBrand(data::BrandModel* value) {
    if (_brand == value) {
        return;
    }
    _brand = value;
    Q_EMIT brandChanged();
    Q_EMIT summaryChanged();
    Q_EMIT summaryHeaderChanged();
}

void BrandTileUserControlVB::SetIsHomeScreen(bool value) {
    if (_isHomeScreen != value) {
        _isHomeScreen = value;
        Q_EMIT isHomeScreenChanged();
    }
}

QString BrandTileUserControlVB::Summary() const {
    if (!_brand) {
        return {};
    }
    // Trimming serves only the test: a short summary of spaces gives way to the long one, while
    // any other is returned with its spacing intact.
    return _brand->ShortSummary().trimmed().isEmpty() ? _brand->Summary() : _brand->ShortSummary();
}

QString BrandTileUserControlVB::ImageHref() const {
    if (!_brand) {
        return {};
    }
    if (_brand->Image() && !_brand->Image()->Href().isEmpty()) {
        return _brand->Image()->Href();
    }
    // Brands read from the catalogue's feeds (search, A-Z) carry only the received link, not the
    // gateway's image record; without it their tiles would stay blank.
    return _brand->ImageLink().toString();
}

QString BrandTileUserControlVB::SummaryHeader() const {
    return GetSummaryHeader(_brand);
}

QString BrandTileUserControlVB::GetSummaryHeader(const data::BrandModel* brand) {
    // Zero and negative counts give no header, whatever the programme type.
    if (brand == nullptr || brand->EpisodeCount() < 1) {
        return {};
    }
    using Type = data::ProgrammeTypeEnum;
    switch (brand->ProgrammeType()) {
        case Type::Oos:
        case Type::Fm:
            // These types read as a single episode whatever the real count: a brand with 12
            // episodes still gets the text for 1.
            return shell::EpisodeFormatting::FormatEpisodeCount(1);
        case Type::Ssu:
        case Type::Sst:
        case Type::Msu:
        case Type::Mst:
        case Type::Lr:
        case Type::Fb:
        case Type::Afp:
            return shell::EpisodeFormatting::FormatEpisodeCount(brand->EpisodeCount());
        default:
            return {};
    }
}

}  // namespace rewinda::views
