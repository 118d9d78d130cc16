// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOrvoURLLabel: a label that works as a link. A click hands its URL to the
// desktop's opener, and the colour of its text shows that the mouse is over
// it or that the link has been followed. Caption, font, cursor, size and
// painting are the plain label's.

#include <QColor>
#include <QLabel>
#include <QString>
#include <cstdint>
#include <functional>

class TOrvoURLLabel : public QLabel {
    Q_OBJECT
    // Set by name from the window's form description, so the names (and the
    // small c of Aftercolor) are part of the form's contract.
    Q_PROPERTY(QColor Aftercolor READ Aftercolor WRITE setAftercolor)
    Q_PROPERTY(QColor OutColor READ OutColor WRITE setOutColor)
    Q_PROPERTY(QColor OverColor READ OverColor WRITE setOverColor)
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(THighlightingModes Highlight READ Highlight WRITE setHighlight)

public:
    // When the text colour changes.
    enum THighlightingModes : std::uint8_t {
        hmOverOut, // OverColor while the mouse is over the label, OutColor once it leaves
        hmAfter,   // Aftercolor once the link has been handed to the shell
        hmNone     // never
    };
    Q_ENUM(THighlightingModes)

    explicit TOrvoURLLabel(QWidget* parent = nullptr);

    // Writing a colour or the mode only stores it: the text keeps its colour
    // until the next mouse enter, mouse leave or click applies one.
    QColor Aftercolor() const { return FAftercolor; }
    void setAftercolor(const QColor& Value) { FAftercolor = Value; }
    QColor OutColor() const { return FOutColor; }
    void setOutColor(const QColor& Value) { FOutColor = Value; }
    QColor OverColor() const { return FOverColor; }
    void setOverColor(const QColor& Value) { FOverColor = Value; }
    QString URL() const { return FURL; }
    void setURL(const QString& Value) { FURL = Value; }
    THighlightingModes Highlight() const { return FHighlight; }
    void setHighlight(THighlightingModes Value) { FHighlight = Value; }

    // Runs first on every click, called directly rather than through a queued
    // signal: an exception it raises ends the click before the link is opened.
    std::function<void()> OnClick;

    // Runs when the desktop could not open URL (at once, or later when the
    // desktop's opener gives up).
    std::function<void()> OnOpenFailed;

    // What a click of the left button does: OnClick, then the shell opens URL
    // (also an empty one), then in hmAfter the text takes Aftercolor.
    void Click();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UstawKolor(const QColor& Kolor);

    THighlightingModes FHighlight;
    QColor FAftercolor;
    QColor FOutColor;
    QColor FOverColor;
    QString FURL;

    // The left button went down on the label and has not come up yet.
    bool FWcisniety = false;
};
