// SPDX-License-Identifier: GPL-2.0-or-later
// JpegPicture must decode exactly as libjpeg's own djpeg does with the same settings, so every
// picture here, made at run time or shipped with the game, is also run through djpeg (FUTAM_DJPEG)
// from the same library and compared pixel for pixel; nothing expected is stored. The game's
// pictures are read from FUTAM_PICTURES_DIR and their rows are skipped while a file is missing.

#include "Exception.h"
#include "JpegPicture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

#ifndef FUTAM_DJPEG
// Without a build setting the bare name is looked up in the PATH, and the djpeg found there has to
// come from the libjpeg that JpegPicture uses, or the pixels and messages may differ.
#define FUTAM_DJPEG "djpeg"
#endif
#ifndef FUTAM_PICTURES_DIR
#error "FUTAM_PICTURES_DIR must name the folder of the game's pictures"
#endif

using ColourOutput = JpegPicture::ColourOutput;

// Which step of using a JpegPicture threw: Header for the constructor, Decode for image(), None
// when both went through.
enum class Stage { None, Header, Decode };

// Both enums are columns of test tables, which QTest keeps as metatype values, so they have to be
// declared before any addColumn or QFETCH that names them.
Q_DECLARE_METATYPE(ColourOutput)
Q_DECLARE_METATYPE(Stage)

