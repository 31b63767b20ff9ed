// SPDX-License-Identifier: GPL-2.0-or-later
#include "AutoSizeLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QWidget(parent) { }

void AutoSizeLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    QAccessibleTextUpdateEvent event(this, 0, m_text, text);
    m_text = text;
    fitToText();
    update();
    QAccessible::updateAccessibility(&event);
}

QColor AutoSizeLabel::fontColour() const
{
    return palette().color(QPalette::WindowText);
}

void AutoSizeLabel::setFontColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

bool AutoSizeLabel::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Polish)
        fitToText();
    return handled;
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void AutoSizeLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(fontColour());
    painter.drawText(0, fontMetrics().ascent(), m_text);
}

// Measuring loads the font's glyphs, which costs more than the rest of building the window: a
// label measured at every font the description passes through would load fonts never shown.
void AutoSizeLabel::fitToText()
{
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    const QFontMetrics metrics = fontMetrics();
    const QString measured = m_text.isEmpty() ? QStringLiteral(" ") : m_text;
    resize(metrics.horizontalAdvance(measured), metrics.height());
}
