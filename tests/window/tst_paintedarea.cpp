// SPDX-License-Identifier: GPL-2.0-or-later
// What a race tick repaints: only where the racers were and are, so that a race costs a few small
// copies per tick and not a redraw of the window.
#include "RaceWindowDriver.h"

#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace {

// Collects the areas the window's widgets are asked to paint, in window coordinates.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *window) : m_window(window)
    {
        window->installEventFilter(this);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            const QRegion region = static_cast<QPaintEvent *>(event)->region();
            painted += region.translated(widget->mapTo(m_window, QPoint(0, 0)));
        }
        return false;
    }

    QRegion painted;

private:
    QWidget *m_window;
};

QString describe(const QRegion &region)
{
    int pixels = 0;
    for (const QRect &rect : region)
        pixels += rect.width() * rect.height();
    const QRect bounds = region.boundingRect();
    return QStringLiteral("%1 pixels within %2,%3 %4x%5")
        .arg(pixels)
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height());
}

} // namespace

class TestPaintedArea : public QObject
{
    Q_OBJECT

private slots:
    void tickRepaintsOnlyWhereTheRacersWereAndAre_data();
    void tickRepaintsOnlyWhereTheRacersWereAndAre();
};

void TestPaintedArea::tickRepaintsOnlyWhereTheRacersWereAndAre_data()
{
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("draws");

    QTest::newRow("all three from the start") << QList { 0, 0, 0 } << QList { 5, 9, 14 };
    QTest::newRow("all three mid-race") << QList { 120, 250, 400 } << QList { 1, 7, 13 };
    QTest::newRow("one stands still") << QList { 60, 60, 60 } << QList { 4, 0, 11 };
    QTest::newRow("none moves") << QList { 10, 20, 30 } << QList { 0, 0, 0 };
    QTest::newRow("onto the finish line, not past it")
        << QList { 522, 500, 480 } << QList { 14, 14, 14 };
}

// A racer is painted on its strip, so moving it repaints the strip beneath its old and new places;
// repainting a whole strip or the window each tick would cost many times that.
void TestPaintedArea::tickRepaintsOnlyWhereTheRacersWereAndAre()
{
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, draws);

    RaceWindowDriver driver;
    driver.betAndStart(1, 2, lefts[0], lefts[1], lefts[2]);
    QCoreApplication::processEvents();

    QRegion allowed;
    QList<QRect> before;
    for (int lane = 1; lane <= 3; ++lane) {
        PictureBox *racer = driver.racer(lane);
        before << QRect(racer->mapTo(driver.form.get(), QPoint(0, 0)), racer->size());
    }

    PaintRecorder recorder(driver.form.get());
    driver.tick(draws);
    QCoreApplication::processEvents();

    QRegion uncovered;
    for (int lane = 1; lane <= 3; ++lane) {
        PictureBox *racer = driver.racer(lane);
        const QRect now(racer->mapTo(driver.form.get(), QPoint(0, 0)), racer->size());
        QCOMPARE(now.left(), before[lane - 1].left() + draws[lane - 1]);
        if (now == before[lane - 1])
            continue;
        allowed += QRegion(before[lane - 1]) + now;
        uncovered += QRegion(before[lane - 1]) - now;
    }
    QVERIFY2(driver.form->timer().isActive(), "the race ended on this tick");

    const QRegion beyond = recorder.painted - allowed;
    QVERIFY2(beyond.isEmpty(), qPrintable(describe(beyond) + " painted beyond the racers"));
    // Where a racer was and is no more, its strip must show again.
    QVERIFY((uncovered - recorder.painted).isEmpty());
}

QTEST_MAIN(TestPaintedArea)
#include "tst_paintedarea.moc"
