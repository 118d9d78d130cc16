#include "Edit.h"

#include "Aplikacja.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // Qt's default would cut pasted text at 32767 characters; the operand
    // edits take any text and leave the judging to the conversion.
    setMaxLength(std::numeric_limits<int>::max());
    // Composed input would reach the text without passing keyPressEvent.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    keepFromShaping();
}

void Edit::keepFromShaping() {
    // The edit lays its whole line out again on every change and every paint.
    // A pasted "e" with 200,000 combining accents took seconds a keystroke:
    // the accents come from a fallback font whose mark positioning is
    // quadratic in a run of marks. Latin text looks the same unshaped (the
    // operand fonts have neither kerning nor ligatures); scripts that need
    // shaping are shaped whatever this says.
    if (font().styleStrategy() & QFont::PreferNoShaping)
        return;
    QFont unshaped = font();
    unshaped.setStyleStrategy(
        QFont::StyleStrategy(unshaped.styleStrategy() | QFont::PreferNoShaping));
    setFont(unshaped);
}

void Edit::changeEvent(QEvent* event) {
    // The form sets each edit's font after the edit is made.
    if (event->type() == QEvent::FontChange)
        keepFromShaping();
    QLineEdit::changeEvent(event);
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
    QLineEdit::focusOutEvent(event); // deselects
    // A context menu opening, or another window or a modal box taking over,
    // is no leaving of the edit.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (onExit)
        platform::guarded([&] { onExit(*this); });
}
