// SPDX-License-Identifier: GPL-2.0-or-later
// The real game at QT_SCALE_FACTOR=2: the window keeps its layout in logical
// pixels, so every control lands at twice its position and size in device
// pixels, lines stay whole, the racers are drawn from the full pictures, and
// the game plays with clicks at doubled coordinates.
#include "GameLauncher.h"
#include "JpegPicture.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace RaceWindowLayout;

namespace {

const int Scale = 2;
const QSize LogicalSize(702, 431);

QRect doubled(QRect logical)
{
    return QRect(logical.topLeft() * Scale, logical.size() * Scale);
}

// How many pixels of `actual` differ from `expected` by more than `tolerance`
// in some channel.
int pixelsOff(const QImage &actual, const QImage &expected, int tolerance)
{
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int worst
                = std::max({ std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                             std::abs(qBlue(a) - qBlue(e)) });
            count += worst > tolerance;
        }
    }
    return count;
}

QSet<QRgb> coloursIn(const QImage &image, QRect area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

bool newGameEnabledAtScale2(const QImage &shot)
{
    return countColour(shot, doubled(NewGameCaption), Black) > 40;
}

// Whether every aligned square of Scale x Scale device pixels is one colour.
bool isBlownUp(const QImage &image, QRect device)
{
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (image.pixel(x, y) != image.pixel(x - x % Scale, y - y % Scale))
                return false;
    return true;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowIsTwiceItsLogicalSize();
    void areasLieAtTwiceTheirPositions_data();
    void areasLieAtTwiceTheirPositions();
    void balanceTextIsInsideItsDoubledLabel();
    void linesAreScaleOnePixelsDoubled_data();
    void linesAreScaleOnePixelsDoubled();
    void textAndArrowsKeepHardEdges_data();
    void textAndArrowsKeepHardEdges();
    void arrowsAreFinerTrianglesNotBlownUp_data();
    void arrowsAreFinerTrianglesNotBlownUp();
    void racerIsTheFullPictureScaledSmoothly_data();
    void racerIsTheFullPictureScaledSmoothly();
    void playsAGameWithClicksAtDoubledCoordinates();

private:
    static GameLauncher::Options atScale(int scale);
    void takeFirstFrame(WindowId window, QSize size, QImage &image);

    // A screen big enough for the doubled window.
    XvfbServer display { QSize(2048, 1536) };
    GameLauncher game { display };
    WindowId window;
    QImage shot;
    QImage scaleOneShot;
};

GameLauncher::Options TestHiDpi::atScale(int scale)
{
    GameLauncher::Options options;
    options.environment = { { QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale) } };
    return options;
}

// The first frame may still be on its way when the window is mapped: wait for
// the upper finish line's middle.
void TestHiDpi::takeFirstFrame(WindowId id, QSize size, QImage &image)
{
    const int ratio = size.width() / LogicalSize.width();
    const auto drawn = [&](const QImage &shot) {
        return shot.size() == size && shot.pixelColor(FinishLine * ratio) == White;
    };
    const auto frame = X11Session::waitForScreenshot(id, drawn);
    if (!frame)
        QFAIL("the window was not drawn at its size");
    image = *frame;
}

void TestHiDpi::initTestCase()
{
    GameLauncher scaleOne(display);
    QVERIFY2(scaleOne.start(atScale(1)), qPrintable("at scale 1: " + scaleOne.error()));
    takeFirstFrame(scaleOne.window(), LogicalSize, scaleOneShot);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(scaleOne.close(), qPrintable(scaleOne.error()));

    QVERIFY2(game.start(atScale(Scale)), qPrintable("at scale 2: " + game.error()));
    window = game.window();
    takeFirstFrame(window, LogicalSize * Scale, shot);
}

void TestHiDpi::cleanupTestCase()
{
    if (game.isRunning())
        QVERIFY2(game.close(), qPrintable(game.error()));
}

void TestHiDpi::windowIsTwiceItsLogicalSize()
{
    QCOMPARE(X11Session::screenshot(window).size(), QSize(1404, 862));
}

// Areas of the window, in logical pixels, that are one colour throughout.
void TestHiDpi::areasLieAtTwiceTheirPositions_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("left margin") << QRect(0, 0, 5, 431) << Desktop;
    QTest::newRow("top margin") << QRect(0, 0, 702, 5) << Desktop;
    for (int lane = 0; lane < 3; ++lane) {
        const int top = StripTops[lane];
        const QByteArray name = "lane " + QByteArray::number(lane + 1);
        QTest::newRow(name + " before finish") << QRect(34 + 73, top + 1, 463, 46) << Black;
        QTest::newRow(name + " after finish") << QRect(34 + 541, top + 1, 102, 46) << Black;
        QTest::newRow(name + " finish outline left") << QRect(34 + 536, top + 2, 1, 42) << Black;
        QTest::newRow(name + " finish line") << QRect(34 + 537, top + 2, 3, 42) << White;
        QTest::newRow(name + " finish outline right") << QRect(34 + 540, top + 2, 1, 42) << Black;
    }
}

