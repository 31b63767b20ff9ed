// SPDX-License-Identifier: GPL-2.0-or-later
// A JpegPicture reads its header when it is made and decodes its pixels once, when they are first
// asked for, keeping them or the failure; it is made from a stream or from a resource.
#include "Exception.h"
#include "JpegPicture.h"
#include "JpegSamples.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace JpegSamples;
using ColourOutput = JpegPicture::ColourOutput;

} // namespace

// Checks when JpegPicture does its work and what it keeps afterwards. initTestCase encodes four
// good streams that the tests use whole, cut short or with a changed size. The header tests read
// the size and component count while isDecoded is still false; the decoding tests call image twice
// and compare the two results, or the two exception messages. The resource tests go through
// fromResource, with a real file in the temporary folder and with a path that does not exist.
class TestJpegPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void constructorReadsOnlyTheHeader_data();
    void constructorReadsOnlyTheHeader();
    void imageIsDecodedOnceAndKept();
    void failedDecodeThrowsTheSameMessageAgain();

    void fromResourceReadsTheWholeFile();
    void fromResourceRejectsMissingFile();

private:
    QTemporaryDir m_folder;
    QByteArray m_gray;
    QByteArray m_colour;
    QByteArray m_colourOdd;
    QByteArray m_progressive;
};

void TestJpegPicture::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_gray = encode(syntheticPicture(QSize(64, 48), true));
    m_colour = encode(syntheticPicture(QSize(80, 64), false));
    // Neither side is a multiple of the 8-pixel JPEG block: 37 is 4 blocks and 5 pixels, 23 is 2
    // blocks and 7, so the edge blocks are only partly used.
    m_colourOdd = encode(syntheticPicture(QSize(37, 23), false));
    m_progressive = encode(syntheticPicture(QSize(50, 30), false), true);
    for (const QByteArray *stream : { &m_gray, &m_colour, &m_colourOdd, &m_progressive })
        QVERIFY2(!stream->isEmpty(), "Qt's JPEG writer is needed to make the test pictures");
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
    // The declared size must come back unchanged, as making the picture does not refuse it.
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

// The address shows that both calls give the same object; the cache key and the pixel pointer show
// that its contents were not replaced by a second decode.
void TestJpegPicture::imageIsDecodedOnceAndKept()
{
    const JpegPicture picture(m_colour);
    // Bound by reference on purpose: a copy would have its own address, and the comparison of
    // addresses below would fail.
    const QImage &first = picture.image();
    QVERIFY(picture.isDecoded());
    const qint64 key = first.cacheKey();
    // constBits does not detach the image, whereas bits could make a deep copy and so change the
    // pointer being compared.
    const uchar *bits = first.constBits();

    const QImage &second = picture.image();
    QVERIFY(&second == &first);
    QCOMPARE(second.cacheKey(), key);
    QCOMPARE(second.constBits(), bits);
    QVERIFY(picture.isDecoded());
}

void TestJpegPicture::failedDecodeThrowsTheSameMessageAgain()
{
    const JpegPicture picture(truncatedInScan(m_colour));
    QString first;
    try {
        picture.image();
        // QFAIL records the failure and returns from the test, so the code after the catch block
        // runs only if image threw.
        QFAIL("a stream cut short decoded");
    } catch (const Exception &exception) {
        first = exception.message();
    }
    // Without this, two empty messages would count as the same message below.
    QVERIFY(!first.isEmpty());
    // A failure that is kept must not count as a decoded picture, neither now nor after the second
    // call.
    QVERIFY(!picture.isDecoded());
    try {
        picture.image();
        QFAIL("a stream cut short decoded on the second call");
    } catch (const Exception &exception) {
        QCOMPARE(exception.message(), first);
    }
    QVERIFY(!picture.isDecoded());
}

void TestJpegPicture::fromResourceReadsTheWholeFile()
{
    const QString path = m_folder.filePath(QStringLiteral("resource.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // write returns the number of bytes taken, or -1 on error, so a short write is caught here and
    // not later as a decoding fault.
    QCOMPARE(file.write(m_colourOdd), m_colourOdd.size());
    // Closing flushes QFile's buffer; without it fromResource could find a file that is still
    // incomplete.
    file.close();

    const JpegPicture picture = JpegPicture::fromResource(path, ColourOutput::Palette);
    QCOMPARE(picture.colourOutput(), ColourOutput::Palette);
    // The same bytes decoded from memory are the reference, with the same colour output, since a
    // different one could give a different image.
    const JpegPicture direct(m_colourOdd, ColourOutput::Palette);
    QCOMPARE(picture.image(), direct.image());
}

void TestJpegPicture::fromResourceRejectsMissingFile()
{
    // The leading colon makes this a path in Qt's resource system, not on the disk.
    const QString path = QStringLiteral(":/no/such/picture.jpg");
    try {
        JpegPicture::fromResource(path);
        QFAIL("a missing resource was read");
    } catch (const Exception &exception) {
        QVERIFY2(exception.message().contains(path), qPrintable(exception.message()));
    }
}

QTEST_GUILESS_MAIN(TestJpegPicture)
#include "tst_jpegpicture.moc"
