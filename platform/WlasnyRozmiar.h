// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A resizable window back at its own size after full screen on Wayland.
// Qt 6.4's Wayland plug-in remembers the window's size with its frame when
// the compositor's full-screen configure is applied, and gives it back less
// the frame when the compositor ends the state with a configure of 0 x 0.
// A paint that falls between the configure's arrival and its application
// (a slow machine still drawing the last change, the caret blinking) already
// drops the frame, since the state it looks at is the one that came, not the
// one applied: the size remembered is then the window's own without a frame,
// and the window comes back smaller by the frame, 6 x 33 px. The compositor
// leaves the size to the client after such a configure, so the window takes
// the size it had in the normal state again, once Qt has applied the state.
// On every other platform it does nothing: there the window manager keeps the
// size.

class QWidget;

namespace platform {

// For a top-level window that the user may resize, before it is first shown.
void przywracajWlasnyRozmiar(QWidget& okno);

} // namespace platform
