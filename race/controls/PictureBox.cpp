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
    painter.drawPixmap(0, 0, m_scaled);
}

// The stretched picture is kept at the box's size in device pixels, so a race
// tick only copies pixels.
void PictureBox::prepareScaled()
{
    const QSize deviceSize = size() * devicePixelRatio();
    if (!m_picture || m_failed || (!m_scaled.isNull() && m_scaled.size() == deviceSize))
        return;
    try {
        const QImage &image = m_picture->image();
        StartupTrace::mark("picture decoded");
        m_scaled = QPixmap::fromImage(
            image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        StartupTrace::mark("picture stretched");
        m_scaled.setDevicePixelRatio(devicePixelRatio());
        // Once the picture covers the box, nothing of the strip beneath shows through, and Qt
        // need not paint the strip under a racer each time it moves.
        const QSizeF covered = m_scaled.deviceIndependentSize();
        setAttribute(Qt::WA_OpaquePaintEvent,
                     covered.width() >= width() && covered.height() >= height());
    } catch (const Exception &error) {
        m_failed = true;
        // A message box must not open inside a paint: raise the error once
        // the paint is over, for the application to show.
        QMetaObject::invokeMethod(
            this, [message = error.message()] { throw Exception(message); }, Qt::QueuedConnection);
    }
}