namespace {

// A picture with smooth gradients, hard edges and fine detail, so that the DCT, upsampling and
// dithering all have work to do.
QImage syntheticPicture(QSize size, bool gray)
{
    // Grayscale8 holds one byte per pixel, which is what lets the gray branch below write straight
    // into the scan line.
    QImage picture(size, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // A checkerboard of blocks 7 wide and 5 high, deliberately off the 8 x 8 grid of the
            // DCT. At (7, 0) the sum is 1 and the edge 90; at (7, 5) it is 2 and the edge 0.
            const int edge = ((x / 7 + y / 5) % 2) * 90;
            // The modulo turns an overflow into another hard edge: at width 64, pixel (60, 5) has
            // 239 from the gradient and 90 from the checkerboard, and 329 wraps to 73.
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

// Returns an empty array when Qt cannot write the picture, for instance without its JPEG plugin.
// initTestCase checks for that, so the tests can rely on a usable stream.
QByteArray encode(const QImage &picture, bool progressive = false)
{
    QByteArray stream;
    QBuffer buffer(&stream);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(picture) ? stream : QByteArray();
}

// JPEG and big-endian TIFF store the high byte first: 65500 is 0xffdc and becomes 0xff, 0xdc. The
// value has to lie between 0 and 65535, since higher bits are lost.
QByteArray bigEndian16(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xff);
}

int readBigEndian16(const QByteArray &stream, qsizetype at)
{
    // Where char is signed, a byte such as 0xff would widen to -1 and spoil the result, hence the
    // casts. Both bytes have to be inside the stream.
    return (uchar(stream.at(at)) << 8) | uchar(stream.at(at + 1));
}

// Offset of the 0xFF of the first marker segment of this type before the scan data, or -1.
qsizetype segmentOffset(const QByteArray &stream, uchar marker)
{
    // Starts behind the two bytes of the start-of-image marker, which has no length field and so
    // cannot be stepped over like the segments after it.
    qsizetype at = 2;
    // Four bytes have to remain, two for the marker and two for the length read below, so a stream
    // cut short ends the walk instead of being read past its end.
    while (at + 4 <= stream.size() && uchar(stream.at(at)) == 0xff) {
        const uchar found = uchar(stream.at(at + 1));
        // Tested before the stop at 0xda, so that a search for the start-of-scan segment itself
        // succeeds.
        if (found == marker)
            return at;
        if (found == 0xda)
            return -1;
        // The length field counts itself but not the marker, hence the extra 2: a segment of
        // length 16 takes 18 bytes in the stream.
        at += 2 + readBigEndian16(stream, at + 2);
    }
    return -1;
}

// Offset of the first compressed byte behind the first scan header, or -1 without one. A
// three-component header has length 12, so its data starts 14 bytes after the 0xff. In a
// progressive stream further scans follow later.
qsizetype scanDataStart(const QByteArray &stream)
{
    const qsizetype sos = segmentOffset(stream, 0xda);
    return sos < 0 ? -1 : sos + 2 + readBigEndian16(stream, sos + 2);
}

// Changes only the size the frame header claims; the compressed data stays that of the small
// picture. The stream has to be baseline, because 0xc0 is looked for and a progressive frame
// header has another marker.
QByteArray withDeclaredSize(QByteArray stream, int width, int height)
{
    const qsizetype sof = segmentOffset(stream, 0xc0);
    // Behind the marker (2 bytes), the length (2) and the sample precision (1) come the height and
    // then the width, so they sit at offsets 5 and 7.
    stream.replace(sof + 5, 2, bigEndian16(height));
    stream.replace(sof + 7, 2, bigEndian16(width));
    return stream;
}

// Alters the declared length without adding or removing bytes, so the segment no longer agrees
// with its own contents. The marker has to occur before the scan data.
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

// Keeps what precedes the frame header and closes it with an end-of-image marker, which gives a
// well-formed stream that holds no picture.
QByteArray withoutImage(const QByteArray &stream)
{
    return stream.left(segmentOffset(stream, 0xc0)) + QByteArray("\xff\xd9", 2);
}

// An Exif segment asking for the picture to be shown rotated by 90 degrees.
QByteArray withExifOrientation(QByteArray stream)
{
    // A minimal big-endian TIFF block: a header pointing to a directory at offset 8, then one
    // entry with tag 0x0112 (orientation), type 3 (16-bit), count 1 and value 6. The value field
    // is four bytes wide, so two zero bytes fill it up, and the last four zeros say that no
    // directory follows.
    const QByteArray tiff = QByteArray("MM\0\x2a\0\0\0\x08", 8) + bigEndian16(1)
        + bigEndian16(0x0112) + bigEndian16(3) + QByteArray("\0\0\0\x01", 4) + bigEndian16(6)
        + bigEndian16(0) + QByteArray(4, '\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The TIFF block has 26 bytes and the Exif name 6, so the payload is 32 and the declared
    // length 34, as the length field counts itself. Position 2 puts the segment directly behind
    // the start-of-image marker.
    stream.insert(2, QByteArray("\xff\xe1", 2) + bigEndian16(int(payload.size()) + 2) + payload);
    return stream;
}

// A restart marker in the middle of a scan that declared no restarts: libjpeg warns and carries on.
QByteArray withStrayMarkerInScan(QByteArray stream)
{
    const qsizetype start = scanDataStart(stream);
    // Halfway between the start of the scan data and the end of the stream: with data from 600 to
    // 2600 the marker goes in at 1600, so there is picture both before and after it.
    stream.insert((start + stream.size()) / 2, QByteArray("\xff\xd5", 2));
    return stream;
}

// Keeps the headers and about half of what follows the first scan header, without an end-of-image
// marker. The header can thus be read in full while decoding runs out of data.
QByteArray truncatedInScan(const QByteArray &stream)
{
    return stream.left((scanDataStart(stream) + stream.size()) / 2);
}

// A picture as djpeg prints it. While error is empty, pixels holds exactly width x height x
// channels bytes, which row() depends on.
struct Pnm
{
    QSize size;
    int channels = 0;
    QByteArray pixels;
    QString error;

    QByteArray row(int y) const
    {
        // PNM rows follow each other without padding, unlike QImage scan lines, so the row length
        // is just width times channels.
        const qsizetype rowBytes = qsizetype(size.width()) * channels;
        return pixels.mid(y * rowBytes, rowBytes);
    }
};

Pnm parsePnm(const QByteArray &data)
{
    Pnm pnm;
    qsizetype at = 0;
    const auto skipSpace = [&] {
        while (at < data.size() && (QChar::isSpace(uchar(data.at(at))) || data.at(at) == '#')) {
            if (data.at(at) == '#')
                at = data.indexOf('\n', at);
            // A comment without a newline leaves at at -1, which is turned into the end of the
            // data so that the loop stops. Otherwise the step passes the white space or the
            // newline that ended the comment.
            at = at < 0 ? data.size() : at + 1;
        }
    };
    // Reads the next decimal number and leaves at behind its digits. Missing digits or an int
    // overflow give -1, which the checks at the end of parsePnm refuse.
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
    // Exactly one white space byte separates the maximum from the pixels. Calling skipSpace() here
    // would also eat leading pixels whose value happens to be that of a space, a newline or '#'.
    ++at;
    pnm.size = QSize(width, height);
    pnm.pixels = data.mid(at);
    // Empty output also ends up here, as it has no magic number. That is what djpeg leaves when it
    // gives up on a stream before writing.
    if (pnm.channels == 0 || width <= 0 || height <= 0 || maximum != 255)
        pnm.error = QStringLiteral("djpeg wrote no 8-bit PGM or PPM");
    else if (pnm.pixels.size() != qsizetype(width) * height * pnm.channels)
        pnm.error = QStringLiteral("djpeg wrote %1 pixel bytes").arg(pnm.pixels.size());
    return pnm;
}

// What one run produced. error is about running the program at all; complaints about the picture
// are in messages, one line of standard error each, and do not set error.
struct Djpeg
{
    QByteArray output;
    QStringList messages;
    QString error;
};

// The options that make djpeg decode the way JpegPicture does.
QStringList djpegOptions(bool gray, ColourOutput colourOutput)
{
    // The float DCT has to be asked for because djpeg defaults to an integer one, whose rounding
    // gives other pixels.
    QStringList options { "-dct", "float", "-pnm" };
    // Gray pictures ignore colourOutput, since JpegPicture is expected to give them a gray palette
    // in either mode. The one-pass quantizer is what yields evenly spaced grays; a colour palette
    // is left to the default two-pass one, which picks colours to suit the picture.
    if (gray)
        options << "-onepass"
                << "-colors"
                << "236"
                << "-dither"
                << "fs";
    else if (colourOutput == ColourOutput::Palette)
        options << "-colors"
                << "236"
                << "-dither"
                << "fs";
    return options;
}

// Each call overwrites the same input.jpg in the folder, so runs sharing a folder must not
// overlap. The tests run one after another and keep to that.
Djpeg runDjpeg(const QByteArray &stream, const QStringList &options, const QString &folder)
{
    Djpeg result;
    const QString input = folder + QStringLiteral("/input.jpg");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(stream) != stream.size()) {
        result.error = QStringLiteral("cannot write %1").arg(input);
        return result;
    }
    // Closing flushes what QFile still buffers; otherwise djpeg could find a file that is too
    // short.
    file.close();
    QProcess djpeg;
    djpeg.start(QStringLiteral(FUTAM_DJPEG), QStringList(options) << input);
    // A failed start, a run of over a minute and a crash count as errors. The exit code is left
    // alone, because djpeg returns a nonzero one after mere warnings and for bad data, and those
    // runs are wanted for their messages.
    if (!djpeg.waitForFinished(60000) || djpeg.exitStatus() != QProcess::NormalExit) {
        result.error = QStringLiteral("%1 did not run: %2").arg(FUTAM_DJPEG, djpeg.errorString());
        return result;
    }
    result.output = djpeg.readAllStandardOutput();
    // Dropping empty parts removes the one behind the last newline, so a silent run gives an empty
    // list rather than one empty message.
    result.messages
        = QString::fromLocal8Bit(djpeg.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return result;
}

// The image as djpeg writes it: gray values or RGB triples, palette indices looked up.
QByteArray expandedRow(const QImage &image, int y, int channels)
{
    QByteArray row;
    const uchar *line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
        // Format_RGB888 already stores red, green and blue in the order of a PPM. Copying three
        // bytes per pixel leaves out the padding at the end of a scan line.
        if (image.format() == QImage::Format_RGB888) {
            row.append(reinterpret_cast<const char *>(line + qsizetype(3) * x), 3);
            continue;
        }
        const QRgb colour = image.color(line[x]);
        // In a gray palette the three parts of a colour are equal, so red alone gives the value.
        // grayscalePaletteHasEvenlySpacedGrays checks that they are.
        if (channels == 1)
            row.append(char(qRed(colour)));
        else
            row.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    }
    return row;
}

struct Failure
{
    Stage stage = Stage::None;
    QString message;
};

// Constructs and decodes in two separate try blocks, so that the result tells which of the two
// threw. The optional lets the picture outlive the first block.
Failure failureOf(const QByteArray &stream, ColourOutput colourOutput)
{
    Failure failure;
    std::optional<JpegPicture> picture;
    try {
        picture.emplace(stream, colourOutput);
    } catch (const Exception &exception) {
        return { Stage::Header, exception.message() };
    }
    try {
        // The image itself is not needed; the call is there to make the scan data be decoded.
        picture->image();
    } catch (const Exception &exception) {
        return { Stage::Decode, exception.message() };
    }
    return failure;
}

QString builtIn(const char *name)
{
    return QStringLiteral(FUTAM_PICTURES_DIR "/%1.jpg").arg(QLatin1String(name));
}

// Missing lets a test skip its row, while Unreadable makes it fail: a file that is there but
// cannot be opened should not pass unnoticed. With NoFile the row's own stream is left untouched.
enum class RowFile { NoFile, Read, Missing, Unreadable };

// A row decodes its own stream, or the picture file it names, read into stream here.
RowFile readRowFile(const QString &file, QByteArray &stream)
{
    if (file.isEmpty())
        return RowFile::NoFile;
    QFile picture(file);
    if (!picture.exists())
        return RowFile::Missing;
    if (!picture.open(QIODevice::ReadOnly))
        return RowFile::Unreadable;
    stream = picture.readAll();
    return RowFile::Read;
}

} // namespace

// Checks JpegPicture against djpeg, against its own other output layouts and against damaged
// streams. initTestCase runs first and encodes small pictures into the members; the _data
// functions build their rows from these, altering copies where a row needs a special stream. A row
// carries either a stream or the name of a picture file, which the test loads before decoding.
// Tests that consult djpeg pass the stream through a file in m_folder.
class TestJpegPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void decodesLikeDjpeg_data();
    void decodesLikeDjpeg();
    void trueColour32HoldsTheSameColours_data();
    void trueColour32HoldsTheSameColours();
    void grayscalePaletteHasEvenlySpacedGrays_data();
    void grayscalePaletteHasEvenlySpacedGrays();

