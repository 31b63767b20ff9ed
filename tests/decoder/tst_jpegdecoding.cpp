// SPDX-License-Identifier: GPL-2.0-or-later
// JpegPicture must decode exactly as libjpeg's own djpeg does with the same settings, so every
// picture here, made at run time or shipped with the game, is also run through djpeg from the same
// library and compared pixel for pixel; nothing expected is stored. The game's pictures are read
// from FUTAM_PICTURES_DIR and their rows are skipped while a file is missing.
#include "Djpeg.h"
#include "JpegPicture.h"
#include "JpegSamples.h"

#include <QColorSpace>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

using namespace JpegSamples;
using ColourOutput = JpegPicture::ColourOutput;

// The image as djpeg writes it: gray values or RGB triples, palette indices looked up.
QByteArray expandedRow(const QImage &image, int y, int channels)
{
    QByteArray row;
    const uchar *line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
        // Rows are read pixel by pixel because scan lines may end in padding bytes, which djpeg's
        // output does not have.
        if (image.format() == QImage::Format_RGB888) {
            row.append(reinterpret_cast<const char *>(line + qsizetype(3) * x), 3);
            continue;
        }
        // Other formats are taken as one palette index per pixel. For one channel red is enough,
        // provided the palette is gray; a tinted entry would show up in
        // grayscalePaletteHasEvenlySpacedGrays() instead.
        const QRgb colour = image.color(line[x]);
        if (channels == 1)
            row.append(char(qRed(colour)));
        else
            row.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    }
    return row;
}

// Missing and Unreadable are kept apart because the tests skip a row whose file is absent but fail
// one whose file exists and cannot be opened.
enum class RowFile { NoFile, Read, Missing, Unreadable };

// A row decodes its own stream, or the picture file it names, read into stream here.
RowFile readRowFile(const QString &file, QByteArray &stream)
{
    // The stream is left untouched here, so a row without a file name keeps the bytes it brought.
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

// Compares JpegPicture with djpeg, then its 32-bit layout with the three-byte one, and finally
// checks the gray palette against arithmetic. Qt Test runs initTestCase() before the _data
// functions, which copy the streams it makes into their rows; making the streams later would leave
// those rows empty.
class TestJpegDecoding : public QObject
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

private:
    void addPictureRows();

    // Holds the input file that Djpeg::run() writes over again for each row; the folder is deleted
    // with this object.
    QTemporaryDir m_folder;
    QByteArray m_gray;
    QByteArray m_grayOdd;
    QByteArray m_colour;
    QByteArray m_colourOdd;
    QByteArray m_progressive;
    QByteArray m_icc;
};

// Makes the shared streams once and stops the whole run if one is empty, since a comparison
// without a picture would prove nothing.
void TestJpegDecoding::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_gray = encode(syntheticPicture(QSize(64, 48), true));
    // Odd sizes leave partly filled blocks at the right and bottom edges: 45 is five blocks of 8
    // and 5 pixels over, 33 is four blocks and 1 over.
    m_grayOdd = encode(syntheticPicture(QSize(45, 33), true));
    m_colour = encode(syntheticPicture(QSize(80, 64), false));
    m_colourOdd = encode(syntheticPicture(QSize(37, 23), false));
    m_progressive = encode(syntheticPicture(QSize(50, 30), false), true);
    QImage tagged = syntheticPicture(QSize(40, 24), false);
    // This tags the picture without converting its pixels, and the tag is what makes the writer
    // embed a profile. The check at the end guards that, as without a profile the ICC row would
    // repeat a plain colour one.
    tagged.setColorSpace(QColorSpace::AdobeRgb);
    m_icc = encode(tagged);
    for (const QByteArray *stream :
         { &m_gray, &m_grayOdd, &m_colour, &m_colourOdd, &m_progressive, &m_icc })
        QVERIFY2(!stream->isEmpty(), "Qt's JPEG writer is needed to make the test pictures");
    QVERIFY2(m_icc.contains("ICC_PROFILE"), "the tagged picture should carry an ICC profile");
}

