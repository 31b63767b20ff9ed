#pragma once

#include <QProxyStyle>

// The Windows look with its one-pixel bevels, frames and focus rectangles kept
// whole on a scaled screen. At a whole-number scale Qt draws those lines one
// device pixel wide, with gaps between them; here they are drawn at scale 1
// and each pixel is blown up to a square, so a 1 px line becomes a 2 px one at
// scale 2. Text, arrows and round indicators are left to draw at full
// resolution.
class CrispBevelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit CrispBevelStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};
