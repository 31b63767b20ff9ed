// SPDX-License-Identifier: GPL-2.0-or-later
#include "CrispBevelStyle.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace {

bool isBevel(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameButtonTool:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonTool:
        return true;
    default:
        return false;
    }
}

// Only a painter that maps logical pixels to a whole number of device pixels
// with nothing but a shift can have its lines blown up exactly.
bool scalesByWholePixels(const QPainter *painter)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    return ratio > 1 && qFuzzyCompare(ratio, std::round(ratio))
        && painter->transform().type() <= QTransform::TxTranslate;
}

// Draws with `draw` on a scale-1 image of the option's rectangle, then puts
// that image on the painter, each pixel as a square of device pixels.
template<typename Draw>
void drawAtScaleOne(const QStyleOption *option, QPainter *painter, Draw draw)
{
    const QRect area = option->rect;
    if (area.isEmpty())
        return;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The style reads some of the painter's state: a focus rectangle takes
        // its colour from the background.
        QPainter imagePainter(&image);
        imagePainter.translate(-area.topLeft());
        imagePainter.setPen(painter->pen());
        imagePainter.setBrush(painter->brush());
        imagePainter.setBrushOrigin(painter->brushOrigin());
        imagePainter.setBackground(painter->background());
        imagePainter.setBackgroundMode(painter->backgroundMode());
        imagePainter.setFont(painter->font());
        imagePainter.setLayoutDirection(painter->layoutDirection());
        draw(&imagePainter);
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(area, image);
    painter->restore();
}

} // namespace

CrispBevelStyle::CrispBevelStyle(QStyle *base) : QProxyStyle(base) { }

void CrispBevelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    // Qt's Windows look waits for the keyboard only on Windows, and there only where the desktop
    // hides keyboard cues, as it does unless told otherwise.
    if (element == PE_FrameFocusRect && !(option->state & State_KeyboardFocusChange) && widget
        && widget->window()->property(KeyboardCues).toBool()
        && !widget->window()->property(KeyboardUsed).toBool())
        return;
    if (!isBevel(element) || !scalesByWholePixels(painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawAtScaleOne(option, painter, [&](QPainter *imagePainter) {
        QProxyStyle::drawPrimitive(element, option, imagePainter, widget);
    });
}

void CrispBevelStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    // A framed panel's frame alone: its contents are painted separately.
    if (element != CE_ShapedFrame || !scalesByWholePixels(painter)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    drawAtScaleOne(option, painter, [&](QPainter *imagePainter) {
        QProxyStyle::drawControl(element, option, imagePainter, widget);
    });
}
