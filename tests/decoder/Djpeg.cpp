// SPDX-License-Identifier: GPL-2.0-or-later
#include "Djpeg.h"

#include <QProcess>

#include <QChar>
#include <QFile>

#ifndef FUTAM_DJPEG
// A bare name leaves finding the program to the system's search path; the build can define a full
// path instead.
#define FUTAM_DJPEG "djpeg"
#endif

namespace Djpeg {

Pnm parsePnm(const QByteArray &data)
{
    Pnm pnm;
    qsizetype at = 0;
    // Whitespace and # comments may stand between header fields. A comment with no newline makes
    // indexOf() give -1, which is turned into the end of the data.
    const auto skipSpace = [&] {
        while (at < data.size() && (QChar::isSpace(uchar(data.at(at))) || data.at(at) == '#')) {
            if (data.at(at) == '#')
                at = data.indexOf('\n', at);
            at = at < 0 ? data.size() : at + 1;
        }
    };
    // Gives -1 when no digits follow or the value overflows an int, so the range check below
    // rejects the header.
    const auto number = [&] {
        skipSpace();
        qsizetype end = at;
        while (end < data.size() && QChar::isDigit(uchar(data.at(end))))
            ++end;
        bool ok = false;
        const int value = data.mid(at, end - at).toInt(&ok);
        at = end;
        return ok ? value : -1;
    };
    const QByteArray magic = data.left(2);
    pnm.channels = magic == "P5" ? 1 : magic == "P6" ? 3 : 0;
    at = 2;
    const int width = number();
    const int height = number();
    const int maximum = number();
    // Exactly one byte separates the maximum from the pixels. skipSpace() would be wrong here, as
    // it would also eat first pixels valued like a space or '#'.
    ++at;
    pnm.size = QSize(width, height);
    pnm.pixels = data.mid(at);
    if (pnm.channels == 0 || width <= 0 || height <= 0 || maximum != 255)
        pnm.error = QStringLiteral("djpeg wrote no 8-bit PGM or PPM");
    else if (pnm.pixels.size() != qsizetype(width) * height * pnm.channels)
        pnm.error = QStringLiteral("djpeg wrote %1 pixel bytes").arg(pnm.pixels.size());
    return pnm;
}

QStringList options(bool gray, JpegPicture::ColourOutput colourOutput)
{
    QStringList options { "-dct", "float", "-pnm" };
    // Gray is reduced to a palette whatever colourOutput says, and in one pass, which spaces the
    // grays evenly instead of fitting them to the picture.
    if (gray)
        options << "-onepass"
                << "-colors"
                << "236"
                << "-dither"
                << "fs";
    else if (colourOutput == JpegPicture::ColourOutput::Palette)
        options << "-colors"
                << "236"
                << "-dither"
                << "fs";
    return options;
}

Result run(const QByteArray &stream, const QStringList &options, const QString &folder)
{
    Result result;
    const QString input = folder + QStringLiteral("/input.jpg");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(stream) != stream.size()) {
        result.error = QStringLiteral("cannot write %1").arg(input);
        return result;
    }
    // Closing flushes the file, so that djpeg reads the whole stream.
    file.close();
    QProcess djpeg;
    djpeg.start(QStringLiteral(FUTAM_DJPEG), QStringList(options) << input);
    // The exit code is left out on purpose of this check: djpeg also exits with a nonzero code
    // after mere warnings, and its picture is still wanted then.
    if (!djpeg.waitForFinished(60000) || djpeg.exitStatus() != QProcess::NormalExit) {
        result.error = QStringLiteral("%1 did not run: %2").arg(FUTAM_DJPEG, djpeg.errorString());
        return result;
    }
    result.output = djpeg.readAllStandardOutput();
    result.messages
        = QString::fromLocal8Bit(djpeg.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return result;
}

} // namespace Djpeg
