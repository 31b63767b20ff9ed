// SPDX-License-Identifier: GPL-2.0-or-later
#include "PlainJpegDecoder.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>

#include <jpeglib.h>

namespace {

// Calls rowsFor(info) once the output size is known; it gives the first row and the distance
// between rows.
template<typename RowsFor>
void decodeRows(const unsigned char *data, std::size_t size, RowsFor rowsFor)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    // The error manager must be in place before jpeg_create_decompress(), which already reports
    // through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    // libjpeg reads from the caller's bytes without copying them, so they must stay valid until
    // the decode is finished.
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);

    // These settings belong between the header and the start: jpeg_read_header() fills in defaults
    // that would overwrite earlier ones, and jpeg_start_decompress() acts on them.
    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    // A single component means a gray picture. Only the one-pass quantiser can take it, as the
    // two-pass one works on three components.
    if (info.num_components == 1) {
        info.out_color_space = JCS_GRAYSCALE;
        info.quantize_colors = TRUE;
        info.two_pass_quantize = FALSE;
        info.dither_mode = JDITHER_FS;
        info.desired_number_of_colors = 236;
    } else {
        // The game decodes colour straight into the layout Qt paints from: RGB32, blue first.
        info.out_color_space = JCS_EXT_BGRX;
    }
    jpeg_start_decompress(&info);

    // Asked only now, because the output size, the bytes per pixel and the gray palette are
    // settled by the start.
    const auto [first, stride] = rowsFor(info);
    // Sixteen rows a call, as the game reads them: a row at a time costs libjpeg an extra copy.
    constexpr JDIMENSION batch = 16;
    JSAMPROW rows[batch];
    while (info.output_scanline < info.output_height) {
        // The pointers are set anew for each call, since libjpeg may return fewer rows than asked
        // for. Past the end they stay on the last row: with 50 rows and 48 done, they are 48, 49
        // and then 49 again, never outside the buffer.
        for (JDIMENSION i = 0; i < batch; ++i)
            rows[i] = first + std::min(info.output_scanline + i, info.output_height - 1) * stride;
        jpeg_read_scanlines(&info, rows, batch);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

} // namespace

std::unique_ptr<unsigned char[]> PlainJpegDecoder::decode(const unsigned char *data,
                                                          std::size_t size)
{
    std::unique_ptr<unsigned char[]> pixels;
    decodeRows(data, size, [&pixels](const jpeg_decompress_struct &info) {
        // output_components is 4 for colour and 1 for palette indices: a picture of 100 by 50
        // takes 400 bytes a row and 20000 in all, or 100 and 5000 in gray.
        const std::size_t rowBytes = std::size_t(info.output_width) * info.output_components;
        pixels = std::make_unique_for_overwrite<unsigned char[]>(rowBytes * info.output_height);
        return std::pair(pixels.get(), rowBytes);
    });
    return pixels;
}

QImage PlainJpegDecoder::decodeImage(const unsigned char *data, std::size_t size)
{
    QImage image;
    decodeRows(data, size, [&image](const jpeg_decompress_struct &info) {
        image = QImage(int(info.output_width), int(info.output_height),
                       info.quantize_colors ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (info.quantize_colors) {
            QList<QRgb> palette(info.actual_number_of_colors);
            // A gray colour map has one component, so its value serves as red, green and blue.
            for (int i = 0; i < info.actual_number_of_colors; ++i)
                palette[i] = qRgb(info.colormap[0][i], info.colormap[0][i], info.colormap[0][i]);
            image.setColorTable(palette);
        }
        // QImage pads its rows to a multiple of four bytes: an indexed row of 101 pixels takes
        // 104, so the stride cannot be the width.
        return std::pair(image.bits(), std::size_t(image.bytesPerLine()));
    });
    return image;
}

QImage PlainJpegDecoder::decodeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    const QByteArray stream = file.readAll();
    return decodeImage(reinterpret_cast<const unsigned char *>(stream.constData()),
                       std::size_t(stream.size()));
}
