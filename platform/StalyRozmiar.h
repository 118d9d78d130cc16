// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed-size windows on Wayland. A compositor may put any window into the
// maximised or full-screen state (the frame's maximise button, which Qt's
// Wayland frame draws whatever the window's flags say, a key binding of the
// compositor's own, showMaximized()), and while a window is maximised the
// protocol requires its surface to have exactly the size the compositor gave.
// Qt 6.4 cuts that size down to the window's fixed size instead, the
// compositor answers with a protocol error and the connection, and with it the
// program, ends. keepFixedSize() lets the surface take the size it is given
// and at once asks for the normal state again, in which the window is back at
// its own size; a size that a drag on the frame's edge gives goes back too.
// On every other platform it does nothing: there the fixed frame has no
// maximise button and the window manager keeps the size.

class QWidget;

namespace platform {

// Whether the program runs as a Wayland client.
bool onWayland();

// For a top-level window with a fixed size, before it is first shown.
void keepFixedSize(QWidget& window);

} // namespace platform
