// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the title of the standard error box, the hint pause
// and the one place where every handler's exception ends, and the end of an
// exception thrown in Qt's own code.

#include <QApplication>
#include <exception>

namespace platform {

class Aplikacja : public QApplication {
    Q_OBJECT
public:
    Aplikacja(int& argc, char** argv);

    static Aplikacja* instance();

    // Pause in milliseconds before a control's hint shows. Qt's own default
    // is 700 ms; the program starts from 500 ms and its window doubles it.
    int hintPause() const { return m_hintPause; }
    void setHintPause(int ms) { m_hintPause = ms; }

    // The standard error box: the application title as caption, the error
    // icon, the message with a full stop added when its last character sorts
    // after ".". The description is the box's accessible description (the
    // control the message is about, if any).
    static void showException(const QString& message, const QString& description = QString());

    // Every event passes here. An exception that reaches it was thrown in
    // Qt's own code (running out of memory inside a paste, say), outside the
    // program's handlers: it ends the program with the standard error box's
    // message as one line on standard error and exit status 1, never an
    // abort.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    int m_hintPause = 500;
};

// The message the standard error box shows for an exception's text.
QString exceptionBoxText(const QString& message);

void handleCurrentException() noexcept;

// The standard error box's message for the exception being handled.
QString currentExceptionMessage();
// The control the exception being handled is about (rachunek::Error's
// subject), or an empty text.
QString currentExceptionSubject();

// Runs one event handler's body. An exception must never unwind through Qt's
// event loop, so every handler body goes through here.
template <class F> void guarded(F&& body) noexcept {
    try {
        body();
    } catch (...) {
        handleCurrentException();
    }
}

// Makes the face names of the program's fonts resolve to their metric twins
// from fonts-liberation where the Windows fonts are not installed.
void installFontSubstitutes();

} // namespace platform
