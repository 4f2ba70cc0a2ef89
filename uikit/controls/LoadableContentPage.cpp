/*
 * Implements the page's property setters, which store a value and signal only on a real change.
 */
#include "uikit/controls/LoadableContentPage.h"

namespace rewinda::uikit {

namespace {

// The field is written before the signal goes out, so handlers that read the property see the new
// value.
template <typename T, typename Signal>
void Assign(LoadableContentPage* owner, T& field, const T& value, Signal changed) {
    if (field != value) {
        field = value;
        emit(owner->*changed)();
    }
}

}  // namespace

// Written out because the field is a QPointer and the argument a raw pointer, which the helper's
// single type T cannot match.
void LoadableContentPage::SetTitleContent(QQuickItem* item) {
    if (_titleContent != item) {
        _titleContent = item;
        emit titleContentChanged();
    }
}

void LoadableContentPage::SetIsLoading(bool value) {
    Assign(this, _isLoading, value, &LoadableContentPage::isLoadingChanged);
}

void LoadableContentPage::SetHighlightBrush(const QColor& colour) {
    Assign(this, _highlightBrush, colour, &LoadableContentPage::highlightBrushChanged);
}

void LoadableContentPage::SetIsHideDivider(bool value) {
    Assign(this, _isHideDivider, value, &LoadableContentPage::isHideDividerChanged);
}

void LoadableContentPage::SetIsHideSlice(bool value) {
    Assign(this, _isHideSlice, value, &LoadableContentPage::isHideSliceChanged);
}

}  // namespace rewinda::uikit
