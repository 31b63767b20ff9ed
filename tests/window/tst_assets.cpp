// SPDX-License-Identifier: GPL-2.0-or-later
// The built-in pictures must stay in the one JPEG flavour every decoder the game may be built
// against reads the same way: JFIF, baseline, Huffman, with the sizes the layout was drawn for. The
// marker segments are walked here by hand, independently of libjpeg, so a re-exported picture that
// changed any of that is caught; the game's own header reader must then agree with the walk.

#include "Exception.h"
#include "JpegPicture.h"

#include <QFile>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <map>

namespace {

// These are the second bytes of markers; in the stream each follows a byte FF.
constexpr uchar SOI = 0xd8;
constexpr uchar EOI = 0xd9;
constexpr uchar SOS = 0xda;
constexpr uchar SOF0 = 0xc0;
constexpr uchar DHT = 0xc4;
constexpr uchar DAC = 0xcc;
constexpr uchar APP0 = 0xe0;
constexpr uchar APP1 = 0xe1;
constexpr uchar APP2 = 0xe2;

// SOI and EOI have no length field and are kept with an empty payload. The entropy-coded data
// after an SOS belongs to no segment and is not kept.
struct Segment
{
    uchar marker;
    QByteArray payload; // without the marker and the length field
};

// An empty error means that the walk reached EOI. After an error the segments hold only what came
// before it and end stays 0, so callers check the error first.
struct Walk
{
    QList<Segment> segments; // SOI first and, if the walk got there, EOI last
    qsizetype end = 0; // just past EOI
    QString error;
};

// Restart markers stand alone, without a length field, and belong only inside entropy-coded data.
bool isRestart(uchar marker)
{
    return marker >= 0xd0 && marker <= 0xd7;
}

// Any start-of-frame but SOF0; C4, C8 and CC share the range but are DHT, JPG and DAC.
bool isOtherFrame(uchar marker)
{
    // C2, a progressive frame, gives true; C0 and C4 give false.
    return marker >= 0xc1 && marker <= 0xcf && marker != DHT && marker != 0xc8 && marker != DAC;
}

// Walks every segment up to EOI, stepping over the entropy-coded data after each SOS, where FF 00
// is a stuffed byte and FF D0-D7 a restart rather than a segment.
Walk walkSegments(const QByteArray &stream)
{
    Walk walk;
    // The cast matters because char may be signed, and FF would then compare as -1. The position
    // is not checked here, so each use needs a test against the stream's size before it.
    const auto byteAt = [&](qsizetype at) { return uchar(stream.at(at)); };
    if (stream.size() < 2 || byteAt(0) != 0xff || byteAt(1) != SOI) {
        walk.error = QStringLiteral("stream does not start with SOI");
        return walk;
    }
    walk.segments.append(Segment { SOI, {} });
    qsizetype at = 2;
    // Each turn starts where a marker's FF is expected and either returns or moves past one
    // segment, together with its scan data if it is an SOS.
    for (;;) {
        if (at >= stream.size() || byteAt(at) != 0xff) {
            walk.error = QStringLiteral("no marker at offset %1").arg(at);
            return walk;
        }
        while (at < stream.size() && byteAt(at) == 0xff)
            ++at; // fill bytes may precede any marker
        if (at >= stream.size()) {
            walk.error = QStringLiteral("stream ends in fill bytes");
            return walk;
        }
        // From here on the position is just past the marker's code, so the messages subtract 2 to
        // name the offset of its FF.
        const uchar marker = byteAt(at++);
        // Whatever follows EOI is not looked at; the end kept here lets a test compare it with the
        // stream's size.
        if (marker == EOI) {
            walk.segments.append(Segment { EOI, {} });
            walk.end = at;
            return walk;
        }
        // None of these has a length field, so reading the next two bytes as one would send the
        // walk to an arbitrary place.
        if (marker == 0x00 || marker == 0x01 || marker == SOI || isRestart(marker)) {
            walk.error = QStringLiteral("marker FF%1 out of place at offset %2")
                             .arg(int(marker), 2, 16, QLatin1Char('0'))
                             .arg(at - 2);
            return walk;
        }
        if (at + 2 > stream.size()) {
            walk.error = QStringLiteral("segment length cut off at offset %1").arg(at);
            return walk;
        }
        // The length counts its own two bytes but not the marker: a length of 16 means 14 bytes of
        // payload.
        const int length = qFromBigEndian<quint16>(stream.constData() + at);
        // A length under 2 could not cover the length field itself, and one that runs past the
        // stream would leave a payload cut short.
        if (length < 2 || at + length > stream.size()) {
            walk.error = QStringLiteral("segment FF%1 at offset %2 has impossible length %3")
                             .arg(int(marker), 2, 16, QLatin1Char('0'))
                             .arg(at - 2)
                             .arg(length);
            return walk;
        }
        walk.segments.append(Segment { marker, stream.mid(at + 2, length - 2) });
        at += length;
        if (marker != SOS)
            continue;
        // Stops at the FF of the next real marker and leaves it to the outer loop, so several
        // scans are walked too. In 12 FF 00 34 FF D9 it steps over 12, the pair FF 00 and 34, then
        // stops at FF D9.
        while (at < stream.size()) {
            // A lone FF as the last byte is stepped over as data, so that the pair test never
            // reads past the end; the outer loop then reports the missing marker.
            if (byteAt(at) != 0xff || at + 1 >= stream.size()) {
                ++at;
                continue;
            }
            const uchar next = byteAt(at + 1);
            // After FF FF only one byte is skipped, since the second FF may begin the marker.
            if (next == 0x00 || isRestart(next))
                at += 2;
            else if (next == 0xff)
                ++at;
            else
                break;
        }
    }
}

// Keeps the order of the stream and returns an empty list when the marker does not occur.
QList<Segment> segmentsOf(const Walk &walk, uchar marker)
{
    QList<Segment> found;
    for (const Segment &segment : walk.segments) {
        if (segment.marker == marker)
            found.append(segment);
    }
    return found;
}

// The lengths are given because the identifiers contain zero bytes, at which a plain C string
// would end.
const QByteArray jfifIdentifier("JFIF\0", 5);
const QByteArray exifIdentifier("Exif\0\0", 6);
const QByteArray iccIdentifier("ICC_PROFILE\0", 12);

// The marker alone is not enough: APP1 is also used for XMP, so the identifier decides.
bool isExif(const Segment &segment)
{
    return segment.marker == APP1 && segment.payload.startsWith(exifIdentifier);
}

bool isIcc(const Segment &segment)
{
    return segment.marker == APP2 && segment.payload.startsWith(iccIdentifier);
}

// Goes through uchar so that a byte from 80 up does not turn negative. The caller must have
// checked the size, as for be16 below, which needs two bytes.
int byteOf(const QByteArray &data, qsizetype at)
{
    return uchar(data.at(at));
}

int be16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

// A resource that cannot be opened gives an empty array, which the tests check first and report by
// its path.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private:
    // Kept out of the slots, since Qt Test would run a private slot of this shape as a test of its
    // own.
    void addPictureRows();

private slots:
    // Qt Test finds a test's rows by the suffix _data, so each test needs its own slot, and all of
    // them forward to the one table.
    void pictureMatchesItsDescription_data() { addPictureRows(); }
    void pictureMatchesItsDescription();
    void pictureIsBaselineHuffmanEndingInEoi_data() { addPictureRows(); }
    void pictureIsBaselineHuffmanEndingInEoi();
    void colourPicturesCarryExifAndIccFirst_data() { addPictureRows(); }
    void colourPicturesCarryExifAndIccFirst();
    void decoderReadsTheSameHeader_data() { addPictureRows(); }
    void decoderReadsTheSameHeader();
};

