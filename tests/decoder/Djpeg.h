// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "JpegPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

// libjpeg's own decoder, djpeg (FUTAM_DJPEG), from the same library as the
// game's: what the game's decoder is compared with.
namespace Djpeg {

// What djpeg wrote: a PGM or PPM on its standard output, and its warnings and errors.
struct Result
{
    QByteArray output;
    QStringList messages;
    // Why djpeg could not be run at all.
    QString error;
};

// A PGM or PPM of 8-bit samples.
struct Pnm
{
    QSize size;
    int channels = 0;
    QByteArray pixels;
    QString error;

    QByteArray row(int y) const
    {
        const qsizetype rowBytes = qsizetype(size.width()) * channels;
        return pixels.mid(y * rowBytes, rowBytes);
    }
};

// The picture djpeg wrote, with error saying what is wrong when it is none.
Pnm parsePnm(const QByteArray &data);
// The options that make djpeg decode the way JpegPicture does.
QStringList options(bool gray, JpegPicture::ColourOutput colourOutput);
// Decodes the stream with these options, through a file in the folder.
Result run(const QByteArray &stream, const QStringList &options, const QString &folder);

} // namespace Djpeg
