// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal message boxes. Every box of the program (the pupil's "Błąd" boxes and
// the standard error box) goes through showError(), so a test can install a
// hook that sees the box instead of blocking on it.

#include <QString>
#include <functional>

class QWidget;

namespace platform {

struct MessageBoxRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    QString description; // for a screen reader: what the box is about
};

// Shows a modal box with the error icon and one OK button and returns once it
// is closed. The text is shown as it is, never as HTML. A box that cannot be
// shown (out of memory, say) gives its message on standard error instead.
// The description is the box's accessible description (the control the
// message is about); a text quoting an empty one ("'' is not …") is read
// with the words "empty field" for the quotes, which a reader would spell.
void showError(QWidget* owner, const QString& text, const QString& caption,
               const QString& description = QString());

// "caption: text" as one UTF-8 line on standard error, every line break and
// other control character of the text turned into a space. False when the
// line could not be made (out of memory).
bool writeErrorLine(const QString& caption, const QString& text) noexcept;

// Replaces the real box; an empty hook restores it. Returns the previous hook.
using MessageBoxHook = std::function<void(const MessageBoxRequest&)>;
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);

} // namespace platform
