#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>

#include <optional>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Keeps a text box numeric: letters and the keypad's operator keys are swallowed, typed non-digits are
// stripped, and a paste is let through only when it is all digits (a paste of exactly the box's maximum
// length replaces the whole text).
class NumericPinKeyDownFilterBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PasteOutcome { Default, Refuse, ReplaceWhole, Nothing };

    explicit NumericPinKeyDownFilterBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    // Whether a key press never reaches the box.
    static bool IsSwallowedKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // The text with every character that is not a decimal digit removed.
    static QString DigitsOnly(const QString& text);
    // What a paste does, given the clipboard's text (none when it offers no text).
    static PasteOutcome DecidePaste(const std::optional<QString>& clipboard, int pinLength);

    int PinLength() const { return _pinLength; }

protected:
    void OnAttached() override;
    void OnDetaching() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnTextChanged();

private:
    bool Paste();

    int _pinLength = -1;
    QPointer<QObject> _filtered;
};

}  // namespace rewinda::uikit