void TestAssets::addPictureRows()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("components");
    QTest::addColumn<QString>("sampling"); // H x V of each component in frame order
    QTest::addColumn<int>("xDensity");
    QTest::addColumn<int>("yDensity");

    // The only picture with a single component, grey alone; in the test for Exif and ICC it takes
    // the branch that expects neither.
    QTest::newRow("grandstand") << QStringLiteral(":/pictures/grandstand.jpg") << QSize(363, 256)
                                << 1 << QStringLiteral("1x1") << 72 << 72;
    // Sampling of 2x2 against 1x1 means that the first component has twice the resolution of the
    // other two in each direction.
    QTest::newRow("octopus") << QStringLiteral(":/pictures/octopus.jpg") << QSize(662, 480) << 3
                             << QStringLiteral("2x2 1x1 1x1") << 72 << 72;
    QTest::newRow("snail") << QStringLiteral(":/pictures/snail.jpg") << QSize(573, 409) << 3
                           << QStringLiteral("2x2 1x1 1x1") << 96 << 96;
    QTest::newRow("jaguar") << QStringLiteral(":/pictures/jaguar.jpg") << QSize(431, 331) << 3
                            << QStringLiteral("2x2 1x1 1x1") << 96 << 96;
}

void TestAssets::pictureMatchesItsDescription()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(int, components);
    QFETCH(QString, sampling);
    QFETCH(int, xDensity);
    QFETCH(int, yDensity);

    const QByteArray stream = readResource(resource);
    QVERIFY2(!stream.isEmpty(), qPrintable(resource));
    const Walk walk = walkSegments(stream);
    QVERIFY2(walk.error.isEmpty(), qPrintable(walk.error));

    QVERIFY(walk.segments.size() >= 2);
    const Segment &app0 = walk.segments.at(1);
    QCOMPARE(app0.marker, APP0);
    QVERIFY(app0.payload.startsWith(jfifIdentifier));
    // The fixed part is 14 bytes: 5 of identifier, 2 of version, 1 of unit, 4 of densities and 2
    // of thumbnail size. The reads below rely on it.
    QVERIFY(app0.payload.size() >= 14);
    QCOMPARE(byteOf(app0.payload, 5), 1); // version 1.01
    QCOMPARE(byteOf(app0.payload, 6), 1);
    QCOMPARE(byteOf(app0.payload, 7), 1); // dots per inch
    QCOMPARE(be16(app0.payload, 8), xDensity);
    QCOMPARE(be16(app0.payload, 10), yDensity);
    // The thumbnail, if any, must fill exactly the rest of the segment.
    QCOMPARE(app0.payload.size(), 14 + 3 * byteOf(app0.payload, 12) * byteOf(app0.payload, 13));

    const QList<Segment> frames = segmentsOf(walk, SOF0);
    QCOMPARE(frames.size(), 1);
    const QByteArray &frame = frames.first().payload;
    QVERIFY(frame.size() >= 6);
    QCOMPARE(byteOf(frame, 0), 8); // bits per sample
    // The frame header stores the height before the width, so the width is read from the later
    // offset.
    QCOMPARE(QSize(be16(frame, 3), be16(frame, 1)), size);
    QCOMPARE(byteOf(frame, 5), components);
    // Six fixed bytes and three for each component: 9 for the grey picture, 15 for a colour one.
    QCOMPARE(frame.size(), 6 + 3 * components);
    QStringList factors;
    for (int component = 0; component < components; ++component) {
        // The factors are the second of a component's three bytes, so they lie at offsets 7, 10
        // and 13. The high half is horizontal and the low half vertical: 22 in hexadecimal gives
        // "2x2".
        const int packed = byteOf(frame, 6 + 3 * component + 1);
        factors.append(QStringLiteral("%1x%2").arg(packed >> 4).arg(packed & 0x0f));
    }
    QCOMPARE(factors.join(QLatin1Char(' ')), sampling);
}