    void constructorReadsOnlyTheHeader_data();
    void constructorReadsOnlyTheHeader();
    void imageIsDecodedOnceAndKept();
    void failedDecodeThrowsTheSameMessageAgain();

    void rejectsBadData_data();
    void rejectsBadData();

    void fromResourceReadsTheWholeFile();
    void fromResourceRejectsMissingFile();

private:
    // Not a slot, because QTest would otherwise run it as a test of its own.
    void addPictureRows();

    QTemporaryDir m_folder;
    QByteArray m_gray;
    QByteArray m_grayOdd;
    QByteArray m_colour;
    QByteArray m_colourOdd;
    QByteArray m_progressive;
    QByteArray m_icc;
};

void TestJpegPicture::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_gray = encode(syntheticPicture(QSize(64, 48), true));
    // The odd sizes leave blocks at the right and bottom edges only partly filled: 45 is five
    // blocks of 8 and 5 pixels more, 33 is four blocks and 1 more.
    m_grayOdd = encode(syntheticPicture(QSize(45, 33), true));
    m_colour = encode(syntheticPicture(QSize(80, 64), false));
    m_colourOdd = encode(syntheticPicture(QSize(37, 23), false));
    m_progressive = encode(syntheticPicture(QSize(50, 30), false), true);
    QImage tagged = syntheticPicture(QSize(40, 24), false);
    // Setting the colour space only tags the picture and leaves its pixel values as they are; the
    // writer then embeds the matching profile.
    tagged.setColorSpace(QColorSpace::AdobeRgb);
    m_icc = encode(tagged);
    for (const QByteArray *stream :
         { &m_gray, &m_grayOdd, &m_colour, &m_colourOdd, &m_progressive, &m_icc })
        QVERIFY2(!stream->isEmpty(), "Qt's JPEG writer is needed to make the test pictures");
    // Without this check a writer that drops the profile would turn the ICC row into one more
    // plain colour picture, and the row would still pass.
    QVERIFY2(m_icc.contains("ICC_PROFILE"), "the tagged picture should carry an ICC profile");
}

