// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edit.h"

#include "Aplikacja.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // What is pasted, typed or committed beyond the bound is dropped; the
    // conversion judges what the edit holds.
    setMaxLength(kMaxLength);
    // A pupil with only a touch screen types through the on-screen keyboard,
    // so input methods stay enabled; asking for digits gets its number pad.
    setInputMethodHints(Qt::ImhDigitsOnly);
    // Unshaped from its polishing on (before it is first shown or measured)
    // and after every change of its font, not here: the form gives each edit
    // its own font right after making it, and an unshaped copy of the font it
    // inherits here would cost a font of its own to load, used by nothing.
    // textEdited comes for a change by the pupil only, just before the
    // textChanged of every change.
    connect(this, &QLineEdit::textEdited, this,
            [this] { platform::guarded([this] { textChangedByPupil(); }); });
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { platform::guarded([&] { textChangedAtAll(text); }); });
}

void Edit::textChangedByPupil() {
    m_saved = m_text;
    m_savedFor = Saved::Undo;
    m_pupilChange = true;
    forgetQtHistory();
}

void Edit::textChangedAtAll(const QString& text) {
    // A text set by the program leaves nothing to undo, as in a Windows edit.
    if (!m_pupilChange && !m_restoring) {
        m_saved.clear();
        m_savedFor = Saved::None;
    }
    m_pupilChange = false;
    m_text = text;
}

void Edit::forgetQtHistory() {
    // While an input method composes, setText would end its composition; the
    // history then goes at the next change.
    if (!m_preedit.isEmpty())
        return;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setText(text()); // QLineEdit empties its history on every setText
    if (length > 0)
        setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
    else
        setCursorPosition(cursor);
}

void Edit::restoreSaved() {
    if (m_savedFor == Saved::None)
        return;
    const QString restored = m_saved;
    const QString replaced = m_text;
    {
        m_restoring = true;
        const auto done = qScopeGuard([this] { m_restoring = false; });
        setText(restored);
    }
    m_saved = replaced;
    m_savedFor = m_savedFor == Saved::Undo ? Saved::Redo : Saved::Undo;
    // What the change had replaced is selected again, or the caret put where
    // the change was, as Qt's own undo does.
    qsizetype head = 0;
    while (head < restored.size() && head < replaced.size() && restored[head] == replaced[head])
        ++head;
    qsizetype tail = 0;
    while (tail < restored.size() - head && tail < replaced.size() - head &&
           restored[restored.size() - 1 - tail] == replaced[replaced.size() - 1 - tail])
        ++tail;
    const qsizetype length = restored.size() - head - tail;
    if (length > 0)
        setSelection(int(head), int(length));
    else
        setCursorPosition(int(head));
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
    platform::guarded([&] {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Qt's Undo and Redo would walk its own history, which the edit no
        // longer keeps; the menu's entries are known by their captions, in
        // Qt's own catalogue (the context is a variable so that our
        // catalogues do not take these texts in).
        static const char* const qtsContext = "QLineEdit";
        const QString undo = QCoreApplication::translate(qtsContext, "&Undo");
        const QString redo = QCoreApplication::translate(qtsContext, "&Redo");
        for (QAction* action : menu->actions()) {
            const QString caption = action->text().section(u'\t', 0, 0);
            const Saved serves = caption == undo   ? Saved::Undo
                                 : caption == redo ? Saved::Redo
                                                   : Saved::None;
            if (serves == Saved::None)
                continue;
            action->disconnect(this);
            action->setEnabled(!isReadOnly() && m_savedFor == serves);
            connect(action, &QAction::triggered, this,
                    [this] { platform::guarded([this] { restoreSaved(); }); });
        }
        menu->popup(event->globalPos());
    });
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
    if (event->type() == QEvent::Polish)
        keepFromShaping();
    return QLineEdit::event(event);
}

int Edit::typedCharacter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Ctrl+Alt is AltGr, which types the layout's third-level characters.
    const bool ctrl = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
    const bool alt = (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
    const int k = key.key();
    switch (k) {
    case Qt::Key_Backspace:
        return alt ? kNoCharacter : ctrl ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ctrl ? 10 : 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return ctrl ? kNoCharacter : 9;
    default:
        break;
    }
    // Qt's codes from 0x01000000 on are keys without a character.
    if (k <= 0 || k >= 0x01000000)
        return kNoCharacter;
    if (ctrl) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
            return k - Qt::Key_A + 1;
        if (k >= Qt::Key_BracketLeft && k <= Qt::Key_BracketRight)
            return k - Qt::Key_BracketLeft + 27; // Ctrl+[ is Escape, then 28, 29
        return kNoCharacter;
    }
    if (alt) // a menu key, no typing
        return kNoCharacter;
    return k; // the key's own character, a letter as its capital
}

namespace {

// The keys without a character that keep their action in an operand edit:
// caret moves (by word with Ctrl, selecting with Shift), Delete, and Shift+
// Delete, Ctrl+Insert and Shift+Insert for cut, copy and paste. Qt's other
// editing keys (Ctrl+Delete deleting a word, Alt+Backspace undoing, ...) are
// no part of the edit.
bool standardAction(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(mods & ~(Qt::ShiftModifier | Qt::ControlModifier));
    case Qt::Key_Delete:
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    case Qt::Key_Insert:
        return mods == Qt::ShiftModifier || mods == Qt::ControlModifier;
    default:
        return false;
    }
}

} // namespace

void Edit::keyPressEvent(QKeyEvent* event) {
    if (!onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A key whose handler fails is dropped: the error box has been shown.
    bool pass = false;
    platform::guarded([&] { pass = onKeyPress(*event); });
    if (!pass) {
        event->accept(); // dropped: it reaches neither the edit nor its parents
        return;
    }
    // The edit acts on the character, never on the event's own text, which
    // differs from one platform to the next (X11 gives Ctrl+Backspace "\b").
    const int c = typedCharacter(*event);
    if (c == kNoCharacter) {
        if (standardAction(*event))
            QLineEdit::keyPressEvent(event);
        else
            event->ignore();
        return;
    }
    if (c == 8 || (c >= 0x20 && c != 0x7f)) {
        // Backspace (QLineEdit ignores Ctrl+H) or a printable character.
        const char32_t code = char32_t(c);
        QKeyEvent typed(QEvent::KeyPress, c == 8 ? Qt::Key_Backspace : c, Qt::NoModifier,
                        c == 8 ? QString() : QString::fromUcs4(&code, 1));
        QLineEdit::keyPressEvent(&typed);
    }
    event->accept();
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
