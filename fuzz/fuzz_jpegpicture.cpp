// libFuzzer target for JpegPicture: every input has its header read and is decoded as true colour
// and, when it is a colour picture, through the two-pass quantiser as well; a grayscale picture
// always takes the one-pass gray quantiser. Bad data must end in our Exception; any other
// exception, a sanitizer report or a decoded image unlike what the header promised is a finding.

#include "Exception.h"
#include "JpegPicture.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Pictures up to the decoder's 256 MiB guard are legal, but one that size costs gigabytes and
// seconds under the sanitizers, and a forged header makes one from a few bytes. So only pictures up
// to sixteen times the game's largest are decoded, where bad data shows just as well, and those
// with more pixels than the guard's bytes, which the decoder must refuse without allocating.
constexpr qint64 maximumPixels = 2048 * 2048;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_jpegpicture: %s\n", what);
    std::abort();
}

// Returns the number of components the header declared, 0 if the header could not be read.
int decode(const QByteArray &stream, JpegPicture::ColourOutput colourOutput)
{
    int components = 0;
    try {
        const JpegPicture picture(stream, colourOutput);
        components = picture.components();
        const qint64 pixels = qint64(picture.size().width()) * picture.size().height();
        const bool beyondGuard = pixels > JpegPicture::maximumImageBytes;
        if (pixels > maximumPixels && !beyondGuard)
            return components;
        const QImage &image = picture.image();
        if (beyondGuard)
            fail("a picture larger than the guard allows was decoded");
        if (image.size() != picture.size())
            fail("the image is not the size the header declared");
        const bool indexed = components == 1 || colourOutput == JpegPicture::ColourOutput::Palette;
        if (image.format() != (indexed ? QImage::Format_Indexed8 : QImage::Format_RGB888))
            fail("the image is not in the format asked for");
        if (indexed && (image.colorCount() < 1 || image.colorCount() > JpegPicture::paletteSize))
            fail("the palette is empty or too large");
    } catch (const Exception &) {
    }
    return components;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray stream(reinterpret_cast<const char *>(data), qsizetype(size));
    if (decode(stream, JpegPicture::ColourOutput::TrueColour) > 1)
        decode(stream, JpegPicture::ColourOutput::Palette);
    return 0;
}
