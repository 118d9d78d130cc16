// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flat button with a picture, pressed by the mouse or by its key (its
// shortcut): it shows a raised edge while the pointer is over it, never stays
// down, never takes the keyboard focus and has no tooltip. Picture and caption together are
// centred on the button, the picture above the caption (glyphAbove) or left
// of it, `spacing` pixels apart.

#include <QToolButton>

class SpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool glyphAbove READ glyphAbove WRITE setGlyphAbove)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    bool glyphAbove() const { return m_glyphAbove; }
    void setGlyphAbove(bool above);
    int spacing() const { return m_spacing; }
    void setSpacing(int pixels);

    QSize sizeHint() const override;

    // Picture, gap and caption together, as they are painted.
    QSize contentSize() const;
    // Whether they lie inside the edge that the flat frame draws (one pixel
    // on each side): a caption wider than that is cut at both ends.
    bool contentFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_glyphAbove = false;
    int m_spacing = 4;
};
