// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "JpegPicture.h"

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

Q_DECLARE_METATYPE(JpegPicture::ColourOutput)

// The decoder tests' pictures: made at run time with Qt's JPEG writer, edited
// byte by byte into streams that libjpeg must warn about or reject, or the
// game's own; nothing expected is stored.
namespace JpegSamples {

// A picture with smooth gradients, hard edges and fine detail, so that the DCT, upsampling and
// dithering all have work to do.
QImage syntheticPicture(QSize size, bool gray);
// The picture in Qt's JPEG at quality 85; empty when Qt has no JPEG writer.
QByteArray encode(const QImage &picture, bool progressive = false);
// The game's picture of this name, in the folder the tests are given.
QString builtIn(const char *name);

// Offset of the 0xFF of the first marker segment of this type before the scan data, or -1.
qsizetype segmentOffset(const QByteArray &stream, uchar marker);
qsizetype scanDataStart(const QByteArray &stream);
QByteArray withDeclaredSize(QByteArray stream, int width, int height);
QByteArray withSegmentLengthChanged(QByteArray stream, uchar marker, int change);
QByteArray withMarkerReplaced(QByteArray stream, uchar marker, uchar replacement);
QByteArray withoutImage(const QByteArray &stream);
// An Exif segment asking for the picture to be shown rotated by 90 degrees.
QByteArray withExifOrientation(QByteArray stream);
// A restart marker in the middle of a scan that declared no restarts: libjpeg warns and carries on.
QByteArray withStrayMarkerInScan(QByteArray stream);
QByteArray truncatedInScan(const QByteArray &stream);

} // namespace JpegSamples
