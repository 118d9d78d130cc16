#include "Edit.h"

#include "Aplikacja.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <limits>

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // Qt's default would cut pasted text at 32767 characters; the operand
    // edits take any text and leave the judging to the conversion.
    setMaxLength(std::numeric_limits<int>::max());
    // A pupil with only a touch screen types through the on-screen keyboard,
    // so input methods stay enabled; asking for digits gets its number pad.
    setInputMethodHints(Qt::ImhDigitsOnly);
}

bool Edit::event(QEvent* event) {
    // QLineEdit drops the selection of an unfocused edit when its window is
    // activated again. The exit check selects the "0" once its box is closed,
    // and that selection must still be there when the pupil comes back to the
    // edit, so this activation goes to QWidget alone.
    if (event->type() == QEvent::WindowActivate)
        return QWidget::event(event);
    return QLineEdit::event(event);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    // A key whose handler fails is dropped: the error box has been shown.
    bool pass = !onKeyPress;
    if (onKeyPress)
        platform::guarded([&] { pass = onKeyPress(*event); });
    if (pass)
        QLineEdit::keyPressEvent(event);
    else
        event->accept(); // dropped: it reaches neither the edit nor its parents
}

void Edit::focusInEvent(QFocusEvent* event) {
    // QLineEdit selects the whole text when entered by Tab; an operand edit
    // keeps what it had (the exit check's selection) and adds none.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(event->reason() == Qt::TabFocusReason ||
                                    event->reason() == Qt::BacktabFocusReason ||
                                    event->reason() == Qt::ShortcutFocusReason
                                ? &plain
                                : event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    // A context menu opening, or another window or a modal box taking over,
    // is no leaving of the edit: the composition goes on when it is back.
    const bool leaving =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    // What was being composed becomes text before the exit check reads it.
    // (Qt has asked the platform's input method to commit it already; this
    // is for one that did not, or for none at all.)
    if (leaving)
        commitPreedit();
    QLineEdit::focusOutEvent(event); // deselects
    if (!leaving)
        return;
    if (onExit)
        platform::guarded([&] { onExit(*this); });
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    // A commit reaches the text without a key press, so the key filter never
    // sees it: of its characters only the digits 0 to 9 enter the edit. The
    // replacement range stays as sent (an on-screen keyboard's Backspace is
    // an empty commit replacing the character before the caret), and the
    // pre-edit shows while it is composed.
    platform::guarded([&] {
        QString digits;
        for (const QChar c : event->commitString())
            if (c >= u'0' && c <= u'9')
                digits += c;
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(digits, event->replacementStart(), event->replacementLength());
        m_preedit = event->preeditString();
        QLineEdit::inputMethodEvent(&filtered);
        event->setAccepted(filtered.isAccepted());
    });
}

void Edit::commitPreedit() {
    if (m_preedit.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(m_preedit);
    inputMethodEvent(&commit);
}
