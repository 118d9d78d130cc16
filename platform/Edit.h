#pragma once
// A single-line edit that reports its key presses and the focus leaving it to
// handlers of the window, and keeps the look and limits an operand edit needs:
// no text selected on entering, no length limit, no text shaping where the
// script does without it, and of what an input method (an on-screen keyboard,
// a composing input method) commits only the digits.

#include <QLineEdit>
#include <functional>

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    // Asked for every key press before the edit sees it; false drops the key.
    // A key that passes acts by its character (typedCharacter): a printable
    // one is typed, 8 deletes one character back; a key that gives none keeps
    // its standard action where it has one (the caret and selection keys,
    // Delete, Shift+Delete, Ctrl+Insert, Shift+Insert) and goes to the
    // parents otherwise.
    std::function<bool(const QKeyEvent&)> onKeyPress;

    // The character a key gives as Windows gives it, from the key and its
    // modifiers alone: Ctrl with a letter its control code (Ctrl+H is 8),
    // Ctrl+Backspace 127, Enter 13, Escape 27; kNoCharacter for Delete, the
    // arrows, function keys, and Ctrl or Alt with a digit or sign.
    static constexpr int kNoCharacter = -1;
    static int typedCharacter(const QKeyEvent& key);
    // Runs when the focus leaves the edit for another control of the window
    // or the window itself (not for a popup menu or another window).
    std::function<void(Edit&)> onExit;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void keepFromShaping();
    // Commits the pending pre-edit text, through the same filter as any
    // other commit.
    void commitPreedit();

    QString m_preedit; // what the input method is composing, not yet text
};
