// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

#include <cstddef>
#include <memory>

class QString;

// The shortest libjpeg decode with the settings the game's decoder uses: the yardstick for its
// own bookkeeping. Corrupt data ends the program, as libjpeg's default error handler does.
namespace PlainJpegDecoder {

// Decodes the whole stream into a buffer left uninitialised, as a new QImage is: four bytes a
// pixel, blue first, for colour; palette indices for gray.
std::unique_ptr<unsigned char[]> decode(const unsigned char *data, std::size_t size);
// The same decode into an image the way the game shows it: RGB32, or Indexed8 with the
// quantiser's gray palette.
QImage decodeImage(const unsigned char *data, std::size_t size);
// decodeImage() of a file or a built-in resource; a file that cannot be read ends the program.
QImage decodeFile(const QString &path);

} // namespace PlainJpegDecoder
