// SPDX-License-Identifier: GPL-2.0-or-later
// The built-in pictures in their boxes: decoded only when first painted,
// stretched to the box, and drawn beneath the finish lines.
#include "Exception.h"
#include "GameSetup.h"
#include "JpegPicture.h"
#include "RaceWindowDriver.h"
#include "RaceWindowLayout.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>

namespace {

using namespace RaceWindowLayout;

// Builds the pixels a test expects from a box: the picture is decoded afresh, outside any
// PictureBox, and scaled with the aspect ratio ignored, as the box does. The result is RGB32
// because the grabs are converted to the same format, so pixels can be compared as plain integers.
QImage stretched(const QString &resource, QSize size,
                 JpegPicture::ColourOutput colourOutput = JpegPicture::ColourOutput::TrueColour)
{
    return JpegPicture::fromResource(resource, colourOutput)
        .image()
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Errors raised by the game's handlers reach the application object, as in
// the game itself.
class RecordingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    // Qt does not let an exception travel out through its event loop, so it is caught around the
    // delivery of each event. The message is kept for the tests and the event counts as unhandled.
    // Exceptions of other types still pass through.
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Exception &error) {
            errors << error.message();
        }
        return false;
    }

    // Grows for the life of the process, so a test that counts errors has to clear it first.
    QStringList errors;
};

} // namespace

class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void buildingTheWindowDecodesNothing();
    void backgroundFillsItsBoxClippedByTheWindow();
    void onlyWhatTheWindowShowsOfAPictureIsKept();
    void racersAreStretchedWhiteBoxesAtTheirStripsLeft();
    void finishLineIsPaintedOverARacerOnIt();
    void brokenPictureLeavesItsBoxEmptyAndIsReportedOnce();
    void colourOutputSetAfterThePictureReachesItsDecode();
    void colourOutputFollowsTheDisplaysDepth_data();
    void colourOutputFollowsTheDisplaysDepth();
};

void TestPictureBox::buildingTheWindowDecodesNothing()
{
    auto scripted = std::make_unique<ScriptedRandom>();
    // The form is built here and shown further down, so the first checks see it before it has had
    // a chance to paint.
    TForm1 form(std::move(scripted));
    const QList<PictureBox *> boxes = form.findChildren<PictureBox *>();
    // The background and the three racers.
    QCOMPARE(boxes.size(), 4);
    for (const PictureBox *box : boxes) {
        QVERIFY(box->picture());
        QVERIFY2(!box->picture()->isDecoded(), qPrintable(box->objectName()));
    }
    // These are the pictures' own dimensions, not those of their boxes: Image1 is shown at 708 x
    // 428 and Image3 at 73 x 48.
    QCOMPARE(form.findChild<PictureBox *>("Image1")->picture()->size(), QSize(363, 256));
    QCOMPARE(form.findChild<PictureBox *>("Image3")->picture()->size(), QSize(573, 409));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Exposure can be reported before the first paint is done, so this keeps the event loop
    // running until the background has decoded. The other boxes are then checked without a further
    // wait.
    QTRY_VERIFY(form.findChild<PictureBox *>("Image1")->picture()->isDecoded());
    for (const PictureBox *box : boxes)
        QVERIFY2(box->picture()->isDecoded(), qPrintable(box->objectName()));
}

void TestPictureBox::backgroundFillsItsBoxClippedByTheWindow()
{
    RaceWindowDriver game;
    const QImage shot = game.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Scaled to the whole box, not to the part the window shows: a box that squeezed its picture
    // into the visible area would fail the comparisons below.
    const QImage photo = stretched(QStringLiteral(":/pictures/grandstand.jpg"), { 708, 428 });
    QCOMPARE(shot.size(), QSize(702, 431));

    // The box starts at (5, 5), so the five columns to its left and the five rows above it keep
    // the window's colour.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(shot.pixelColor(i, 200), Desktop);
        QCOMPARE(shot.pixelColor(400, i), Desktop);
    }
    // A row above every control, and a column left of them, down to the
    // window's bottom edge, where the picture's last two rows are cut off.
    for (int x = 5; x < 702; ++x)
        QCOMPARE(shot.pixel(x, 12), photo.pixel(x - 5, 7));
    // Window row y holds picture row y - 5. The last one, 430, holds row 425 of rows 0 to 427.
    for (int y = 5; y < 431; ++y)
        QCOMPARE(shot.pixel(20, y), photo.pixel(15, y - 5));
}

