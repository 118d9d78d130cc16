// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aplikacja.h"

#include "CzcionkiWindows.h"
#include "Komunikaty.h"
#include "rachunek/Wyjatki.h"

#include <QFont>
#include <QProxyStyle>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Answers Qt's question of how long the pointer must rest before a tooltip
// with the application's hint pause, and keeps the caret out of unfocused
// edits.
class HintPauseStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay && Aplikacja::instance())
            return Aplikacja::instance()->hintPause();
        // QLineEdit shows its caret whenever text gets selected and this is
        // true, with the focus or without: the exit check selects the "0" of
        // an edit already left, which then kept a caret beside it. Only the
        // edit with the focus draws one.
        if (hint == SH_BlinkCursorWhenTextSelected && widget && !widget->hasFocus())
            return false;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

Aplikacja::Aplikacja(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name is set: Qt would append " — Frakcik" to every window
    // title, so the pupil's boxes would read "Błąd — Frakcik". Without one it
    // falls back to this name.
    setApplicationName(QStringLiteral("Frakcik"));
    // Lets the desktop match the window to its menu entry and icon (Wayland
    // has no WM_CLASS to go by).
    setDesktopFileName(QStringLiteral("pl.frakcik.Frakcik"));
    installFontSubstitutes();
    // Before any widget exists, so that every widget uses it.
    setStyle(new HintPauseStyle);
}

Aplikacja* Aplikacja::instance() {
    return qobject_cast<Aplikacja*>(QCoreApplication::instance());
}

QString exceptionBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void Aplikacja::showException(const QString& message, const QString& description) {
    showError(QApplication::activeWindow(), exceptionBoxText(message),
              QCoreApplication::applicationName(), description);
}

QString currentExceptionMessage() {
    try {
        throw;
    } catch (const rachunek::Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QCoreApplication::translate("platform", "Unknown error");
    }
}

QString currentExceptionSubject() {
    try {
        throw;
    } catch (const rachunek::Error& e) {
        return e.subject();
    } catch (...) {
        return {};
    }
}

namespace {

// Qt's code was cut off half-way by an exception, so no widget can be
// trusted, not even for a box, and there is no work of the pupil's to save.
// The line is the one the box would have shown.
[[noreturn]] void endInQtsCode(const char* what) noexcept {
    bool written = false;
    try {
        written = writeErrorLine(QCoreApplication::applicationName(),
                                 exceptionBoxText(currentExceptionMessage()));
    } catch (...) {
    }
    if (!written) { // the same line, without allocating
        std::fputs("Frakcik: ", stderr);
        std::fputs(what ? what : "Unknown error", stderr);
        std::fputs(".\n", stderr);
    }
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

bool Aplikacja::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        endInQtsCode(e.what());
    } catch (...) {
        endInQtsCode(nullptr);
    }
}

void handleCurrentException() noexcept {
    try {
        Aplikacja::showException(currentExceptionMessage(), currentExceptionSubject());
    } catch (...) {
        // Not even the message could be made (out of memory; a box that
        // cannot be shown writes its message to standard error itself):
        // nothing more can be told, and the exception still must not reach
        // the event loop.
    }
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    installWindowsFormFace();
}

} // namespace platform