// Defines the columns and rows shared by two tests: 9 made and 4 shipped pictures, each in two
// output modes, so 26 rows. Made rows have an empty file and shipped rows an empty stream, which
// is how readRowFile tells them apart.
void TestJpegPicture::addPictureRows()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<ColourOutput>("colourOutput");

    const struct
    {
        const char *name;
        QByteArray stream;
        bool gray;
    } made[] = {
        { "grayscale", m_gray, true },
        { "grayscale, odd size", m_grayOdd, true },
        { "colour 4:2:0", m_colour, false },
        { "colour, odd size", m_colourOdd, false },
        { "colour, progressive", m_progressive, false },
        { "colour, ICC profile", m_icc, false },
        { "colour, Exif orientation", withExifOrientation(m_colourOdd), false },
        { "colour, stray marker in scan", withStrayMarkerInScan(m_colour), false },
        { "grayscale, stray marker in scan", withStrayMarkerInScan(m_gray), true },
    };
    const struct
    {
        const char *name;
        bool gray;
    } shipped[]
        = { { "grandstand", true }, { "octopus", false }, { "snail", false }, { "jaguar", false } };
    for (const ColourOutput output : { ColourOutput::TrueColour, ColourOutput::Palette }) {
        const char *suffix = output == ColourOutput::Palette ? ", palette" : "";
        for (const auto &row : made)
            QTest::addRow("%s%s", row.name, suffix)
                << row.stream << QString() << row.gray << output;
        for (const auto &row : shipped)
            QTest::addRow("%s%s", row.name, suffix)
                << QByteArray() << builtIn(row.name) << row.gray << output;
    }
}

