// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "JpegPicture.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

// A picture stretched to the whole box, width and height independently, with
// nothing transparent, painted on its parent's surface. The picture is
// decoded when the box is first painted, and only the part of it that the
// window shows is kept; a picture that cannot be decoded leaves the box empty,
// and its error is reported once, after the paint.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ pictureResource WRITE setPicture)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // How colour pictures are decoded, chosen at start-up from the display; the window sets it
    // after its description has set the picture, which has not been decoded by then.
    void setColourOutput(JpegPicture::ColourOutput output);

    QString pictureResource() const { return m_resource; }
    // Reads the picture's header only.
    void setPicture(const QString &resource);
    const JpegPicture *picture() const { return m_picture ? &*m_picture : nullptr; }
    // The stretched picture kept for painting, in device pixels; empty before the first paint.
    QSize keptSize() const { return m_scaled.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The box's area that its window shows, in the box's coordinates.
    QRect shownArea() const;
    void prepareScaled();

    JpegPicture::ColourOutput m_colourOutput = JpegPicture::ColourOutput::TrueColour32;
    QString m_resource;
    std::optional<JpegPicture> m_picture;
    QPixmap m_scaled;
    // Where the kept picture lies in the box, in device pixels.
    QRect m_scaledArea;
    bool m_failed = false;
};