// The background's box, 708 x 428 at (5, 5), reaches past the 702 x 431 window; a picture is
// kept for every paint, so what the window cannot show is not kept (at a huge scale, it was the
// most of the game's memory).
void TestPictureBox::onlyWhatTheWindowShowsOfAPictureIsKept()
{
    RaceWindowDriver game;
    // The image itself is not needed. Grabbing makes the boxes paint, and painting is what leaves
    // a kept picture to measure.
    static_cast<void>(game.form->grab());
    // The box loses 11 columns and 2 rows to the window's edges, which leaves 697 x 426. The
    // racers lie wholly inside their strips, so they are kept at full size.
    QCOMPARE(game.control<PictureBox>("Image1")->keptSize(), QSize(702 - 5, 431 - 5));
    for (int lane = 1; lane <= 3; ++lane)
        QCOMPARE(game.racer(lane)->keptSize(), QSize(73, 48));
}

void TestPictureBox::racersAreStretchedWhiteBoxesAtTheirStripsLeft()
{
    RaceWindowDriver game;
    const char *pictures[] = { "octopus", "snail", "jaguar" };
    for (int lane = 1; lane <= 3; ++lane) {
        // The strip is grabbed rather than the box, so the shot includes whatever the strip draws
        // around or over the racer. With the racer at (0, 0), strip and racer coordinates are the
        // same.
        QWidget *strip = game.racer(lane)->parentWidget();
        const QImage shot = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage racer
            = stretched(QStringLiteral(":/pictures/%1.jpg").arg(pictures[lane - 1]), { 73, 48 });
        QCOMPARE(game.racer(lane)->geometry(), QRect(0, 0, 73, 48));
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 73; ++x)
                QCOMPARE(shot.pixel(x, y), racer.pixel(x, y));
        // A lightness limit rather than exact white, since JPEG compression and smooth scaling can
        // shift the shade a little.
        QCOMPARE(QColor(shot.pixel(1, 1)).lightness() > 240, true);
        // Column 100 is to the right of the 73 pixel wide racer, so this is the bare strip.
        QCOMPARE(shot.pixelColor(100, 24), Black);
    }
}

void TestPictureBox::finishLineIsPaintedOverARacerOnIt()
{
    RaceWindowDriver game;
    // The racer now covers columns 520 to 592, with the finish line's columns 536 to 540 in the
    // middle of it.
    game.racer(1)->move(520, 0);
    QWidget *strip = game.racer(1)->parentWidget();
    const QImage shot = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage racer = stretched(QStringLiteral(":/pictures/octopus.jpg"), { 73, 48 });

    for (int y = 1; y < 47; ++y) {
        QCOMPARE(shot.pixelColor(536, y), Black);
        for (int x = 537; x <= 539; ++x)
            QCOMPARE(shot.pixelColor(x, y), White);
        QCOMPARE(shot.pixelColor(540, y), Black);
        // The racer is still visible on both sides of the line: strip column 530 is its column 10,
        // and 560 its column 40.
        QCOMPARE(shot.pixel(530, y), racer.pixel(10, y));
        QCOMPARE(shot.pixel(560, y), racer.pixel(40, y));
    }
}