void TestAssets::pictureIsBaselineHuffmanEndingInEoi()
{
    QFETCH(QString, resource);

    const QByteArray stream = readResource(resource);
    QVERIFY2(!stream.isEmpty(), qPrintable(resource));
    const Walk walk = walkSegments(stream);
    QVERIFY2(walk.error.isEmpty(), qPrintable(walk.error));

    for (const Segment &segment : walk.segments) {
        QVERIFY2(!isOtherFrame(segment.marker),
                 qPrintable(QStringLiteral("frame marker FF%1").arg(int(segment.marker), 2, 16)));
        QVERIFY2(segment.marker != DAC, "arithmetic coding conditioning table");
    }
    QVERIFY(!segmentsOf(walk, DHT).isEmpty());
    QVERIFY(!segmentsOf(walk, SOS).isEmpty());
    // The frame must be declared before the first scan uses it.
    const auto frame = std::find_if(walk.segments.cbegin(), walk.segments.cend(),
                                    [](const Segment &segment) { return segment.marker == SOF0; });
    const auto scan = std::find_if(walk.segments.cbegin(), walk.segments.cend(),
                                   [](const Segment &segment) { return segment.marker == SOS; });
    // Without an SOF0 the first search gives the end of the list, which is not before any scan, so
    // a missing frame fails here too.
    QVERIFY(frame < scan);

    QCOMPARE(walk.segments.last().marker, EOI);
    // Nothing may follow EOI, not even padding.
    QCOMPARE(walk.end, stream.size());
}

