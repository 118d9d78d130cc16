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
};

// Shows a modal box with the error icon and one OK button and returns once it
// is closed.
void showError(QWidget* owner, const QString& text, const QString& caption);

// Replaces the real box; an empty hook restores it. Returns the previous hook.
using MessageBoxHook = std::function<void(const MessageBoxRequest&)>;
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);

} // namespace platform
