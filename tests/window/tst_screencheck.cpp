// SPDX-License-Identifier: GPL-2.0-or-later
// The scales the window is shown at: from 1 up to where the 702 x 431 window is twice the
// screen's width or height, or X11's largest window; and the line that names the setting a
// scale out of that range came from.
#include "ScreenCheck.h"

#include <QTest>

#include <utility>

class TestScreenCheck : public QObject
{
    Q_OBJECT

private slots:
    void scaleIsTakenWithinItsRange_data();
    void scaleIsTakenWithinItsRange();
    void lineNamesTheSettingsTheScaleCameFrom_data();
    void lineNamesTheSettingsTheScaleCameFrom();
};

namespace {

const QSize Window(702, 431);

} // namespace

void TestScreenCheck::scaleIsTakenWithinItsRange_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    // What the line ends with, or empty where the window is shown.
    QTest::addColumn<QString>("refusal");

    const QString small = QStringLiteral("is too small: the game needs a scale of at least 1");
    const QString atMost = QStringLiteral("game takes a scale of at most %1");
    QTest::newRow("1") << QSize(1024, 768) << 1.0 << QString();
    QTest::newRow("0.99") << QSize(1024, 768) << 0.99 << small;
    QTest::newRow("2 on 1280 x 1024") << QSize(1280, 1024) << 2.0 << QString();
    QTest::newRow("1 on 640 x 480") << QSize(640, 480) << 1.0 << QString();
    QTest::newRow("2 on 640 x 480") << QSize(640, 480) << 2.0 << atMost.arg(1.82);
    QTest::newRow("2.91 on 1024 x 768") << QSize(1024, 768) << 2.91 << QString();
    QTest::newRow("2.92 on 1024 x 768") << QSize(1024, 768) << 2.92 << atMost.arg(2.91);
    // Twice the height, 2160, is the narrower bound on a wide screen.
    QTest::newRow("5 on 1920 x 1080") << QSize(1920, 1080) << 5.0 << QString();
    QTest::newRow("5.02 on 1920 x 1080") << QSize(1920, 1080) << 5.02 << atMost.arg(5.01);
    QTest::newRow("46.7 on 20000 x 20000") << QSize(20000, 20000) << 46.7 << atMost.arg(46.67);
}

void TestScreenCheck::scaleIsTakenWithinItsRange()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(QString, refusal);

    const QString problem
        = ScreenCheck::scaleProblem(scale, Window, screen, QStringLiteral("QT_SCALE_FACTOR"));
    if (refusal.isEmpty())
        QCOMPARE(problem, QString());
    else
        QVERIFY2(problem.endsWith(refusal), qPrintable(problem));
}

void TestScreenCheck::lineNamesTheSettingsTheScaleCameFrom_data()
{
    // Each as NAME=value: the variables, and Xft.dpi for the X resource.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("source");

    QTest::newRow("QT_SCALE_FACTOR")
        << QStringList { "QT_SCALE_FACTOR=1000" } << 1000.0 << "QT_SCALE_FACTOR=1000";
    QTest::newRow("QT_SCALE_FACTOR times Xft.dpi")
        << QStringList { "QT_SCALE_FACTOR=30", "Xft.dpi=192" } << 60.0
        << "QT_SCALE_FACTOR=30 and Xft.dpi: 192";
    // Qt takes each screen's factor from the first of these that is set.
    QTest::newRow("QT_SCREEN_SCALE_FACTORS over the DPI")
        << QStringList { "QT_SCREEN_SCALE_FACTORS=3", "QT_FONT_DPI=192", "Xft.dpi=192" } << 3.0
        << "QT_SCREEN_SCALE_FACTORS=3";
    QTest::newRow("QT_FONT_DPI over Xft.dpi")
        << QStringList { "QT_FONT_DPI=100000", "Xft.dpi=96" } << 1041.67 << "QT_FONT_DPI=100000";
    QTest::newRow("QT_SCALE_FACTOR that Qt passes over")
        << QStringList { "QT_SCALE_FACTOR=nonsense", "Xft.dpi=9600" } << 100.0 << "Xft.dpi: 9600";
    QTest::newRow("the screen's DPI") << QStringList { "QT_USE_PHYSICAL_DPI=1" } << 39.68
                                      << "the screen's own DPI, with QT_USE_PHYSICAL_DPI=1";
    QTest::newRow("nothing set") << QStringList() << 50.0 << "the screen's own scale";
}

void TestScreenCheck::lineNamesTheSettingsTheScaleCameFrom()
{
    QFETCH(QStringList, settings);
    QFETCH(double, scale);
    QFETCH(QString, source);

    ScreenCheck::ScaleSettings given;
    const std::pair<const char *, QString *> fields[] = {
        { "QT_SCALE_FACTOR", &given.scaleFactor },
        { "QT_SCREEN_SCALE_FACTORS", &given.screenScaleFactors },
        { "QT_FONT_DPI", &given.fontDpi },
        { "Xft.dpi", &given.xftDpi },
        { "QT_USE_PHYSICAL_DPI", &given.physicalDpi },
    };
    for (const QString &setting : std::as_const(settings)) {
        for (const auto &[name, field] : fields) {
            if (setting.section(QLatin1Char('='), 0, 0) == QLatin1String(name))
                *field = setting.section(QLatin1Char('='), 1);
        }
    }
    QCOMPARE(ScreenCheck::scaleSource(scale, given), source);
}

QTEST_GUILESS_MAIN(TestScreenCheck)
#include "tst_screencheck.moc"
