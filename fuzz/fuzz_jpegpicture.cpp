// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for JpegPicture: every input has its header read and is decoded as true colour
// and, when it is a colour picture, through the two-pass quantiser as well; a grayscale picture
// always takes the one-pass gray quantiser. Bad data must end in our Exception; any other
// exception, a sanitizer report or a decoded image unlike what the header promised is a finding.

#include "Exception.h"
#include "JpegPicture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Pictures up to the decoder's 256 MiB guard are legal, but one that size costs gigabytes and
// seconds under the sanitizers, and a forged header makes one from a few bytes. So only pictures up
// to sixteen times the game's largest are decoded, where bad data shows just as well, and those
// with more pixels than the guard's bytes, which the decoder must refuse without allocating.
constexpr qint64 MaximumPixels = qint64(2048) * 2048;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_jpegpicture: %s\n", what);
    std::abort();
}

void check(const JpegPicture &picture, const QImage &image)
{
    if (image.size() != picture.size())
        fail("the image is not the size the header declared");
    const bool indexed
        = picture.components() == 1 || picture.colourOutput() == JpegPicture::ColourOutput::Palette;
    const QImage::Format trueColour
        = picture.colourOutput() == JpegPicture::ColourOutput::TrueColour32 ? QImage::Format_RGB32
                                                                            : QImage::Format_RGB888;
    if (image.format() != (indexed ? QImage::Format_Indexed8 : trueColour))
        fail("the image is not in the format asked for");
    if (indexed && (image.colorCount() < 1 || image.colorCount() > JpegPicture::PaletteSize))
        fail("the palette is empty or too large");
}

// Returns the number of components the header declared, 0 if the header could not be read.
int decode(const QByteArray &stream, JpegPicture::ColourOutput colourOutput)
{
    std::optional<JpegPicture> picture;
    try {
        picture.emplace(stream, colourOutput);
    } catch (const Exception &) {
        return 0;
    }
    const qint64 pixels = qint64(picture->size().width()) * picture->size().height();
    const bool beyondGuard = pixels > JpegPicture::MaximumImageBytes;
    if (pixels > MaximumPixels && !beyondGuard)
        return picture->components();
    bool failed = false;
    QString failure;
    try {
        const QImage &image = picture->image();
        if (beyondGuard)
            fail("a picture larger than the guard allows was decoded");
        check(*picture, image);
    } catch (const Exception &exception) {
        failed = true;
        failure = exception.message();
    }
    if (failed) {
        try {
            picture->image();
            fail("a failed decode succeeded when asked again");
        } catch (const Exception &again) {
            if (again.message() != failure)
                fail("a failed decode gave another message when asked again");
        }
    }
    return picture->components();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray stream(reinterpret_cast<const char *>(data), qsizetype(size));
    if (decode(stream, JpegPicture::ColourOutput::TrueColour) > 1) {
        decode(stream, JpegPicture::ColourOutput::Palette);
        decode(stream, JpegPicture::ColourOutput::TrueColour32);
    }
    return 0;
}
