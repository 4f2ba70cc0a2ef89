/*
 * Keeps a PIN box to digits at three points: unwanted keys are dropped in an event filter, pastes
 * are judged before the box sees them, and whatever still gets in is stripped when the text
 * changes. Attaching reads the box's maximum length, which paste decisions then use, and installs
 * the hooks; detaching undoes this.
 */
#include "uikit/controls/pin/NumericPinKeyDownFilterBehaviour.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace rewinda::uikit {

bool NumericPinKeyDownFilterBehaviour::IsSwallowedKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Letters held with Ctrl pass, so that shortcuts such as copy keep working.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z && !modifiers.testFlag(Qt::ControlModifier)) {
        return true;
    }
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        // Multiply, Add, Separator, Subtract and Decimal; Divide passes.
        switch (qtKey) {
            case Qt::Key_Asterisk:
            case Qt::Key_Plus:
            case Qt::Key_Comma:
            case Qt::Key_Minus:
            case Qt::Key_Period:
                return true;
            default:
                break;
        }
    }
    return false;
}

QString NumericPinKeyDownFilterBehaviour::DigitsOnly(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        // Decimal digits of other scripts count too, not just 0 to 9. The loop sees UTF-16 units,
        // so a digit stored as a surrogate pair is dropped.
        if (c.category() == QChar::Number_DecimalDigit) {
            digits.append(c);
        }
    }
    return digits;
}

NumericPinKeyDownFilterBehaviour::PasteOutcome NumericPinKeyDownFilterBehaviour::DecidePaste(
    const std::optional<QString>& clipboard, int pinLength) {
    if (!clipboard) {
        return PasteOutcome::Refuse;
    }
    if (clipboard->isEmpty()) {
        return PasteOutcome::Nothing;
    }
    // With a pinLength of 4, "12a4" is refused here, "1234" replaces the whole text, and "12" is
    // left to the box's own paste.
    if (DigitsOnly(*clipboard) != *clipboard) {
        return PasteOutcome::Refuse;
    }
    // The length is -1 while detached, and a box may report 0; neither can ask for a whole
    // replacement.
    if (pinLength > 0 && clipboard->size() == pinLength) {
        return PasteOutcome::ReplaceWhole;
    }
    return PasteOutcome::Default;
}

void NumericPinKeyDownFilterBehaviour::OnAttached() {
    QObject* box = AssociatedObject();
    if (box->metaObject()->indexOfProperty("maximumLength") < 0) {
        return;  // not a text box
    }
    // Read once, so a later change to the box's limit is not noticed until the behaviour is
    // attached again.
    _pinLength = box->property("maximumLength").toInt();
    Track(connect(box, SIGNAL(textChanged()), this, SLOT(OnTextChanged())));
    box->installEventFilter(this);
    _filtered = box;
}

void NumericPinKeyDownFilterBehaviour::OnDetaching() {
    if (_filtered) {
        _filtered->removeEventFilter(this);
    }
    _filtered = nullptr;
    _pinLength = -1;
}

void NumericPinKeyDownFilterBehaviour::OnTextChanged() {
    QObject* box = AssociatedObject();
    if (box == nullptr) {
        return;
    }
    const QString text = box->property("text").toString();
    const QString digits = DigitsOnly(text);
    if (digits != text) {
        // Writing the text raises textChanged again; the second pass finds only digits and stops.
        // "1a2" becomes "12" this way.
        box->setProperty("text", digits);
    }
}

bool NumericPinKeyDownFilterBehaviour::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const std::optional<QString> text =
        data != nullptr && data->hasText() ? std::optional<QString>(data->text()) : std::nullopt;
    switch (DecidePaste(text, _pinLength)) {
        case PasteOutcome::Default:
            return false;
        case PasteOutcome::ReplaceWhole:
            // ReplaceWhole is decided only when the clipboard gave a text, so the optional holds a
            // value here.
            AssociatedObject()->setProperty("text", *text);
            return true;
        case PasteOutcome::Refuse:
        case PasteOutcome::Nothing:
            // Reporting the key as handled stops the box from pasting on its own.
            return true;
    }
    return true;
}

bool NumericPinKeyDownFilterBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched != _filtered ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        // A shortcut override comes ahead of the key press; acting only on the press keeps one
        // paste from running twice.
        if (event->type() == QEvent::ShortcutOverride) {
            return false;
        }
        return Paste();
    }
    return event->type() == QEvent::KeyPress && IsSwallowedKey(key->key(), key->modifiers());
}

}  // namespace rewinda::uikit
