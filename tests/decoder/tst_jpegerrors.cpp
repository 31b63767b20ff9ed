// SPDX-License-Identifier: GPL-2.0-or-later
// Bad data ends JpegPicture with libjpeg's own message, at the stage where libjpeg finds it: the
// header when the picture is made, the scan when it is decoded. Each message is also one that
// libjpeg's djpeg gives on the same stream; a stream declared larger than the game will hold is
// refused before its pixels are decoded.
#include "Djpeg.h"
#include "Exception.h"
#include "JpegPicture.h"
#include "JpegSamples.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Feeds damaged or oversized JPEG streams to JpegPicture and checks both when it throws and what
// it says. initTestCase encodes three good pictures, and the data function makes most of its bad
// streams by cutting or patching them, so it relies on Qt Test calling initTestCase first. Each
// row goes through failureOf, which turns an exception into a Failure holding the stage and the
// message. Rows that ask for it then run djpeg on the same bytes and look for that message among
// djpeg's own.
enum class Stage { None, Header, Decode };

// Test columns are stored through Qt's meta-type system, which this makes Stage known to. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Stage)

namespace {

using namespace JpegSamples;
using ColourOutput = JpegPicture::ColourOutput;

// Stage::None with an empty message means that the picture was both made and decoded without an
// exception.
struct Failure
{
    Stage stage = Stage::None;
    QString message;
};

// The two steps have a try block each, so the block that catches the exception tells the stage;
// one block around both could not.
Failure failureOf(const QByteArray &stream, ColourOutput colourOutput)
{
    Failure failure;
    // The picture is built inside the first try block but used in the second, so the optional has
    // to outlive both.
    std::optional<JpegPicture> picture;
    try {
        picture.emplace(stream, colourOutput);
    } catch (const Exception &exception) {
        return { Stage::Header, exception.message() };
    }
    try {
        picture->image();
    } catch (const Exception &exception) {
        return { Stage::Decode, exception.message() };
    }
    return failure;
}

} // namespace

class TestJpegErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rejectsBadData_data();
    void rejectsBadData();

private:
    QTemporaryDir m_folder;
    QByteArray m_gray;
    QByteArray m_colour;
    QByteArray m_progressive;
};

void TestJpegErrors::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_gray = encode(syntheticPicture(QSize(64, 48), true));
    m_colour = encode(syntheticPicture(QSize(80, 64), false));
    m_progressive = encode(syntheticPicture(QSize(50, 30), false), true);
    // An empty stream would make the cuts and patches below meaningless, so the run stops here if
    // the writer gave nothing.
    for (const QByteArray *stream : { &m_gray, &m_colour, &m_progressive })
        QVERIFY2(!stream->isEmpty(), "Qt's JPEG writer is needed to make the test pictures");
}

void TestJpegErrors::rejectsBadData_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<ColourOutput>("colourOutput");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<bool>("askDjpeg");

    const ColourOutput rgb = ColourOutput::TrueColour;
    const ColourOutput palette = ColourOutput::Palette;
    // The header is whole and no scan byte follows it, so making the picture succeeds and only
    // decoding can fail.
    const QByteArray afterHeader = m_colour.left(scanDataStart(m_colour));
    const QString early = QStringLiteral("Premature end");

    QTest::newRow("empty") << QByteArray() << rgb << Stage::Header << "Empty input" << true;
    QTest::newRow("text") << QByteArray("Octopus wins by a tentacle.\n") << rgb << Stage::Header
                          << "Not a JPEG file" << true;
    // 0xc4 marks a Huffman table segment. Ten bytes past its offset the table is still incomplete,
    // so the header cannot be read to its end.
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
    // The last two bytes are the end marker, so all the scan data is still there and the stream
    // must be refused all the same.
    QTest::newRow("end marker missing")
        << m_colour.chopped(2) << rgb << Stage::Decode << early << true;
    // A frame header's length is 8 plus 3 for each component, 17 for this colour picture; one more
    // no longer fits the component count.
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
    // libjpeg takes at most 65500 pixels a side, so 65535 already fails in the header, while 65500
    // in the rows below passes it and is refused at decoding.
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

void TestJpegErrors::rejectsBadData()
{
    QFETCH(QByteArray, stream);
    QFETCH(ColourOutput, colourOutput);
    QFETCH(Stage, stage);
    QFETCH(QString, keyWord);
    QFETCH(bool, askDjpeg);

    const Failure failure = failureOf(stream, colourOutput);
    QCOMPARE(failure.stage, stage);
    // The key word is only a fragment, since the full message may hold further details; the
    // comparison with djpeg below takes the whole text.
    QVERIFY2(failure.message.contains(keyWord), qPrintable(failure.message));
    if (askDjpeg) {
        // What libjpeg says about bad data comes from reading it, whatever the output is.
        const Djpeg::Result djpeg
            = Djpeg::run(stream, Djpeg::options(false, ColourOutput::TrueColour), m_folder.path());
        // Checked first, so that a problem with running djpeg is reported as such and not as a
        // differing message.
        QVERIFY2(djpeg.error.isEmpty(), qPrintable(djpeg.error));
        QVERIFY2(djpeg.messages.contains(failure.message),
                 qPrintable(failure.message + QStringLiteral(" is not among djpeg's: ")
                            + djpeg.messages.join(QStringLiteral(" / "))));
    }
}

QTEST_GUILESS_MAIN(TestJpegErrors)
#include "tst_jpegerrors.moc"
