// SPDX-License-Identifier: GPL-2.0-or-later
#include "JpegPicture.h"

#include "Exception.h"

#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QtNumeric>

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace {

struct ErrorManager
{
    jpeg_error_mgr library; // first, so the pointer libjpeg hands back can be cast to this
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char warning[JMSG_LENGTH_MAX];
    char endOfData[JMSG_LENGTH_MAX];
};

// Owned by the caller of the setjmp frames below: locals of a frame that called setjmp and were
// changed after it are indeterminate once longjmp lands, but the caller's objects are not.
struct Decompressor
{
    jpeg_decompress_struct info;
    ErrorManager error;
};

ErrorManager &errorManager(j_common_ptr info)
{
    return *reinterpret_cast<ErrorManager *>(info->err);
}

// libjpeg's frames are C and must not be unwound by a C++ exception, so a fatal error only jumps
// back to the frame that called setjmp; that frame throws once it is outside the library.
[[noreturn]] void exitWithError(j_common_ptr info)
{
    ErrorManager &error = errorManager(info);
    error.library.format_message(info, error.message);
    std::longjmp(error.jump, 1);
}

// Corrupt-data warnings let the decode go on, as djpeg does; only the first is kept, for warning().
// Running out of data is remembered separately because it makes the decode fail.
void emitMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    ErrorManager &error = errorManager(info);
    if (error.library.num_warnings == 0)
        error.library.format_message(info, error.warning);
    if (error.library.msg_code == JWRN_JPEG_EOF && error.endOfData[0] == '\0')
        error.library.format_message(info, error.endOfData);
    ++error.library.num_warnings;
}

void outputNothing(j_common_ptr) { }

void prepare(Decompressor *decompressor)
{
    ErrorManager &error = decompressor->error;
    decompressor->info.err = jpeg_std_error(&error.library);
    error.library.error_exit = exitWithError;
    error.library.emit_message = emitMessage;
    error.library.output_message = outputNothing;
    error.message[0] = '\0';
    error.warning[0] = '\0';
    error.endOfData[0] = '\0';
}

bool endedEarly(const Decompressor *decompressor)
{
    return decompressor->error.endOfData[0] != '\0';
}

// A stream that ends early makes libjpeg fail on the fake end marker it inserts; the early end is
// the cause worth reporting, so it wins over the error it led to.
[[noreturn]] void abandon(Decompressor *decompressor)
{
    jpeg_destroy_decompress(&decompressor->info);
    const ErrorManager &error = decompressor->error;
    throw Exception(
        QString::fromLatin1(endedEarly(decompressor) ? error.endOfData : error.message));
}

struct Header
{
    JDIMENSION width;
    JDIMENSION height;
    int components;
};

void readHeader(Decompressor *decompressor, const unsigned char *data, unsigned long size,
                Header *header)
{
    prepare(decompressor);
    if (setjmp(decompressor->error.jump))
        abandon(decompressor);
    jpeg_create_decompress(&decompressor->info);
    jpeg_mem_src(&decompressor->info, data, size);
    jpeg_read_header(&decompressor->info, TRUE);
    if (endedEarly(decompressor))
        abandon(decompressor);
    header->width = decompressor->info.image_width;
    header->height = decompressor->info.image_height;
    header->components = decompressor->info.num_components;
    jpeg_destroy_decompress(&decompressor->info);
}

void configure(jpeg_decompress_struct *info, JpegPicture::ColourOutput colourOutput)
{
    info->scale_num = 1;
    info->scale_denom = 1;
    info->dct_method = JDCT_FLOAT;
    info->do_fancy_upsampling = TRUE;
    info->dither_mode = JDITHER_FS;
    info->desired_number_of_colors = JpegPicture::PaletteSize;
    if (info->num_components == 1) {
        info->out_color_space = JCS_GRAYSCALE;
        info->quantize_colors = TRUE;
        info->two_pass_quantize = FALSE;
    } else {
        // libjpeg-turbo's extended colour spaces convert with the same arithmetic as JCS_RGB, only
        // store the bytes in another order, and fill the fourth with 0xff: QImage::Format_RGB32.
        const J_COLOR_SPACE padded
            = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        info->out_color_space
            = colourOutput == JpegPicture::ColourOutput::TrueColour32 ? padded : JCS_RGB;
        info->quantize_colors = colourOutput == JpegPicture::ColourOutput::Palette ? TRUE : FALSE;
        info->two_pass_quantize = TRUE;
    }
}

QImage::Format imageFormat(const jpeg_decompress_struct &info)
{
    if (info.quantize_colors)
        return QImage::Format_Indexed8;
    return info.out_color_space == JCS_RGB ? QImage::Format_RGB888 : QImage::Format_RGB32;
}

