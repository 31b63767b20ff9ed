// SPDX-License-Identifier: GPL-2.0-or-later
#include "PictureBox.h"

#include "Exception.h"
#include "StartupTrace.h"

#include <QMetaObject>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) { }

void PictureBox::setColourOutput(JpegPicture::ColourOutput output)
{
    if (output == m_colourOutput)
        return;
    m_colourOutput = output;
    if (m_picture)
        setPicture(m_resource);
}

void PictureBox::setPicture(const QString &resource)
{
    m_resource = resource;
    m_picture.reset();
    m_scaled = QPixmap();
    m_scaledArea = QRect();
    m_failed = false;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_picture.emplace(JpegPicture::fromResource(resource, m_colourOutput));
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    prepareScaled();
    if (m_scaled.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPointF(m_scaledArea.topLeft()) / devicePixelRatio(), m_scaled);
}

QRect PictureBox::shownArea() const
{
    const QWidget *top = window();
    const QRect inWindow(mapTo(top, QPoint(0, 0)), size());
    return inWindow.intersected(top->rect()).translated(-inWindow.topLeft());
}

// The stretched picture is kept at the box's size in device pixels, so a race tick only copies
// pixels; of a box that reaches past the window's edge, only the part inside it is kept.
void PictureBox::prepareScaled()
{
    const qreal ratio = devicePixelRatio();
    const QRect shown = shownArea();
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };
    const QRect deviceShown(
        QPoint(device(shown.left()), device(shown.top())),
        QPoint(device(shown.left() + shown.width()) - 1, device(shown.top() + shown.height()) - 1));
    if (!m_picture || m_failed || deviceShown.isEmpty()
        || (!m_scaled.isNull() && m_scaledArea == deviceShown))
        return;
    try {
        const QImage &image = m_picture->image();
        StartupTrace::mark("picture decoded");
        QImage stretched
            = image.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (deviceShown != stretched.rect())
            stretched = stretched.copy(deviceShown);
        m_scaled = QPixmap::fromImage(stretched);
        m_scaledArea = deviceShown;
        StartupTrace::mark("picture stretched");
        m_scaled.setDevicePixelRatio(ratio);
        // Once the picture covers what the window shows of the box, nothing of the strip beneath
        // shows through, and Qt need not paint the strip under a racer each time it moves.
        const QSizeF covered = m_scaled.deviceIndependentSize();
        setAttribute(Qt::WA_OpaquePaintEvent,
                     covered.width() >= shown.width() && covered.height() >= shown.height());
    } catch (const Exception &error) {
        m_failed = true;
        // A message box must not open inside a paint: raise the error once
        // the paint is over, for the application to show.
        QMetaObject::invokeMethod(
            this, [message = error.message()] { throw Exception(message); }, Qt::QueuedConnection);
    }
}
