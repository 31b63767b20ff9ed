// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProxyStyle>

// The Windows look with its one-pixel bevels, frames and focus rectangles kept
// whole on a screen scaled by a whole number. At scale 2 Qt draws the lines of
// buttons and of the stake box one device pixel wide with gaps between them,
// and breaks the corners of the choice box's frame; here all of them are drawn
// at scale 1 and each pixel is blown up to a square, so a 1 px line becomes a
// 2 px one. Text, arrows and round indicators still draw at full resolution.
// It also keeps the classic desktop's keyboard cues where a window asks for them: there a focus
// rectangle shows only once the keyboard has been used in the window, which the window says in
// KeyboardUsed, and a click that moves the focus neither shows it nor hides it again. Qt's own
// sign of it, Qt::WA_KeyboardFocusChange, is taken back by a click from Qt 6.11 on.
class CrispBevelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The property a window sets to true to ask for the classic keyboard cues, and the one it
    // sets to true once the keyboard has been used in it.
    static constexpr char KeyboardCues[] = "classicKeyboardCues";
    static constexpr char KeyboardUsed[] = "classicKeyboardUsed";

    explicit CrispBevelStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