// Runs before jpeg_start_decompress, which for the two-pass quantiser already buffers the whole
// picture, so a forged size is refused before anything of that size is allocated.
bool allocate(QImage *image, const jpeg_decompress_struct &info, char *message) noexcept
{
    qsizetype rowBytes = 0;
    qsizetype bytes = 0;
    const bool tooLarge
        = qMulOverflow(qsizetype(info.output_width), qsizetype(info.output_components), &rowBytes)
        || qMulOverflow(rowBytes + 3, qsizetype(info.output_height), &bytes)
        || bytes > JpegPicture::MaximumImageBytes;
    if (tooLarge) {
        std::snprintf(message, JMSG_LENGTH_MAX, "Picture of %u x %u pixels is too large to decode",
                      info.output_width, info.output_height);
        return false;
    }
    try {
        *image = QImage(int(info.output_width), int(info.output_height), imageFormat(info));
    } catch (const std::bad_alloc &) {
        *image = QImage();
    }
    if (image->isNull()) {
        std::snprintf(message, JMSG_LENGTH_MAX,
                      "Not enough memory to decode a picture of %u x %u pixels", info.output_width,
                      info.output_height);
        return false;
    }
    return true;
}

bool takePalette(QImage *image, const jpeg_decompress_struct &info, char *message) noexcept
{
    try {
        QList<QRgb> palette(info.actual_number_of_colors);
        for (int i = 0; i < info.actual_number_of_colors; ++i) {
            if (info.out_color_components == 1) {
                const int gray = info.colormap[0][i];
                palette[i] = qRgb(gray, gray, gray);
            } else {
                palette[i] = qRgb(info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]);
            }
        }
        image->setColorTable(palette);
        return true;
    } catch (const std::bad_alloc &) {
        std::snprintf(message, JMSG_LENGTH_MAX, "Not enough memory for the picture's palette");
        return false;
    }
}

void decode(Decompressor *decompressor, const unsigned char *data, unsigned long size,
            JpegPicture::ColourOutput colourOutput, QImage *image)
{
    prepare(decompressor);
    if (setjmp(decompressor->error.jump))
        abandon(decompressor);
    jpeg_decompress_struct *info = &decompressor->info;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, size);
    jpeg_read_header(info, TRUE);
    configure(info, colourOutput);
    jpeg_calc_output_dimensions(info);
    if (endedEarly(decompressor) || !allocate(image, *info, decompressor->error.message))
        abandon(decompressor);
    jpeg_start_decompress(info);
    if (info->quantize_colors && !takePalette(image, *info, decompressor->error.message))
        abandon(decompressor);

    // Scanlines go straight into the image; its rows may be padded, so each gets its own pointer.
    uchar *const bits = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    constexpr JDIMENSION Batch = 16;
    JSAMPROW rows[Batch];
    while (info->output_scanline < info->output_height) {
        const JDIMENSION first = info->output_scanline;
        const JDIMENSION count = qMin(Batch, info->output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + qsizetype(first + i) * bytesPerLine;
        jpeg_read_scanlines(info, rows, count);
        if (endedEarly(decompressor))
            abandon(decompressor);
    }
    jpeg_finish_decompress(info);
    if (endedEarly(decompressor))
        abandon(decompressor);
    jpeg_destroy_decompress(info);
}

const unsigned char *bytes(const QByteArray &stream)
{
    return reinterpret_cast<const unsigned char *>(stream.constData());
}

} // namespace

JpegPicture::JpegPicture(QByteArray stream, ColourOutput colourOutput)
    : m_stream(std::move(stream)),
      m_colourOutput(colourOutput)
{
    Decompressor decompressor {};
    Header header {};
    readHeader(&decompressor, bytes(m_stream), static_cast<unsigned long>(m_stream.size()),
               &header);
    m_size = QSize(int(header.width), int(header.height));
    m_components = header.components;
}

JpegPicture JpegPicture::fromResource(const QString &path, ColourOutput colourOutput)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open picture %1: %2").arg(path, file.errorString()));
    return JpegPicture(file.readAll(), colourOutput);
}

const QImage &JpegPicture::image() const
{
    if (m_decoded)
        return m_image;
    if (m_failed)
        throw Exception(m_failure);

    // The image being filled belongs to this frame, which a longjmp never leaves: the jump lands in
    // decode(), below this frame, and the Exception thrown there unwinds through here as usual, so
    // this image is destroyed like any other local and libjpeg's memory was freed before the throw.
    QImage decoded;
    Decompressor decompressor {};
    try {
        decode(&decompressor, bytes(m_stream), static_cast<unsigned long>(m_stream.size()),
               m_colourOutput, &decoded);
    } catch (const Exception &failure) {
        m_failed = true;
        m_failure = failure.message();
        throw;
    }
    m_image = std::move(decoded);
    m_warning = QString::fromLatin1(decompressor.error.warning);
    m_decoded = true;
    return m_image;
}