void TestJpegPicture::decodesLikeDjpeg_data()
{
    addPictureRows();
}

void TestJpegPicture::decodesLikeDjpeg()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, file);
    QFETCH(bool, gray);
    QFETCH(ColourOutput, colourOutput);
    const RowFile read = readRowFile(file, stream);
    if (read == RowFile::Missing)
        QSKIP(qPrintable(file + QStringLiteral(" is missing")));
    QVERIFY2(read != RowFile::Unreadable, qPrintable(file + QStringLiteral(" cannot be read")));

    const Djpeg djpeg = runDjpeg(stream, djpegOptions(gray, colourOutput), m_folder.path());
    QVERIFY2(djpeg.error.isEmpty(), qPrintable(djpeg.error));
    const Pnm reference = parsePnm(djpeg.output);
    // djpeg's own messages are added because they usually explain why its output is empty or cut
    // short.
    QVERIFY2(reference.error.isEmpty(), qPrintable(reference.error + djpeg.messages.join('\n')));
    QCOMPARE(reference.channels, gray ? 1 : 3);

    const JpegPicture picture(stream, colourOutput);
    QCOMPARE(picture.components(), gray ? 1 : 3);
    QCOMPARE(picture.size(), reference.size);
    const QImage &image = picture.image();
    QCOMPARE(image.size(), reference.size);
    // Asked for after image(), since damage in the scan data shows up only while decoding.
    // value(0) gives an empty string when djpeg said nothing, so this also requires that a sound
    // picture has no warning.
    QCOMPARE(picture.warning(), djpeg.messages.value(0));

    if (gray || colourOutput == ColourOutput::Palette) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() > 0);
        QVERIFY(image.colorCount() <= JpegPicture::PaletteSize);
    } else {
        QCOMPARE(image.format(), QImage::Format_RGB888);
    }
    if (image.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < image.height(); ++y) {
            const uchar *line = image.constScanLine(y);
            // Checked before any colour is looked up, so that a bad index is reported as such and
            // not as a wrong colour. With 200 colours the largest index allowed is 199.
            const uchar largest = *std::max_element(line, line + image.width());
            QVERIFY2(largest < image.colorCount(),
                     qPrintable(QStringLiteral("index %1 in row %2 is outside the palette")
                                    .arg(largest)
                                    .arg(y)));
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        const QByteArray ours = expandedRow(image, y, reference.channels);
        const QByteArray theirs = reference.row(y);
        // The search below has no bound of its own: it ends because the rows have equal length and
        // are known to differ.
        QCOMPARE(ours.size(), theirs.size());
        if (ours != theirs) {
            qsizetype x = 0;
            while (ours.at(x) == theirs.at(x))
                ++x;
            // x counts bytes, so it is divided by the channels: byte 10 of an RGB row belongs to
            // pixel 3.
            QFAIL(qPrintable(QStringLiteral("first difference at pixel (%1, %2)")
                                 .arg(x / reference.channels)
                                 .arg(y)));
        }
    }
}

void TestJpegPicture::trueColour32HoldsTheSameColours_data()
{
    addPictureRows();
}