void TestHiDpi::areasLieAtTwiceTheirPositions()
{
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QRect device = doubled(area);
    QCOMPARE(countColour(shot, device, colour), device.width() * device.height());
    // The area ends where it ends at scale 1: right of it and below it, the
    // colour changes at scale 2 exactly where it changes at scale 1.
    for (const QPoint outside : { QPoint(area.right() + 1, area.center().y()),
                                  QPoint(area.center().x(), area.bottom() + 1) }) {
        if (!QRect(QPoint(), LogicalSize).contains(outside))
            continue;
        const bool sameAtScaleOne = scaleOneShot.pixelColor(outside) == colour;
        QCOMPARE(shot.pixelColor(outside * Scale) == colour, sameAtScaleOne);
    }
}

void TestHiDpi::balanceTextIsInsideItsDoubledLabel()
{
    const QRect label = doubled(BalanceLabel);
    const QRect around = label.adjusted(-40, -20, 40, 20);
    QRect white;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (shot.pixelColor(x, y) == White)
                white |= QRect(x, y, 1, 1);
    QVERIFY2(label.contains(white), "white text outside the balance label");
    // "1000" covers more than half the label's width and height at scale 1.
    QVERIFY(white.width() > label.width() / 2 && white.height() > label.height() / 2);
}

// Bevels, frames and the finish lines, without the text inside them: at scale
// 2 each pixel of the scale-1 window is a 2x2 square, with no gaps or blur.
void TestHiDpi::linesAreScaleOnePixelsDoubled_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("ring");

    QTest::newRow("stake box frame") << StakeBox << 2;
    QTest::newRow("stake arrows") << QRect(298, 57, 16, 24) << 3;
    QTest::newRow("Start bevel") << QRect(619, 137, 75, 25) << 2;
    QTest::newRow("New Game bevel") << QRect(619, 168, 75, 25) << 2;
    QTest::newRow("choice box frame") << QRect(50, 30, 89, 75) << 2;
    QTest::newRow("upper lane") << QRect(LaneLeft + 73, StripTops[0], 571, 48) << 24;
    QTest::newRow("middle lane") << QRect(LaneLeft + 73, StripTops[1], 571, 48) << 24;
    QTest::newRow("lower lane") << QRect(LaneLeft + 73, StripTops[2], 571, 48) << 24;
}

void TestHiDpi::linesAreScaleOnePixelsDoubled()
{
    QFETCH(QRect, area);
    QFETCH(int, ring);
    const QRect inside = area.adjusted(ring, ring, -ring, -ring);
    int wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inside.contains(x, y))
                continue;
            const QRgb expected = scaleOneShot.pixel(x, y);
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx)
                    wrong += shot.pixel(x * Scale + dx, y * Scale + dy) != expected;
        }
    }
    QCOMPARE(wrong, 0);
}

// The captions' 11 and 13 px text is drawn without antialiasing, and the
// arrows are plain triangles: drawn finer at scale 2, they still have only
// the colours they have at scale 1, with no shades in between.
void TestHiDpi::textAndArrowsKeepHardEdges_data()
{
    QTest::addColumn<QRect>("area");

    QTest::newRow("Polip") << QRect(70, 39, 45, 17);
    QTest::newRow("Csiga") << QRect(70, 62, 43, 17);
    QTest::newRow("Jaguár") << QRect(70, 85, 51, 17);
    QTest::newRow("stake") << QRect(220, 62, 76, 17);
    QTest::newRow("Start") << QRect(623, 141, 67, 17);
    QTest::newRow("New Game") << QRect(623, 172, 67, 17);
    QTest::newRow("up arrow") << QRect(300, 59, 12, 8);
    QTest::newRow("down arrow") << QRect(300, 71, 12, 8);
}

void TestHiDpi::textAndArrowsKeepHardEdges()
{
    QFETCH(QRect, area);
    const QSet<QRgb> atScaleOne = coloursIn(scaleOneShot, area);
    QVERIFY(atScaleOne.size() > 1);
    QCOMPARE(coloursIn(shot, doubled(area)), atScaleOne);
}

