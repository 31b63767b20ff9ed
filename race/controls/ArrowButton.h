// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QToolButton>

class QStyleOptionToolButton;

// One of the stake arrows: a tool button whose bevel comes from the style and whose triangle is
// drawn here, so that it has the same pixels on every Qt (the style's own arrow shrank by a pixel
// each way, and moved, between Qt 6.4 and 6.8). Only up and down arrows are drawn. The arrows
// take no focus themselves: the pair has it, and each arrow shows it, when told, with the
// style's focus rectangle.
class ArrowButton : public QToolButton
{
    Q_OBJECT

public:
    ArrowButton(Qt::ArrowType direction, QWidget *parent);

    void setFocusShown(bool shown);

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawTriangle(QPainter *painter, const QStyleOptionToolButton &option) const;

    bool m_focusShown = false;
};