// The layout the picture boxes decode into: every pixel as the three-byte decode has it, in
// Qt's 32-bit RGB (a swapped byte order or a padding byte other than 0xff fails here).
void TestJpegPicture::trueColour32HoldsTheSameColours()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, file);
    QFETCH(bool, gray);
    QFETCH(ColourOutput, colourOutput);
    // The palette rows come with the shared table. This test picks its own two layouts, so they
    // would merely repeat the true-colour rows.
    if (colourOutput == ColourOutput::Palette)
        QSKIP("a palette is the same whatever the true-colour layout");
    const RowFile read = readRowFile(file, stream);
    if (read == RowFile::Missing)
        QSKIP(qPrintable(file + QStringLiteral(" is missing")));
    QVERIFY2(read != RowFile::Unreadable, qPrintable(file + QStringLiteral(" cannot be read")));

    const JpegPicture threeBytes(stream, ColourOutput::TrueColour);
    const JpegPicture fourBytes(stream, ColourOutput::TrueColour32);
    const QImage &reference = threeBytes.image();
    const QImage &image = fourBytes.image();
    // Gray pictures stay indexed even when 32-bit colour is asked for, and must then equal the
    // other decode as a whole.
    QCOMPARE(image.format(), gray ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    QCOMPARE(fourBytes.warning(), threeBytes.warning());
    if (gray) {
        QCOMPARE(image, reference);
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // QRgb has the form 0xffRRGGBB whatever the machine's byte order, so red 10, green 20
            // and blue 30 must read ff0a141e. pixel() reports the three-byte image in the same
            // form, with alpha 0xff.
            if (qAlpha(pixels[x]) != 0xff || pixels[x] != reference.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixels[x], 8, 16)
                                     .arg(reference.pixel(x, y), 8, 16)));
        }
    }
}

void TestJpegPicture::grayscalePaletteHasEvenlySpacedGrays_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("file");
    QTest::addColumn<ColourOutput>("colourOutput");

    QTest::newRow("made") << m_gray << QString() << ColourOutput::TrueColour;
    // Asking for a palette must make no difference to a gray picture, so this row has to meet the
    // same checks as the one before.
    QTest::newRow("made, palette asked for") << m_gray << QString() << ColourOutput::Palette;
    QTest::newRow("grandstand") << QByteArray() << builtIn("grandstand")
                                << ColourOutput::TrueColour;
}

void TestJpegPicture::grayscalePaletteHasEvenlySpacedGrays()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, file);
    QFETCH(ColourOutput, colourOutput);
    const RowFile read = readRowFile(file, stream);
    if (read == RowFile::Missing)
        QSKIP(qPrintable(file + QStringLiteral(" is missing")));
    QVERIFY2(read != RowFile::Unreadable, qPrintable(file + QStringLiteral(" cannot be read")));

    const JpegPicture picture(stream, colourOutput);
    const QImage &image = picture.image();
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    const QList<QRgb> palette = image.colorTable();
    // The full size is required here, even if the picture uses fewer grays, whereas
    // decodesLikeDjpeg accepts smaller palettes for colour.
    QCOMPARE(palette.size(), JpegPicture::PaletteSize);
    for (const QRgb colour : palette) {
        QCOMPARE(qGreen(colour), qRed(colour));
        QCOMPARE(qBlue(colour), qRed(colour));
    }
    QCOMPARE(qRed(palette.first()), 0);
    QCOMPARE(qRed(palette.last()), 255);
    int smallestStep = 255;
    int largestStep = 0;
    for (qsizetype i = 1; i < palette.size(); ++i) {
        const int step = qRed(palette[i]) - qRed(palette[i - 1]);
        QVERIFY2(step > 0,
                 qPrintable(QStringLiteral("gray %1 is not above the one before").arg(i)));
        smallestStep = qMin(smallestStep, step);
        largestStep = qMax(largestStep, step);
    }
    // Rounding to whole numbers may make neighbouring steps differ by one. Five grays, for
    // example, would be 0, 64, 128, 191 and 255, with steps of 64, 64, 63 and 64.
    QVERIFY(largestStep - smallestStep <= 1);
    // Evenly spaced means each gray is the nearest integer to its exact place between 0 and 255.
    const int last = JpegPicture::PaletteSize - 1;
    for (int i = 0; i <= last; ++i)
        QCOMPARE(qRed(palette[i]), qRound(i * 255.0 / last));
}