// The arrows' triangles in device pixels, around where they lie in their 32 x 24 buttons: 13 wide
// and 7 tall with a one-pixel tip, as Qt 6.4 drew them; not the 7 x 4 of scale 1 blown up.
void TestHiDpi::arrowsAreFinerTrianglesNotBlownUp_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("picture");

    QTest::newRow("up arrow") << QRect(298 * Scale + 7, 57 * Scale + 6, 18, 11)
                              << QString::fromLatin1(R"(
..................
..................
........#.........
.......###........
......#####.......
.....#######......
....#########.....
...###########....
..#############...
..................
..................)");
    QTest::newRow("down arrow") << QRect(298 * Scale + 7, 69 * Scale + 6, 18, 11)
                                << QString::fromLatin1(R"(
..................
..................
..#############...
...###########....
....#########.....
.....#######......
......#####.......
.......###........
........#.........
..................
..................)");
}

void TestHiDpi::arrowsAreFinerTrianglesNotBlownUp()
{
    QFETCH(QRect, area);
    QFETCH(QString, picture);
    const QColor face = shot.pixelColor(area.topLeft());
    QString drawn;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        drawn += u'\n';
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            drawn += colour == Black ? u'#' : colour == face ? u'.' : u'?';
        }
    }
    QVERIFY2(drawn == picture, qPrintable(QStringLiteral("drawn:") + drawn));
}

// A racer at 73x48 logical pixels is drawn from the full picture into 146x96
// device pixels; a 73x48 copy blown up would lose the picture's detail.
void TestHiDpi::racerIsTheFullPictureScaledSmoothly_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QRect>("box");

    QTest::newRow("octopus") << ":/pictures/octopus.jpg" << QRect(LaneLeft, StripTops[0], 73, 48);
    QTest::newRow("snail") << ":/pictures/snail.jpg" << SnailBox;
    QTest::newRow("jaguar") << ":/pictures/jaguar.jpg" << QRect(LaneLeft, StripTops[2], 73, 48);
}

void TestHiDpi::racerIsTheFullPictureScaledSmoothly()
{
    QFETCH(QString, resource);
    QFETCH(QRect, box);
    const QImage picture = JpegPicture::fromResource(resource).image();
    const QImage drawn = shot.copy(doubled(box));
    const QSize device = box.size() * Scale;
    QCOMPARE(drawn.size(), device);

    const QImage full = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage fromSmall
        = picture.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB32);
    const int tolerance = 4;
    QCOMPARE(pixelsOff(drawn, full, tolerance), 0);
    // Guards the comparison itself: the upscaled copy differs visibly.
    QVERIFY(pixelsOff(fromSmall, full, tolerance) > device.width() * device.height() / 20);
    QVERIFY(pixelsOff(drawn, fromSmall, tolerance) > device.width() * device.height() / 20);
}

void TestHiDpi::playsAGameWithClicksAtDoubledCoordinates()
{
    const QImage snailAtStart = shot.copy(doubled(SnailBox));
    X11Session::chooseBet(window, Scale);
    // A key that changes nothing shows the focus, as on the classic desktop; the focus frame's
    // dots are 2x2 squares, as at scale 1 blown up.
    X11Session::key(window, QStringLiteral("End"));
    const QRect focusFrameTop = doubled(QRect(68, 62, 37, 1));
    const auto chosen = X11Session::waitForScreenshot(
        window, [&](const QImage &shot) { return countColour(shot, focusFrameTop, White) > 40; });
    if (!chosen)
        QFAIL("no focus frame around Csiga");
    QVERIFY(isBlownUp(*chosen, focusFrameTop));
    X11Session::click(window, Start * Scale);

    QColor result;
    const auto resultShown = [&](const QImage &shot) {
        for (const QColor colour : { Won, Lost }) {
            if (countColour(shot, doubled(ResultArea), colour) > 80) {
                result = colour;
                return true;
            }
        }
        return false;
    };
    QVERIFY2(X11Session::waitForScreenshot(window, resultShown, 15000),
             "the race did not end with a result");
    QVERIFY(countColour(X11Session::screenshot(window), doubled(BalanceArea), result) > 40);
    QVERIFY(newGameEnabledAtScale2(X11Session::screenshot(window)));
    QVERIFY(X11Session::screenshot(window).copy(doubled(SnailBox)) != snailAtStart);

    X11Session::click(window, NewGame * Scale);
    QVERIFY(X11Session::waitForScreenshot(
        window, [](const QImage &shot) { return !newGameEnabledAtScale2(shot); }));
    QCOMPARE(X11Session::screenshot(window).copy(doubled(SnailBox)), snailAtStart);
}

QTEST_GUILESS_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
