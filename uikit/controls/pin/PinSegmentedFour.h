#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <array>
#include <chrono>

#include "platform/xaml/DispatcherTimer.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::uikit {

// Four-digit PIN entry: one single-character box per digit; each digit shows briefly, then hides behind a
// "filled" marker; a tap on marker k reopens digit k; the PIN is `password`. The PIN text is never logged.
//
// Template contract (PinSegmentedFour.qml): four boxes named "T_SingleDigitPasswordBox",
// "T_SingleDigitPasswordBox2", "T_SingleDigitPasswordBox3", "T_SingleDigitPasswordBox4", whose texts are
// bound both ways to passwordCharacter1..4 and whose Backspace and Delete call deleteLastDigit(), and four
// markers "Filled1".."Filled4" whose taps call starBorderTapped(N).
class PinSegmentedFour : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PinSegmentedFourBase)
    Q_PROPERTY(QString password READ Password WRITE SetPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordCharacter1 READ PasswordCharacter1 WRITE SetPasswordCharacter1 NOTIFY
                   passwordCharacter1Changed)
    Q_PROPERTY(QString passwordCharacter2 READ PasswordCharacter2 WRITE SetPasswordCharacter2 NOTIFY
                   passwordCharacter2Changed)
    Q_PROPERTY(QString passwordCharacter3 READ PasswordCharacter3 WRITE SetPasswordCharacter3 NOTIFY
                   passwordCharacter3Changed)
    Q_PROPERTY(QString passwordCharacter4 READ PasswordCharacter4 WRITE SetPasswordCharacter4 NOTIFY
                   passwordCharacter4Changed)

public:
    static constexpr std::chrono::milliseconds DigitHideDelay{750};
    static constexpr int kDigits = 4;

    explicit PinSegmentedFour(QQuickItem* parent = nullptr);
    ~PinSegmentedFour() override;

    QString Password() const { return _password; }
    void SetPassword(const QString& value);
    QString PasswordCharacter1() const { return _characters[0]; }
    QString PasswordCharacter2() const { return _characters[1]; }
    QString PasswordCharacter3() const { return _characters[2]; }
    QString PasswordCharacter4() const { return _characters[3]; }
    void SetPasswordCharacter1(const QString& value) { SetCharacter(0, value); }
    void SetPasswordCharacter2(const QString& value) { SetCharacter(1, value); }
    void SetPasswordCharacter3(const QString& value) { SetCharacter(2, value); }
    void SetPasswordCharacter4(const QString& value) { SetCharacter(3, value); }
    QString PasswordCharacter(int index) const { return _characters.at(std::size_t(index)); }

    int EditIndex() const { return _editIndex; }
    bool HasTemplate() const { return _inputBoxes[0] != nullptr; }
    QQuickItem* InputBox(int index) const { return _inputBoxes.at(std::size_t(index)); }

    // A tap on marker `tag` (1 to 4) reopens that digit for entry.
    Q_INVOKABLE void starBorderTapped(int tag);
    // Backspace or Delete in a digit box removes the last digit.
    Q_INVOKABLE bool deleteLastDigit();

signals:
    void passwordChanged();
    void passwordCharacter1Changed();
    void passwordCharacter2Changed();
    void passwordCharacter3Changed();
    void passwordCharacter4Changed();

protected:
    void componentComplete() override;
    void focusInEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void OnApplyTemplate();
    void SetCharacter(int index, const QString& value);
    void EmitCharacterChanged(int index);
    void PasswordCharacterUpdated(int index, const QString& value);
    void PasswordChanged();
    void SetNextDigit();
    void ClearCurrentDigit();
    void HideAllEnteredDigits();
    void OnActiveFocusItemChanged();
    void StoreCharacterQuietly(int index, const QString& value);

    QString _password = QStringLiteral("");
    std::array<QString, kDigits> _characters;
    std::array<QPointer<QQuickItem>, kDigits> _inputBoxes;
    int _editIndex = 0;
    bool _supressTextUpdateEvent = false;
    bool _hadFocusInside = false;
    bool _layingOut = false;
    platform::xaml::DispatcherTimer _digitHideTimer;
    QMetaObject::Connection _windowFocus;
};

}  // namespace rewinda::uikit
