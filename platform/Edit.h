#pragma once
// A single-line edit that reports its key presses and the focus leaving it to
// handlers of the window, and keeps the look and limits an operand edit needs:
// no text selected on entering, no length limit, and of what an input method
// (an on-screen keyboard, a composing input method) commits only the digits.

#include <QLineEdit>
#include <functional>

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    // Asked for every key press before the edit sees it; false drops the key.
    std::function<bool(const QKeyEvent&)> onKeyPress;
    // Runs when the focus leaves the edit for another control of the window
    // or the window itself (not for a popup menu or another window).
    std::function<void(Edit&)> onExit;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Commits the pending pre-edit text, through the same filter as any
    // other commit.
    void commitPreedit();

    QString m_preedit; // what the input method is composing, not yet text
};
