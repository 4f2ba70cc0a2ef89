#pragma once

#include <QQuickItem>

#include <functional>
#include <memory>

namespace rewinda::views {

// The dialog a page opens over itself for a child page. The UI kit's modal dialog provides the real
// one (it registers its factory at start-up); until then a plain window pop-up serves.
class IModalDialog {
public:
    using Factory = std::function<std::unique_ptr<IModalDialog>(QQuickItem* placementTarget)>;

    virtual ~IModalDialog() = default;

    virtual QQuickItem* Content() const = 0;
    // The dialog shows `content` and becomes its logical parent; the caller keeps owning it.
    virtual void SetContent(QQuickItem* content) = 0;
    virtual QQuickItem* PlacementTarget() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void SetIsOpen(bool open) = 0;
    virtual bool IsLightDismissEnabled() const = 0;
    virtual void SetIsLightDismissEnabled(bool enabled) = 0;
    // While set, the dialog ignores requests to close other than SetIsOpen(false) after clearing it.
    virtual void SetForceStayOpen(bool value) = 0;
    virtual void SetSize(QSizeF size) = 0;

    static void SetFactory(Factory factory);
    // A new dialog placed over `placementTarget`, stretched across it and centred vertically.
    static std::unique_ptr<IModalDialog> Create(QQuickItem* placementTarget);
};

}  // namespace rewinda::views