// Both picture tests share these rows: 9 made and 4 shipped pictures, each with two colour
// outputs, so 26 in all. The columns must match the names and types that the tests fetch.
void TestJpegDecoding::addPictureRows()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<ColourOutput>("colourOutput");

    const struct
    {
        const char *name;
        QByteArray stream;
        // States what the picture is, not what is asked of the decoder: it selects djpeg's options
        // and the component count the test expects.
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
    // Just names are listed, and the files are opened in the tests, so a missing one still has its
    // row and is reported as skipped.
    const struct
    {
        const char *name;
        bool gray;
    } shipped[]
        = { { "grandstand", true }, { "octopus", false }, { "snail", false }, { "jaguar", false } };
    for (const ColourOutput output : { ColourOutput::TrueColour, ColourOutput::Palette }) {
        // Keeps the row names distinct between the two outputs, so that a failure tells which one
        // it was.
        const char *suffix = output == ColourOutput::Palette ? ", palette" : "";
        for (const auto &row : made)
            QTest::addRow("%s%s", row.name, suffix)
                << row.stream << QString() << row.gray << output;
        for (const auto &row : shipped)
            QTest::addRow("%s%s", row.name, suffix)
                << QByteArray() << builtIn(row.name) << row.gray << output;
    }
}

void TestJpegDecoding::decodesLikeDjpeg_data()
{
    addPictureRows();
}

// Runs one stream through both decoders and compares from the outside in: components, size,
// warning, format, palette indices, then pixels. The earlier checks are what make the later loops
// valid, so their order matters.
void TestJpegDecoding::decodesLikeDjpeg()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, file);
    QFETCH(bool, gray);
    QFETCH(ColourOutput, colourOutput);
    const RowFile read = readRowFile(file, stream);
    if (read == RowFile::Missing)
        QSKIP(qPrintable(file + QStringLiteral(" is missing")));
    QVERIFY2(read != RowFile::Unreadable, qPrintable(file + QStringLiteral(" cannot be read")));

    const Djpeg::Result djpeg
        = Djpeg::run(stream, Djpeg::options(gray, colourOutput), m_folder.path());
    QVERIFY2(djpeg.error.isEmpty(), qPrintable(djpeg.error));
    const Djpeg::Pnm reference = Djpeg::parsePnm(djpeg.output);
    QVERIFY2(reference.error.isEmpty(), qPrintable(reference.error + djpeg.messages.join('\n')));
    // Checked before the pixel loop, which uses this count to expand rows and to turn a byte
    // offset into a pixel.
    QCOMPARE(reference.channels, gray ? 1 : 3);

    const JpegPicture picture(stream, colourOutput);
    QCOMPARE(picture.components(), gray ? 1 : 3);
    QCOMPARE(picture.size(), reference.size);
    const QImage &image = picture.image();
    QCOMPARE(image.size(), reference.size);
    // value(0) is an empty string when djpeg printed nothing, so this also demands that
    // JpegPicture stay silent then. For the stray marker rows the text of the first warning has to
    // agree.
    QCOMPARE(picture.warning(), djpeg.messages.value(0));

    // A gray picture is expected as a palette image even when true colour was asked for, matching
    // the gray branch of Djpeg::options().
    if (gray || colourOutput == ColourOutput::Palette) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() > 0);
        QVERIFY(image.colorCount() <= JpegPicture::PaletteSize);
    } else {
        QCOMPARE(image.format(), QImage::Format_RGB888);
    }
    // Indices are checked before expandedRow() looks them up, so a bad one is reported as such and
    // not as a wrong colour. The row is never empty for max_element, because parsePnm() refuses
    // sizes below 1 and the sizes were found equal.
    if (image.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < image.height(); ++y) {
            const uchar *line = image.constScanLine(y);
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
        QCOMPARE(ours.size(), theirs.size());
        if (ours != theirs) {
            // The search needs no bound: the rows have equal length and are known to differ. The
            // offset counts bytes, so byte 40 of an RGB row is reported as pixel 13.
            qsizetype x = 0;
            while (ours.at(x) == theirs.at(x))
                ++x;
            QFAIL(qPrintable(QStringLiteral("first difference at pixel (%1, %2)")
                                 .arg(x / reference.channels)
                                 .arg(y)));
        }
    }
}

void TestJpegDecoding::trueColour32HoldsTheSameColours_data()
{
    addPictureRows();
}

