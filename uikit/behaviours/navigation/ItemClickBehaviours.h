#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"

namespace rewinda::platform::xaml {
class ItemClickEventArgs;
}

namespace rewinda::data {
class SliceItemModel;
}

namespace rewinda::uikit {

// Base of the behaviours that react to a list's item clicks (the list is the element they are declared in).
class ItemClickBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ItemClickBehaviour is a base type")

public:
    using Behavior::Behavior;
    virtual void OnItemClick(platform::xaml::ItemClickEventArgs* e) = 0;

protected:
    void OnAttached() override;
    // Whether attaching switches the list's item clicks on (and subscribes at all).
    virtual bool EnablesItemClicks() const { return true; }
    virtual bool ShouldAttach() const { return true; }
};

// Runs `commandOnClick` with the clicked item.
class ItemClickToCommandBehaviour : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* commandOnClick MEMBER _command)

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;

protected:
    bool EnablesItemClicks() const override { return false; }

private:
    QPointer<QObject> _command;
};

// Plays the clicked episode; with `isXboxOnly`, only on the console.
class PlayOnClickBehaviour : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isXboxOnly MEMBER _isXboxOnly)

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;

protected:
    bool ShouldAttach() const override;

private:
    bool _isXboxOnly = false;
};

// A slice's item list: an item with an episode plays it (a continue-watching item resumes, any other
// starts from the beginning); an item with only a brand opens the brand's page.
// The item's slice type is its own record of it (`sliceType`) or, without one, the type of the slice of the
// list's `dataContext` (the home slice view model).
class SliceItemCollectionPlayOrNavigateBehavior : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;

private:
    QString SliceTypeOf(const data::SliceItemModel& item) const;
};

// Moves focus to the right of the list a moment after an item click.
class RightOnActionBehavior : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;
};

}  // namespace rewinda::uikit