void TestJpegPicture::constructorReadsOnlyTheHeader_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("components");

    QTest::newRow("grayscale") << m_gray << QSize(64, 48) << 1;
    QTest::newRow("colour, odd size") << m_colourOdd << QSize(37, 23) << 3;
    QTest::newRow("colour, progressive") << m_progressive << QSize(50, 30) << 3;
    // Constructing these would throw if the scan data were read.
    QTest::newRow("scan data cut short") << truncatedInScan(m_colour) << QSize(80, 64) << 3;
    // Nothing of this size may be allocated while constructing. rejectsBadData uses the same
    // stream to check that image() then refuses it.
    QTest::newRow("declared 65500 x 65500")
        << withDeclaredSize(m_colour, 65500, 65500) << QSize(65500, 65500) << 3;
}

void TestJpegPicture::constructorReadsOnlyTheHeader()
{
    QFETCH(QByteArray, stream);
    QFETCH(QSize, size);
    QFETCH(int, components);

    const JpegPicture picture(stream);
    QVERIFY(!picture.isDecoded());
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.components(), components);
}

void TestJpegPicture::imageIsDecodedOnceAndKept()
{
    const JpegPicture picture(m_colour);
    const QImage &first = picture.image();
    QVERIFY(picture.isDecoded());
    // The address of the image would stay the same if it were decoded again into the same member,
    // so the cache key and the pixel address are compared as well.
    const qint64 key = first.cacheKey();
    const uchar *bits = first.constBits();

    const QImage &second = picture.image();
    QVERIFY(&second == &first);
    QCOMPARE(second.cacheKey(), key);
    QCOMPARE(second.constBits(), bits);
    QVERIFY(picture.isDecoded());
}

void TestJpegPicture::failedDecodeThrowsTheSameMessageAgain()
{
    // Constructed outside the try blocks because the header is whole; only image() is expected to
    // throw.
    const JpegPicture picture(truncatedInScan(m_colour));
    QString first;
    try {
        picture.image();
        QFAIL("a stream cut short decoded");
    } catch (const Exception &exception) {
        first = exception.message();
    }
    // Two empty messages would be equal too, so the comparison after the second call needs this to
    // mean anything.
    QVERIFY(!first.isEmpty());
    QVERIFY(!picture.isDecoded());
    try {
        picture.image();
        QFAIL("a stream cut short decoded on the second call");
    } catch (const Exception &exception) {
        QCOMPARE(exception.message(), first);
    }
    QVERIFY(!picture.isDecoded());
}

void TestJpegPicture::rejectsBadData_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<ColourOutput>("colourOutput");
    QTest::addColumn<Stage>("stage");
    // keyWord is a part the message must contain. askDjpeg says whether the message must also
    // match one of djpeg's lines in full.
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<bool>("askDjpeg");

    const ColourOutput rgb = ColourOutput::TrueColour;
    const ColourOutput palette = ColourOutput::Palette;
    // Ends right behind the scan header, so the constructor finds all it needs and decoding finds
    // no data at all.
    const QByteArray afterHeader = m_colour.left(scanDataStart(m_colour));
    const QString early = QStringLiteral("Premature end");

    QTest::newRow("empty") << QByteArray() << rgb << Stage::Header << "Empty input" << true;
    QTest::newRow("text") << QByteArray("Octopus wins by a tentacle.\n") << rgb << Stage::Header
                          << "Not a JPEG file" << true;
    // Ten bytes into the first Huffman table segment: its marker, its length and six bytes of its
    // contents are left.
    QTest::newRow("cut in the header") << m_colour.left(segmentOffset(m_colour, 0xc4) + 10) << rgb
                                       << Stage::Header << early << true;
    QTest::newRow("cut after the header") << afterHeader << rgb << Stage::Decode << early << true;
    QTest::newRow("cut after the header, palette")
        << afterHeader << palette << Stage::Decode << early << true;
    QTest::newRow("cut in the scan")
        << truncatedInScan(m_colour) << rgb << Stage::Decode << early << true;
    QTest::newRow("cut in the scan, palette")
        << truncatedInScan(m_colour) << palette << Stage::Decode << early << true;
    QTest::newRow("cut in the scan, grayscale")
        << truncatedInScan(m_gray) << rgb << Stage::Decode << early << true;
    QTest::newRow("cut in a progressive scan")
        << truncatedInScan(m_progressive) << rgb << Stage::Decode << early << true;
    // Only the end-of-image marker is gone. The picture data is complete, yet the stream must
    // still be refused as cut short.
    QTest::newRow("end marker missing")
        << m_colour.chopped(2) << rgb << Stage::Decode << early << true;
    QTest::newRow("SOF length wrong") << withSegmentLengthChanged(m_colour, 0xc0, 1) << rgb
                                      << Stage::Header << "Bogus marker length" << true;
    QTest::newRow("DQT length wrong") << withSegmentLengthChanged(m_colour, 0xdb, -1) << rgb
                                      << Stage::Header << "Bogus marker length" << true;
    QTest::newRow("unknown marker") << withMarkerReplaced(m_colour, 0xc4, 0x02) << rgb
                                    << Stage::Header << "Unsupported marker type" << true;
    QTest::newRow("tables only") << withoutImage(m_colour) << rgb << Stage::Header
                                 << "contains no image" << true;
    QTest::newRow("zero width") << withDeclaredSize(m_colour, 0, 64) << rgb << Stage::Header
                                << "Empty JPEG image" << true;
    // 65500 is the largest side libjpeg accepts, so this size already fails in the header, while
    // the 65500 rows below get as far as decoding.
    QTest::newRow("beyond libjpeg's limit") << withDeclaredSize(m_colour, 65535, 65535) << rgb
                                            << Stage::Header << "Maximum supported image" << true;
    // djpeg would decode these, all 4 gigapixels of them.
    QTest::newRow("declared 65500 x 65500") << withDeclaredSize(m_colour, 65500, 65500) << rgb
                                            << Stage::Decode << "65500 x 65500" << false;
    QTest::newRow("declared 65500 x 65500, palette")
        << withDeclaredSize(m_colour, 65500, 65500) << palette << Stage::Decode << "65500 x 65500"
        << false;
    QTest::newRow("declared 65500 x 65500, grayscale")
        << withDeclaredSize(m_gray, 65500, 65500) << rgb << Stage::Decode << "65500 x 65500"
        << false;
}