void TestAssets::colourPicturesCarryExifAndIccFirst()
{
    QFETCH(QString, resource);
    QFETCH(int, components);

    const QByteArray stream = readResource(resource);
    QVERIFY2(!stream.isEmpty(), qPrintable(resource));
    const Walk walk = walkSegments(stream);
    QVERIFY2(walk.error.isEmpty(), qPrintable(walk.error));

    QList<Segment> iccChunks;
    for (const Segment &segment : walk.segments) {
        if (isIcc(segment))
            iccChunks.append(segment);
    }
    const bool hasExif = std::any_of(walk.segments.cbegin(), walk.segments.cend(), isExif);

    // A grey picture must carry neither block, and the checks of their contents below do not apply
    // to it.
    if (components == 1) {
        QVERIFY(!hasExif);
        QVERIFY(iccChunks.isEmpty());
        return;
    }

    QVERIFY(walk.segments.size() >= 4);
    QCOMPARE(walk.segments.at(0).marker, SOI);
    QCOMPARE(walk.segments.at(1).marker, APP0);
    QVERIFY(walk.segments.at(1).payload.startsWith(jfifIdentifier));
    QVERIFY2(isExif(walk.segments.at(2)), "third segment is not the Exif APP1");
    QVERIFY2(isIcc(walk.segments.at(3)), "fourth segment is not the ICC APP2");

    // What follows the identifier is a TIFF structure, whose offsets count from its own first
    // byte.
    const QByteArray tiff = walk.segments.at(2).payload.mid(exifIdentifier.size());
    QVERIFY(tiff.size() >= 8);
    const QByteArray byteOrder = tiff.left(4);
    QVERIFY2(byteOrder == QByteArray("II*\0", 4) || byteOrder == QByteArray("MM\0*", 4),
             qPrintable(byteOrder.toHex()));
    // The offset is stored in the byte order just read: 08 00 00 00 is 8 after II, but read as
    // big-endian it would be 134217728.
    const quint32 firstDirectory = byteOrder.startsWith("II")
        ? qFromLittleEndian<quint32>(tiff.constData() + 4)
        : qFromBigEndian<quint32>(tiff.constData() + 4);
    // The header takes the first 8 bytes, so the directory can start no earlier, and it must start
    // inside the block.
    QVERIFY(firstDirectory >= 8 && firstDirectory < quint32(tiff.size()));

    // A profile may be split over several APP2 segments, each numbered 1..count.
    std::map<int, QByteArray> chunks;
    for (const Segment &chunk : iccChunks) {
        // Asks for at least one byte of profile after the identifier and the two numbering bytes,
        // which are read next.
        QVERIFY(chunk.payload.size() > iccIdentifier.size() + 2);
        const int sequence = byteOf(chunk.payload, iccIdentifier.size());
        const int count = byteOf(chunk.payload, iccIdentifier.size() + 1);
        QCOMPARE(count, int(iccChunks.size()));
        QVERIFY(sequence >= 1 && sequence <= count);
        // A repeated number is not inserted and fails here. With the count equal to the number of
        // chunks and each number within 1..count, having no repeats also means that none is
        // missing.
        QVERIFY2(chunks.emplace(sequence, chunk.payload.mid(iccIdentifier.size() + 2)).second,
                 "ICC chunk number repeated");
    }
    QByteArray profile;
    // The map runs in order of chunk number, so the profile is joined correctly whatever order the
    // segments had in the stream.
    for (const auto &[sequence, data] : chunks)
        profile += data;
    // An ICC profile begins with a header of 128 bytes; the fields compared below lie in it.
    QVERIFY(profile.size() >= 128);
    // The profile states its own size in its first four bytes, so a lost or cut chunk shows up
    // here.
    QCOMPARE(qsizetype(qFromBigEndian<quint32>(profile.constData())), profile.size());
    QCOMPARE(profile.mid(36, 4), QByteArray("acsp"));
    QCOMPARE(profile.mid(16, 4), QByteArray("RGB "));
}

// The reader is compared with the same table that pictureMatchesItsDescription holds against the
// walk, so the two agree through the table.
void TestAssets::decoderReadsTheSameHeader()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(int, components);

    const QByteArray stream = readResource(resource);
    QVERIFY2(!stream.isEmpty(), qPrintable(resource));
    // Caught here so that one refused header fails its own row, not every row after it.
    try {
        const JpegPicture picture(stream);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.components(), components);
        // Constructing the picture must read the header only and leave the pixels undecoded.
        QVERIFY(!picture.isDecoded());
    } catch (const Exception &error) {
        QFAIL(qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
