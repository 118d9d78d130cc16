// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line edit that reports its key presses and the focus leaving it to
// handlers of the window, and keeps the look and limits an operand edit needs:
// no text selected on entering, at most kMaxLength characters, no text
// shaping where the script does without it, of what an input method (an
// on-screen keyboard, a composing input method) commits only the digits, and
// an undo of the pupil's last change alone.

#include <QLineEdit>
#include <functional>

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    // The most characters an operand edit holds; a longer paste keeps its
    // first kMaxLength. No number needs more than a few dozen (leading spaces
    // and zeros aside), and this bound keeps every key, paint and conversion
    // quick: QLineEdit deletes a grapheme cluster one character at a time,
    // each deletion moving the rest of the text, so one Delete on "e" with a
    // million accents took seconds.
    static constexpr int kMaxLength = 1000;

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
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void keepFromShaping();
    void textChangedByPupil();
    void textChangedAtAll(const QString& text);
    void forgetQtHistory();
    // The edit menu's Undo and Redo: back to the text before the pupil's last
    // change, and forward again.
    void restoreSaved();
    // Commits the pending pre-edit text, through the same filter as any
    // other commit.
    void commitPreedit();

    QString m_preedit; // what the input method is composing, not yet text

    // QLineEdit keeps every change in its undo history, about 32 bytes per
    // character and never freed: repeated pastes filled the memory. The edit
    // keeps its own two texts instead.
    QString m_text;  // as it is
    QString m_saved; // before the pupil's last change, or after it once undone
    enum class Saved { None, Undo, Redo } m_savedFor = Saved::None;
    bool m_pupilChange = false; // between Qt's textEdited and textChanged
    bool m_restoring = false;
};