void TestJpegPicture::rejectsBadData()
{
    QFETCH(QByteArray, stream);
    QFETCH(ColourOutput, colourOutput);
    QFETCH(Stage, stage);
    QFETCH(QString, keyWord);
    QFETCH(bool, askDjpeg);

    const Failure failure = failureOf(stream, colourOutput);
    // Stage::None here means that the bad stream was decoded without an exception.
    QCOMPARE(failure.stage, stage);
    QVERIFY2(failure.message.contains(keyWord), qPrintable(failure.message));
    if (askDjpeg) {
        // What libjpeg says about bad data comes from reading it, whatever the output is.
        const Djpeg djpeg
            = runDjpeg(stream, djpegOptions(false, ColourOutput::TrueColour), m_folder.path());
        QVERIFY2(djpeg.error.isEmpty(), qPrintable(djpeg.error));
        // The whole message has to equal one of djpeg's lines, so any text added to libjpeg's
        // wording would fail here.
        QVERIFY2(djpeg.messages.contains(failure.message),
                 qPrintable(failure.message + QStringLiteral(" is not among djpeg's: ")
                            + djpeg.messages.join(QStringLiteral(" / "))));
    }
}

void TestJpegPicture::fromResourceReadsTheWholeFile()
{
    const QString path = m_folder.filePath(QStringLiteral("resource.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(m_colourOdd), m_colourOdd.size());
    file.close();

    // A plain file path is used in place of a compiled-in resource. The palette output is not the
    // default true colour, so a dropped argument would show.
    const JpegPicture picture = JpegPicture::fromResource(path, ColourOutput::Palette);
    QCOMPARE(picture.colourOutput(), ColourOutput::Palette);
    const JpegPicture direct(m_colourOdd, ColourOutput::Palette);
    QCOMPARE(picture.image(), direct.image());
}

void TestJpegPicture::fromResourceRejectsMissingFile()
{
    // The leading colon sends the lookup to Qt's resource system. The message has to contain the
    // path, so that it tells which picture was not found.
    const QString path = QStringLiteral(":/no/such/picture.jpg");
    try {
        JpegPicture::fromResource(path);
        QFAIL("a missing resource was read");
    } catch (const Exception &exception) {
        QVERIFY2(exception.message().contains(path), qPrintable(exception.message()));
    }
}

// QImage, its format plugins and QProcess need no more than a core application, so the test also
// runs without a display.
QTEST_GUILESS_MAIN(TestJpegPicture)
#include "tst_jpegpicture.moc"
