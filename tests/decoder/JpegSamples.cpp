// SPDX-License-Identifier: GPL-2.0-or-later
#include "JpegSamples.h"

#include <QBuffer>
#include <QImageWriter>

#ifndef FUTAM_PICTURES_DIR
#error "FUTAM_PICTURES_DIR must name the folder of the game's pictures"
#endif

namespace {

// High byte first, as JPEG and this Exif block store numbers: 300 (0x012c) becomes 01 2c. Bits
// above the lowest 16 are lost.
QByteArray bigEndian16(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xff);
}

// The uchar casts matter where char is signed: a byte of 0xff would otherwise count as -1 and
// spoil the sum.
int readBigEndian16(const QByteArray &stream, qsizetype at)
{
    return (uchar(stream.at(at)) << 8) | uchar(stream.at(at + 1));
}

} // namespace

namespace JpegSamples {

QImage syntheticPicture(QSize size, bool gray)
{
    QImage picture(size, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Tiles of 7 by 5 pixels alternately add 90 to red, and the modulo wraps add further
            // jumps. At (7, 0) in a picture 80 wide, red is 22 + 90 = 112, green 0 and blue 56, so
            // the gray is 56.
            const int edge = ((x / 7 + y / 5) % 2) * 90;
            const int red = (x * 255 / size.width() + edge) % 256;
            const int green = (y * 255 / size.height() + (x * y) % 37) % 256;
            const int blue = ((x ^ y) & 0x1f) * 8;
            if (gray)
                picture.scanLine(y)[x] = uchar((red + green + blue) / 3);
            else
                picture.setPixel(x, y, qRgb(red, green, blue));
        }
    }
    return picture;
}

QByteArray encode(const QImage &picture, bool progressive)
{
    QByteArray stream;
    QBuffer buffer(&stream);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    // A failed write gives an empty array, not the bytes written so far, so callers need to test
    // for emptiness alone.
    return writer.write(picture) ? stream : QByteArray();
}

QString builtIn(const char *name)
{
    return QStringLiteral(FUTAM_PICTURES_DIR "/%1.jpg").arg(QLatin1String(name));
}

qsizetype segmentOffset(const QByteArray &stream, uchar marker)
{
    // Starts past the two-byte start-of-image marker, which has no length field.
    qsizetype at = 2;
    while (at + 4 <= stream.size() && uchar(stream.at(at)) == 0xff) {
        const uchar found = uchar(stream.at(at + 1));
        if (found == marker)
            return at;
        // Compressed data follows the scan header and cannot be walked by lengths. The test for
        // the wanted marker comes first, so 0xda itself can still be found.
        if (found == 0xda)
            return -1;
        // The length counts its own two bytes but not the marker's: a length of 67 moves on by 69.
        at += 2 + readBigEndian16(stream, at + 2);
    }
    return -1;
}

qsizetype scanDataStart(const QByteArray &stream)
{
    const qsizetype sos = segmentOffset(stream, 0xda);
    return sos < 0 ? -1 : sos + 2 + readBigEndian16(stream, sos + 2);
}

QByteArray withDeclaredSize(QByteArray stream, int width, int height)
{
    // The frame header holds marker, length and a precision byte (2 + 2 + 1) before the height,
    // then the width. The stream must be baseline: a progressive one has 0xc2 here, and the search
    // would give -1.
    const qsizetype sof = segmentOffset(stream, 0xc0);
    stream.replace(sof + 5, 2, bigEndian16(height));
    stream.replace(sof + 7, 2, bigEndian16(width));
    return stream;
}

QByteArray withSegmentLengthChanged(QByteArray stream, uchar marker, int change)
{
    const qsizetype at = segmentOffset(stream, marker);
    stream.replace(at + 2, 2, bigEndian16(readBigEndian16(stream, at + 2) + change));
    return stream;
}

QByteArray withMarkerReplaced(QByteArray stream, uchar marker, uchar replacement)
{
    stream[segmentOffset(stream, marker) + 1] = char(replacement);
    return stream;
}

QByteArray withoutImage(const QByteArray &stream)
{
    return stream.left(segmentOffset(stream, 0xc0)) + QByteArray("\xff\xd9", 2);
}

QByteArray withExifOrientation(QByteArray stream)
{
    const QByteArray tiff = QByteArray("MM\0\x2a\0\0\0\x08", 8) + bigEndian16(1)
        + bigEndian16(0x0112) + bigEndian16(3) + QByteArray("\0\0\0\x01", 4) + bigEndian16(6)
        + bigEndian16(0) + QByteArray(4, '\0');
    // The TIFF part is 26 bytes, so the payload is 32 and the length written below is 34, as it
    // includes itself. The literals with zero bytes need explicit sizes, or they would end at the
    // first zero.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    stream.insert(2, QByteArray("\xff\xe1", 2) + bigEndian16(int(payload.size()) + 2) + payload);
    return stream;
}

QByteArray withStrayMarkerInScan(QByteArray stream)
{
    const qsizetype start = scanDataStart(stream);
    stream.insert((start + stream.size()) / 2, QByteArray("\xff\xd5", 2));
    return stream;
}

QByteArray truncatedInScan(const QByteArray &stream)
{
    return stream.left((scanDataStart(stream) + stream.size()) / 2);
}

} // namespace JpegSamples
