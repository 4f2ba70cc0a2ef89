#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include "platform/xaml/Behavior.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::uikit {

// Declared inside a ComboBox: shows chooseItemPrompt while nothing is chosen, opens the drop-down on an
// arrow key (the controller's directions move the focus on instead), and runs onSelectionChangedCommand
// (Execute(value)) with the value of a committed choice: a selection made while the drop-down is closed, or a
// different value chosen in it. Closing the drop-down with Escape, or choosing the value it opened with,
// commits nothing.
class ComboBoxEx : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chooseItemPrompt READ ChooseItemPrompt WRITE SetChooseItemPrompt NOTIFY
                   chooseItemPromptChanged)
    Q_PROPERTY(QObject* onSelectionChangedCommand MEMBER _command NOTIFY onSelectionChangedCommandChanged)

public:
    explicit ComboBoxEx(QObject* parent = nullptr) : Behavior(parent) {}

    QString ChooseItemPrompt() const { return _prompt; }
    void SetChooseItemPrompt(const QString& prompt);

signals:
    void chooseItemPromptChanged();
    void onSelectionChangedCommandChanged();

public slots:
    void SetTextIfEmpty();

protected:
    void OnAttached() override;
    void OnDetaching() override;

private slots:
    void OnSelectionChanged();
    void OnDropDownOpened();
    void OnDropDownClosed();

private:
    QQuickItem* Combo() const { return qobject_cast<QQuickItem*>(AssociatedObject()); }
    QObject* Popup() const;
    bool IsDropDownOpen() const;
    QVariant SelectedValue() const;
    void Execute(const QVariant& value);
    void MoveFocus(platform::xaml::FocusNavigationDirection direction);

    QString _prompt;
    QPointer<QObject> _command;
    QVariant _selectedValueBackup;
    bool _isDropDownClosedByEsc = false;
    bool _showingPrompt = false;
    QMetaObject::Connection _escapeWatch;
};

}  // namespace rewinda::uikit
