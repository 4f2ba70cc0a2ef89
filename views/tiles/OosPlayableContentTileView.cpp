#include "views/tiles/OosPlayableContentTileView.h"

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/Strings.h"
#include "shell/navigation/NavigationParameter.h"
#include "uikit/design/Theme.h"
#include "views/tiles/BrandPlayableContentTileViewModel.h"
#include "views/tiles/CatchupPlayableContentTileViewModel.h"

namespace rewinda::views {

OosPlayableContentTileView::OosPlayableContentTileView(QQuickItem* parent) : QQuickItem(parent) {}

void OosPlayableContentTileView::SetStyling(StylingType value) {
    _stylingType = value;
    Q_EMIT stylingChanged();
    Initialise();
}

void OosPlayableContentTileView::SetDataContext(const QVariant& value) {
    _dataContext = value;
    Q_EMIT dataContextChanged();
    Initialise();
}

void OosPlayableContentTileView::Initialise() {
    const auto item = shell::NavigationParameter::ToObject(_dataContext);
    if (!item || !_stylingType) {
        return;
    }
    if (!_vm) {
        if (*_stylingType == StylingType::BrandHub) {
            _vm = std::make_unique<BrandPlayableContentTileViewModel>();
        } else {
            _vm = std::make_unique<CatchupPlayableContentTileViewModel>();
        }
        Q_EMIT viewModelChanged();
    }
    _vm->SetContent(item);
}

QColor OosPlayableContentTileView::PlayFill() const {
    return _playBrush.isValid() ? _playBrush : uikit::Theme::Instance().Accent();
}

void OosPlayableContentTileView::SetPlayTextString(const QString& value) {
    _playTextString = value;
    _playText = value.isNull() ? QStringLiteral("") : value;
    if (_playText == data::Strings::PlayText() && _playTextVisible) {
        // Off the console the play icon alone says "Play".
        if (!data::DeviceFamily::Current()->IsXbox()) {
            _playTextVisible = false;
            _playTextContainerVisible = false;
        }
    } else if (_playText == data::Strings::ResumePlayText()) {
        _playTextVisible = true;
        _playTextContainerVisible = true;
    }
    Q_EMIT playTextChanged();
}

}  // namespace rewinda::views
