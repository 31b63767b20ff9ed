// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// One JPEG stream compiled into the game. Reading the header is cheap and gives the picture's size
// (the window's boxes take theirs from the description and stretch the picture to it); the pixels
// are decoded only when first asked for, and then kept. Not safe to use
// from several threads at once: image() fills its cache without locking.
class JpegPicture
{
public:
    // How colour pictures come out; grayscale pictures always come out indexed. TrueColour gives
    // RGB in three bytes a pixel (QImage::Format_RGB888); TrueColour32 the same colours in the
    // four bytes a pixel that Qt paints and scales from (QImage::Format_RGB32), so that a picture
    // shown on screen needs no conversion of its whole size first.
    enum class ColourOutput { TrueColour, Palette, TrueColour32 };

    // A palette of this many colours leaves room for the twenty the window system may reserve.
    static constexpr int PaletteSize = 236;
    // A forged header may declare 65500 x 65500 pixels; refuse before allocating that much.
    static constexpr qsizetype MaximumImageBytes = qsizetype(256) * 1024 * 1024;

    // Reads the stream's header only. Throws Exception with libjpeg's message on failure.
    explicit JpegPicture(QByteArray stream, ColourOutput colourOutput = ColourOutput::TrueColour);

    // Reads a whole Qt resource (or file); throws Exception if it cannot be read.
    static JpegPicture fromResource(const QString &path,
                                    ColourOutput colourOutput = ColourOutput::TrueColour);

    QSize size() const { return m_size; }
    int components() const { return m_components; }
    ColourOutput colourOutput() const { return m_colourOutput; }
    bool isDecoded() const { return m_decoded; }

    // Decodes on the first call and keeps the result, or the failure: a failed decode throws the
    // same Exception on every later call without decoding again.
    const QImage &image() const;

    // The first corrupt-data warning libjpeg reported while decoding, empty if there was none.
    QString warning() const { return m_warning; }

private:
    QByteArray m_stream;
    ColourOutput m_colourOutput;
    QSize m_size;
    int m_components = 0;

    mutable QImage m_image;
    mutable QString m_warning;
    mutable QString m_failure;
    mutable bool m_decoded = false;
    mutable bool m_failed = false;
};
