// SPDX-License-Identifier: GPL-2.0-or-later
// The stake arrows' pixels, bevel and triangle, in every state a player sees them in: the same on
// every Qt, whose own arrow is a pixel smaller each way from Qt 6.8 on and sits lower and further
// right.
#include "RaceWindowDriver.h"

#include <QHash>
#include <QTest>

namespace {

// The colours of the arrows' pictures below: the Windows look's bevel and face, and the triangle in
// the button text's colour or, disabled, engraved in the mid colour over the light one.
const QHash<QRgb, QChar> Legend {
    { 0xffffffff, u'W' }, { 0xffefefef, u'.' }, { 0xff9f9f9f, u'g' }, { 0xff767676, u'k' },
    { 0xff000000, u'#' }, { 0xffbebebe, u'e' }, { 0xffb1b1b1, u'f' }, { 0xffb8b8b8, u'm' },
};

// The picture's character for each pixel, or '?' for a colour it does not name, a line a row.
QString pictureOf(const QImage &shot)
{
    QString picture;
    for (int y = 0; y < shot.height(); ++y) {
        picture += u'\n';
        for (int x = 0; x < shot.width(); ++x)
            picture += Legend.value(shot.pixel(x, y), u'?');
    }
    return picture;
}

} // namespace

class TestArrowButton : public QObject
{
    Q_OBJECT

private slots:
    void arrowHasItsPixels_data();
    void arrowHasItsPixels();
};

void TestArrowButton::arrowHasItsPixels_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("picture");

    QTest::newRow("up") << true << false << true << QString::fromLatin1(R"(
WWWWWWWWWWWWWWWk
W.............gk
W.............gk
W.............gk
W......#......gk
W.....###.....gk
W....#####....gk
W...#######...gk
W.............gk
W.............gk
Wggggggggggggggk
kkkkkkkkkkkkkkkk)");
    QTest::newRow("down") << false << false << true << QString::fromLatin1(R"(
WWWWWWWWWWWWWWWk
W.............gk
W.............gk
W.............gk
W...#######...gk
W....#####....gk
W.....###.....gk
W......#......gk
W.............gk
W.............gk
Wggggggggggggggk
kkkkkkkkkkkkkkkk)");
    // Pressed, the triangle moves two pixels down and right, one with the button's face.
    QTest::newRow("up pressed") << true << true << true << QString::fromLatin1(R"(
kkkkkkkkkkkkkkkW
kggggggggggggg.W
kg.............W
kg.............W
kg.............W
kg.............W
kg.......#.....W
kg......###....W
kg.....#####...W
kg....#######..W
k..............W
WWWWWWWWWWWWWWWW)");
    QTest::newRow("down pressed") << false << true << true << QString::fromLatin1(R"(
kkkkkkkkkkkkkkkW
kggggggggggggg.W
kg.............W
kg.............W
kg.............W
kg.............W
kg....#######..W
kg.....#####...W
kg......###....W
kg.......#.....W
k..............W
WWWWWWWWWWWWWWWW)");
    // Disabled, as during a race: engraved, a light copy showing below and to the right.
    QTest::newRow("up disabled") << true << false << false << QString::fromLatin1(R"(
WWWWWWWWWWWWWWWf
W.............ef
W.............ef
W.............ef
W......m......ef
W.....mmm.....ef
W....mmmmm....ef
W...mmmmmmm...ef
W....WWWWWWW..ef
W.............ef
Weeeeeeeeeeeeeef
ffffffffffffffff)");
    QTest::newRow("down disabled") << false << false << false << QString::fromLatin1(R"(
WWWWWWWWWWWWWWWf
W.............ef
W.............ef
W.............ef
W...mmmmmmm...ef
W....mmmmmWW..ef
W.....mmmWW...ef
W......mWW....ef
W.......W.....ef
W.............ef
Weeeeeeeeeeeeeef
ffffffffffffffff)");
}

void TestArrowButton::arrowHasItsPixels()
{
    QFETCH(bool, up);
    QFETCH(bool, pressed);
    QFETCH(bool, enabled);
    QFETCH(QString, picture);

    RaceWindowDriver game;
    if (!enabled) {
        game.clickUp();
        game.choose(2);
        game.start();
        QVERIFY(!game.upDown()->isEnabled());
    }
    QToolButton *arrow = up ? game.upDown()->upArrow() : game.upDown()->downArrow();
    arrow->setDown(pressed);
    const QImage shot = arrow->grab().toImage();
    QCOMPARE(shot.size(), QSize(16, 12));
    const QString drawn = pictureOf(shot);
    QVERIFY2(drawn == picture, qPrintable(QStringLiteral("drawn:") + drawn));
}

QTEST_MAIN(TestArrowButton)
#include "tst_arrowbutton.moc"
