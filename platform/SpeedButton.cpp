// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus); // pressed by the mouse or its key, never focused
    setCheckable(false);
    // Matches the initial m_glyphAbove of false; setGlyphAbove() changes both together.
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void SpeedButton::setGlyphAbove(bool above) {
    m_glyphAbove = above;
    setToolButtonStyle(above ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    update();
}

void SpeedButton::setSpacing(int pixels) {
    m_spacing = pixels;
    update();
}

// Shared by contentFits(), sizeHint() and paintEvent(), so measuring and painting agree. A 16x16
// picture, a 40x14 caption and a spacing of 4 give 60x16 side by side and 40x34 with the picture
// above. Without a picture the gap is dropped too.
QSize SpeedButton::contentSize() const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    if (icon().isNull())
        return text;
    const QSize pic = iconSize();
    if (m_glyphAbove)
        return QSize(qMax(pic.width(), text.width()), pic.height() + m_spacing + text.height());
    return QSize(pic.width() + m_spacing + text.width(), qMax(pic.height(), text.height()));
}

bool SpeedButton::contentFits() const {
    const QSize content = contentSize();
    return content.width() <= width() - 2 && content.height() <= height() - 2;
}

QSize SpeedButton::sizeHint() const {
    // Four pixels on each side, more than the one that contentFits() asks for.
    return contentSize() + QSize(8, 8);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    // The style draws the flat frame (raised under the pointer, sunken while
    // pressed); picture and caption are placed here, since the styles'
    // own spacing between them differs from the buttons' fixed one.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // initStyleOption() has filled in caption and picture; left there, the style would draw them a
    // second time under the ones placed below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const bool down = option.state & QStyle::State_Sunken;
    // While the button is down, picture and caption move one pixel right and down with the sunken
    // frame.
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text());
    const QRect area = rect();
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;

    QRect textRect(QPoint(0, 0), textSize);
    if (icon().isNull()) {
        textRect.moveCenter(area.center());
    } else {
        const QSize pic = iconSize();
        const QSize content = contentSize();
        QRect picRect(QPoint(0, 0), pic);
        if (m_glyphAbove) {
            // On a 100x50 button the 40x34 content above starts at top 8: the picture goes to (42,
            // 8), the caption to (30, 28).
            const int top = (area.height() - content.height()) / 2;
            picRect.moveTopLeft(QPoint((area.width() - pic.width()) / 2, top));
            textRect.moveTopLeft(
                QPoint((area.width() - textSize.width()) / 2, top + pic.height() + m_spacing));
        } else {
            // The same button side by side: 60 wide, so left is 20 and the caption starts at 40;
            // each part is centred vertically by its own height.
            const int left = (area.width() - content.width()) / 2;
            picRect.moveTopLeft(QPoint(left, (area.height() - pic.height()) / 2));
            textRect.moveTopLeft(
                QPoint(left + pic.width() + m_spacing, (area.height() - textSize.height()) / 2));
        }
        // The style no longer has the icon, so the disabled look must be asked for here through
        // mode.
        icon().paint(&painter, picRect.translated(shift), Qt::AlignCenter, mode);
    }
    painter.drawItemText(textRect.translated(shift), Qt::AlignCenter | Qt::TextSingleLine,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
}
