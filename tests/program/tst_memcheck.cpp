// SPDX-License-Identifier: GPL-2.0-or-later
// The real game under valgrind's memcheck on a real X display: three whole
// races played with the mouse, then closed; memcheck must find no error and
// no block that is definitely lost.
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace RaceWindowLayout;

namespace {

// Memcheck's exit code when it found an error, so that one is never taken
// for the game's own.
const int ErrorExitCode = 99;
// Under memcheck the window takes some ten seconds to come up and a race a few
// seconds; these leave room for a busy machine, and all of them together stay
// within the test's time limit in tests/CMakeLists.txt.
const int StartTimeoutMs = 120000;
const int RaceTimeoutMs = 60000;
const int ExitTimeoutMs = 120000;

bool firstFramePainted(const QImage &shot)
{
    return shot.pixelColor(FinishLine) == White;
}

// "New Game" opens when one has won, with the result beside the animals.
bool raceOver(const QImage &shot)
{
    return newGameEnabled(shot) && resultShown(shot);
}

// "function (file:line)", or the library for a frame without symbols.
QString readFrame(QXmlStreamReader &xml)
{
    QString function = QStringLiteral("???"), object, file, line;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"fn")
            function = xml.readElementText();
        else if (xml.name() == u"obj")
            object = xml.readElementText().section(u'/', -1);
        else if (xml.name() == u"file")
            file = xml.readElementText();
        else if (xml.name() == u"line")
            line = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return file.isEmpty() ? QStringLiteral("%1 (%2)").arg(function, object)
                          : QStringLiteral("%1 (%2:%3)").arg(function, file, line);
}

// Each error in memcheck's XML report: what it is and where.
QStringList readErrors(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("no memcheck report in %1").arg(fileName) };
    QStringList errors;
    bool inError = false;
    int frames = 0;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"error")
            inError = false;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"error") {
            errors.append(QString());
            inError = true;
            frames = 0;
        } else if (inError && (xml.name() == u"what" || xml.name() == u"text")) {
            errors.last() += (errors.last().isEmpty() ? QString() : QStringLiteral(" "))
                + xml.readElementText();
        } else if (inError && xml.name() == u"frame" && frames++ < 12) {
            errors.last() += QStringLiteral("\n    at ") + readFrame(xml);
        }
    }
    if (xml.hasError())
        errors.append(
            QStringLiteral("unreadable memcheck report %1: %2").arg(fileName, xml.errorString()));
    return errors;
}

} // namespace

class TestMemcheck : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void threeRacesAndCloseLeaveNoErrors();

private:
    void playRace(int race);

    XvfbServer display;
    GameLauncher game { display };
    WindowId window;
    QImage snailAtStart;
};

void TestMemcheck::cleanup()
{
    game.kill();
}

void TestMemcheck::threeRacesAndCloseLeaveNoErrors()
{
    // One report for each process, so that no child's is mixed into the game's.
    const QString reports = QStringLiteral(FUTAM_MEMCHECK_REPORT_DIR "/memcheck-%1.xml");
    GameLauncher::Options options;
    options.wrapper = { FUTAM_VALGRIND,
                        "--tool=memcheck",
                        "--leak-check=full",
                        "--errors-for-leak-kinds=definite",
                        "--show-leak-kinds=definite",
                        QStringLiteral("--error-exitcode=%1").arg(ErrorExitCode),
                        "--num-callers=30",
                        "--child-silent-after-fork=yes",
                        QStringLiteral("--suppressions=%1").arg(FUTAM_MEMCHECK_SUPPRESSIONS),
                        "--xml=yes",
                        "--xml-file=" + reports.arg("%p") };
    options.forwardOutput = true;
    options.startTimeoutMs = StartTimeoutMs;
    QVERIFY2(game.start(options), qPrintable(game.error()));
    const QString report = reports.arg(game.processId());
    window = game.window();
    const auto firstFrame
        = X11Session::waitForScreenshot(window, firstFramePainted, StartTimeoutMs);
    if (!firstFrame)
        QFAIL("the window was never painted");
    snailAtStart = firstFrame->copy(SnailBox);

    for (int race = 1; race <= 3; ++race) {
        playRace(race);
        if (QTest::currentTestFailed())
            return;
    }

    game.requestClose();
    QVERIFY2(game.waitForExit(ExitTimeoutMs), "the game did not exit after the window closed");
    QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
    const QStringList errors = readErrors(report);
    for (const QString &error : errors)
        qWarning().noquote() << error;
    QVERIFY2(
        errors.isEmpty(),
        qPrintable(
            QStringLiteral("memcheck found %1 error(s), see %2").arg(errors.size()).arg(report)));
    QCOMPARE(game.process().exitCode(), 0);
    QFile::remove(report);
}

void TestMemcheck::playRace(int race)
{
    if (race > 1) {
        X11Session::click(window, NewGame);
        // The snail back at the start tells the new game from the race before.
        const auto newGameReady = [this](const QImage &shot) {
            return !newGameEnabled(shot) && shot.copy(SnailBox) == snailAtStart;
        };
        QVERIFY2(X11Session::waitForScreenshot(window, newGameReady, RaceTimeoutMs),
                 qPrintable(QStringLiteral("no new game before race %1").arg(race)));
    }
    X11Session::placeBet(window);
    // Start closes and the snail leaves its place, and both stay so after the race.
    const auto raceStarted = [this](const QImage &shot) {
        return !startEnabled(shot) && shot.copy(SnailBox) != snailAtStart;
    };
    QVERIFY2(X11Session::waitForScreenshot(window, raceStarted, RaceTimeoutMs),
             qPrintable(QStringLiteral("race %1 did not start").arg(race)));
    QVERIFY2(X11Session::waitForScreenshot(window, raceOver, RaceTimeoutMs),
             qPrintable(QStringLiteral("race %1 did not end with a result").arg(race)));
}

QTEST_GUILESS_MAIN(TestMemcheck)
#include "tst_memcheck.moc"