// The layout the picture boxes decode into: every pixel as the three-byte decode has it, in
// Qt's 32-bit RGB (a swapped byte order or a padding byte other than 0xff fails here).
void TestJpegDecoding::trueColour32HoldsTheSameColours()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, file);
    QFETCH(bool, gray);
    QFETCH(ColourOutput, colourOutput);
    // The other output would repeat the same two decodes, as both layouts are fixed below and the
    // row's choice is not used.
    if (colourOutput == ColourOutput::Palette)
        QSKIP("a palette is the same whatever the true-colour layout");
    const RowFile read = readRowFile(file, stream);
    if (read == RowFile::Missing)
        QSKIP(qPrintable(file + QStringLiteral(" is missing")));
    QVERIFY2(read != RowFile::Unreadable, qPrintable(file + QStringLiteral(" cannot be read")));

    // The three-byte decode serves as the reference without running djpeg again, since
    // decodesLikeDjpeg() holds that layout against djpeg for the same rows.
    const JpegPicture threeBytes(stream, ColourOutput::TrueColour);
    const JpegPicture fourBytes(stream, ColourOutput::TrueColour32);
    const QImage &reference = threeBytes.image();
    const QImage &image = fourBytes.image();
    QCOMPARE(image.format(), gray ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    QCOMPARE(fourBytes.warning(), threeBytes.warning());
    // Gray pictures have no 32-bit form here: both requests must give the same indexed image, so
    // the pixel loop does not apply.
    if (gray) {
        QCOMPARE(image, reference);
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // pixel() returns an opaque QRgb for the three-byte image, so the full 32 bits can be
            // compared, padding included.
            if (qAlpha(pixels[x]) != 0xff || pixels[x] != reference.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixels[x], 8, 16)
                                     .arg(reference.pixel(x, y), 8, 16)));
        }
    }
}

// There is no gray column because each picture here is gray. The same stream appears with both
// outputs to show that asking for a palette changes nothing.
void TestJpegDecoding::grayscalePaletteHasEvenlySpacedGrays_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("file");
    QTest::addColumn<ColourOutput>("colourOutput");

    QTest::newRow("made") << m_gray << QString() << ColourOutput::TrueColour;
    QTest::newRow("made, palette asked for") << m_gray << QString() << ColourOutput::Palette;
    QTest::newRow("grandstand") << QByteArray() << builtIn("grandstand")
                                << ColourOutput::TrueColour;
}

void TestJpegDecoding::grayscalePaletteHasEvenlySpacedGrays()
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
    // The full size is required here, while decodesLikeDjpeg() accepts fewer entries, as a palette
    // fitted to a colour picture may need less.
    QCOMPARE(palette.size(), JpegPicture::PaletteSize);
    for (const QRgb colour : palette) {
        QCOMPARE(qGreen(colour), qRed(colour));
        QCOMPARE(qBlue(colour), qRed(colour));
    }
    QCOMPARE(qRed(palette.first()), 0);
    QCOMPARE(qRed(palette.last()), 255);
    // Both start at the opposite extreme, so the first step replaces them.
    int smallestStep = 255;
    int largestStep = 0;
    for (qsizetype i = 1; i < palette.size(); ++i) {
        const int step = qRed(palette[i]) - qRed(palette[i - 1]);
        // Strictly rising grays also rule out duplicates, which would waste palette entries.
        QVERIFY2(step > 0,
                 qPrintable(QStringLiteral("gray %1 is not above the one before").arg(i)));
        smallestStep = qMin(smallestStep, step);
        largestStep = qMax(largestStep, step);
    }
    // Whole numbers cannot divide the range exactly, so two neighbouring step sizes are allowed:
    // 236 grays make 235 steps over 255 levels, some of 1 and some of 2.
    QVERIFY(largestStep - smallestStep <= 1);
    // Evenly spaced means each gray is the nearest integer to its exact place between 0 and 255.
    const int last = JpegPicture::PaletteSize - 1;
    // Stricter than the step check, which would accept all the larger steps bunched at one end.
    // With 236 grays, entry 5 lies at 5.43 and must be 5, and entry 6 lies at 6.51 and must be 7.
    for (int i = 0; i <= last; ++i)
        QCOMPARE(qRed(palette[i]), qRound(i * 255.0 / last));
}

// Without a GUI application the test needs no display; QImage works without one.
QTEST_GUILESS_MAIN(TestJpegDecoding)
#include "tst_jpegdecoding.moc"