void TestPictureBox::brokenPictureLeavesItsBoxEmptyAndIsReportedOnce()
{
    QByteArray stream;
    {
        QFile good(QStringLiteral(":/pictures/snail.jpg"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        stream = good.readAll();
    }
    // Half the stream keeps the start of the file, so it still looks like a JPEG, but the picture
    // data stops early.
    stream.truncate(stream.size() / 2);
    QTemporaryFile broken;
    QVERIFY(broken.open());
    broken.write(stream);
    // Closing writes the bytes out so that the box can open the file by name. The file stays on
    // disk until the object is destroyed.
    broken.close();

    QWidget parent;
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(Desktop));
    parent.resize(100, 60);
    auto *box = new PictureBox(&parent);
    box->setGeometry(0, 0, 73, 48);
    box->setPicture(broken.fileName());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The cast holds because main() creates the application as a RecordingApplication.
    auto *application = static_cast<RecordingApplication *>(qApp);
    application->errors.clear();
    const QImage shot = parent.grab().toImage();
    // grab() paints before it returns and runs no event loop, so an error listed by now would have
    // come from the paint itself. The report has to arrive later, through the event loop that the
    // next line runs.
    QVERIFY2(application->errors.isEmpty(), "reported from inside the paint");
    QTRY_COMPARE(application->errors.size(), 1);
    QVERIFY(application->errors.first().contains(QStringLiteral("Premature end")));
    // The middle of the box shows the parent's colour, so no half-decoded picture was drawn.
    QCOMPARE(shot.pixelColor(36, 24), Desktop);

    // A second paint of the same broken picture. The wait gives a repeated report time to arrive
    // before the count is checked again.
    box->update();
    parent.grab();
    QTest::qWait(50);
    QCOMPARE(application->errors.size(), 1);
}

// The window's description sets the picture before the window sets the colour output chosen for
// the display; a box must still decode and paint with that output.
void TestPictureBox::colourOutputFollowsTheDisplaysDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("palette");

    // The pictures' own palette on displays of 8 bits or fewer, true colour above.
    QTest::newRow("1 bit") << 1 << true;
    QTest::newRow("4 bits") << 4 << true;
    QTest::newRow("8 bits") << 8 << true;
    QTest::newRow("15 bits") << 15 << false;
    QTest::newRow("16 bits") << 16 << false;
    QTest::newRow("24 bits") << 24 << false;
    QTest::newRow("32 bits") << 32 << false;
}

void TestPictureBox::colourOutputFollowsTheDisplaysDepth()
{
    QFETCH(int, depth);
    QFETCH(bool, palette);

    // Depths above 8 must give TrueColour32, which is a different value from the TrueColour that
    // stretched() uses by default.
    QCOMPARE(GameSetup::colourOutputForDepth(depth),
             palette ? JpegPicture::ColourOutput::Palette
                     : JpegPicture::ColourOutput::TrueColour32);
}

void TestPictureBox::colourOutputSetAfterThePictureReachesItsDecode()
{
    const QString resource = QStringLiteral(":/pictures/jaguar.jpg");
    const auto palette = JpegPicture::ColourOutput::Palette;
    QWidget parent;
    parent.resize(100, 60);
    auto *box = new PictureBox(&parent);
    box->setGeometry(0, 0, 73, 48);
    box->setPicture(resource);
    box->setColourOutput(palette);
    QCOMPARE(box->picture()->colourOutput(), palette);
    // Changing the output must not decode by itself; the grab below is the first paint and so the
    // first decode.
    QVERIFY(!box->picture()->isDecoded());

    const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The format is read from the picture, since the shot has already been converted to RGB32.
    QCOMPARE(box->picture()->image().format(), QImage::Format_Indexed8);
    const QImage quantised = stretched(resource, { 73, 48 }, palette);
    // Guards the last comparison: if both outputs stretched to the same pixels, a box that ignored
    // the palette setting would pass too.
    QVERIFY(quantised != stretched(resource, { 73, 48 }));
    QCOMPARE(shot, quantised);
}

// Written out instead of using QTEST_MAIN because the tests need a RecordingApplication. The
// process is set up once the application exists and before a test builds a window.
int main(int argc, char *argv[])
{
    RecordingApplication application(argc, argv);
    GameSetup::setUpProcess();
    TestPictureBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturebox.moc"
