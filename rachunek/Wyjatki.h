// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors of the arithmetic and the conversion; the window's handlers end
// with them too. Each carries the message the pupil sees in the application's
// error box (platform::guarded, platform/Aplikacja.h), in the program's
// language: the messages keep the translation context "platform", where the
// translations have always had them.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <exception>
#include <utility>

namespace rachunek {

class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }
    // For a screen reader: the control whose text the error is about
    // ("Licznik pierwszej liczby"), given where the text was read; empty
    // when it is about no one control.
    const QString& subject() const noexcept { return m_subject; }
    void setSubject(QString subject) { m_subject = std::move(subject); }

private:
    QString m_message;
    QString m_subject;
    QByteArray m_utf8;
};

// A text that is not a number the conversion accepts.
class EConvertError : public Error {
public:
    using Error::Error;
};

// A division or remainder whose divisor is 0.
class EDivByZero : public Error {
public:
    EDivByZero() : Error(QCoreApplication::translate("platform", "Division by zero")) {}
};

// A result that does not fit in a signed 32-bit integer.
class EIntOverflow : public Error {
public:
    EIntOverflow() : Error(QCoreApplication::translate("platform", "Integer overflow")) {}
};

} // namespace rachunek
