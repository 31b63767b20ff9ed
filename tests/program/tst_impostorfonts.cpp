// SPDX-License-Identifier: GPL-2.0-or-later
// The real game on a machine whose fonts carry the names the window asks for (Tahoma,
// Harrington) and the name of the face that stands in for Harrington (Mekanus ADF Std): such
// impostors, made here from DejaVu, are put where fontconfig finds them through a configuration of
// the test's own, beside the machine's own fonts, and for the Windows program under Wine also in
// the Wine prefix's Fonts folder. The window is the same, pixel for pixel, as with no font at all
// but the game's own.
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"
#ifdef FUTAM_WINDOWS_PROGRAM
#include "WinePrefix.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>

using namespace RaceWindowLayout;

namespace {

struct Impostor
{
    const char *family;
    const char *madeOf;
};

// Faces unlike the game's own, each in the style the window asks of its name.
const Impostor Impostors[] = {
    { "Tahoma", "DejaVuSerif.ttf" },
    { "Harrington", "DejaVuSans-Bold.ttf" },
    { "Mekanus ADF Std", "DejaVuSerif-Bold.ttf" },
};

enum class State { AtRest, BetChosen, AfterARace };

#ifdef FUTAM_WINDOWS_PROGRAM
// Wine is slow to start and to hand over screenshots on a busy machine.
constexpr int Slowness = 4;
#else
constexpr int Slowness = 1;
#endif

bool drawn(const QImage &shot)
{
    return shot.size() == WindowSize && shot.pixelColor(FinishLine) == White;
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class TestImpostorFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsTheSame_data();
    void windowIsTheSame();

private:
    std::optional<QImage> window(bool impostors, State state);
    bool putImpostors(bool there);
    void compare(const QImage &without, const QImage &with, bool racersMoved);

    QTemporaryDir m_dir;
    QStringList m_impostorFiles;
    QString m_noFonts;
    QString m_impostors;
    XvfbServer m_display;
#ifdef FUTAM_WINDOWS_PROGRAM
    WinePrefix m_prefix { QStringLiteral(FUTAM_WINE_PREFIX) };
#endif
};

void TestImpostorFonts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString fonts = m_dir.filePath(QStringLiteral("impostors"));
    QVERIFY(QDir().mkpath(fonts));
    for (const Impostor &impostor : Impostors) {
        const QString file = QDir(fonts).filePath(QString::fromLatin1(impostor.family) + ".ttf");
        QProcess adapt;
        adapt.start(QStringLiteral(FUTAM_ADAPT_FONT),
                    { QStringLiteral("--family"), QString::fromLatin1(impostor.family),
                      QStringLiteral(FUTAM_DEJAVU_DIR "/") + QString::fromLatin1(impostor.madeOf),
                      file });
        QVERIFY2(adapt.waitForFinished(60000) && adapt.exitStatus() == QProcess::NormalExit
                     && adapt.exitCode() == 0,
                 adapt.readAllStandardError().constData());
        m_impostorFiles.append(file);
    }

    // Both with the machine's settings of how fonts are drawn; one with none of its fonts, so with
    // the game's own only, the other with its fonts and the impostors.
    const QByteArray machine = "<fontconfig><cachedir>" + m_dir.filePath("cache").toUtf8()
        + "</cachedir><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>";
    m_noFonts = m_dir.filePath(QStringLiteral("no-fonts.conf"));
    QVERIFY(writeFile(m_noFonts,
                      machine
                          + "<selectfont><rejectfont><glob>*</glob></rejectfont></selectfont>"
                            "</fontconfig>\n"));
    m_impostors = m_dir.filePath(QStringLiteral("impostors.conf"));
    QVERIFY(writeFile(m_impostors, machine + "<dir>" + fonts.toUtf8() + "</dir></fontconfig>\n"));

    // fontconfig offers each impostor under its name.
    for (const Impostor &impostor : Impostors) {
        QProcess list;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), m_impostors);
        list.setProcessEnvironment(environment);
        list.start(QStringLiteral(FUTAM_FC_LIST),
                   { QStringLiteral("--format=%{file}\n"), QString::fromLatin1(impostor.family) });
        QVERIFY(list.waitForFinished(60000));
        const QString files = QString::fromUtf8(list.readAllStandardOutput());
        QVERIFY2(files.contains(fonts), qPrintable(impostor.family + QStringLiteral(": ") + files));
    }
    QVERIFY2(m_display.start(), qPrintable(m_display.error()));
#ifdef FUTAM_WINDOWS_PROGRAM
    QVERIFY2(m_prefix.prepare(m_display.clientEnvironment()), qPrintable(m_prefix.error()));
#endif
}

void TestImpostorFonts::windowIsTheSame_data()
{
    QTest::addColumn<State>("state");

    QTest::newRow("at rest") << State::AtRest;
    QTest::newRow("with a bet chosen") << State::BetChosen;
    QTest::newRow("after a race") << State::AfterARace;
}

void TestImpostorFonts::windowIsTheSame()
{
    QFETCH(State, state);

    if (state != State::AfterARace) {
        const auto without = window(false, state);
        if (!without)
            QFAIL("the window without the impostors was not shown");
        const auto with = window(true, state);
        if (!with)
            QFAIL("the window with the impostors was not shown");
        compare(*without, *with, false);
        return;
    }
    // The racers end where chance puts them, and the result is won or lost: races are run with
    // and without the impostors until both have ended alike.
    std::map<QRgb, QImage> without;
    std::map<QRgb, QImage> with;
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round) {
        for (auto *shots : { &without, &with }) {
            const auto shot = window(shots == &with, state);
            if (!shot)
                QFAIL("the window was not shown");
            shots->emplace(resultColour(*shot).rgb(), *shot);
        }
        for (const auto &[colour, shot] : without) {
            if (with.contains(colour)) {
                compare(shot, with.at(colour), true);
                return;
            }
        }
    }
    QFAIL("no race ended alike with and without the impostors");
}

// The game's window in that state, with or without the impostors; nothing when the game did not
// get there.
std::optional<QImage> TestImpostorFonts::window(bool impostors, State state)
{
    if (!putImpostors(impostors))
        return {};
    GameLauncher game(m_display);
    GameLauncher::Options options;
#ifdef FUTAM_WINDOWS_PROGRAM
    options.program = QStringLiteral(FUTAM_WINDOWS_PROGRAM);
    options.wrapper = { QStringLiteral("wine") };
    const QProcessEnvironment wine = m_prefix.environment({});
    for (const QString &name : wine.keys())
        options.environment.append({ name, wine.value(name) });
    options.startTimeoutMs = 120000;
#endif
    options.environment.append(
        { QStringLiteral("FONTCONFIG_FILE"), impostors ? m_impostors : m_noFonts });
    if (!game.start(options)) {
        qWarning("%s", qPrintable(game.error()));
        return {};
    }
    const WindowId window = game.window();
    std::optional<QImage> shot = X11Session::waitForScreenshot(window, drawn, 10000 * Slowness);
    if (shot && state == State::BetChosen) {
        X11Session::chooseBet(window);
        shot = X11Session::waitForScreenshot(window, &RaceWindowLayout::startEnabled,
                                             10000 * Slowness);
    } else if (shot && state == State::AfterARace) {
        X11Session::placeBet(window);
        shot = X11Session::waitForScreenshot(
            window,
            [](const QImage &shot) {
                return RaceWindowLayout::newGameEnabled(shot) && resultColour(shot).isValid();
            },
            30000 * Slowness);
    }
    if (!game.close(10000 * Slowness)) {
        qWarning("%s", qPrintable(game.error()));
        return {};
    }
#ifdef FUTAM_WINDOWS_PROGRAM
    m_prefix.waitForIdle();
#endif
    return shot;
}

// Wine loads the fonts of the prefix's Fonts folder as each program starts; on Linux the
// fontconfig configuration alone tells whether the game sees the impostors.
bool TestImpostorFonts::putImpostors(bool there)
{
#ifdef FUTAM_WINDOWS_PROGRAM
    const QDir fonts(m_prefix.driveC(QStringLiteral("windows/Fonts")));
    for (const QString &file : m_impostorFiles) {
        const QString placed = fonts.filePath(QFileInfo(file).fileName());
        QFile::remove(placed);
        if (there && !QFile::copy(file, placed)) {
            qWarning("cannot copy %s to %s", qPrintable(file), qPrintable(placed));
            return false;
        }
    }
#else
    Q_UNUSED(there);
#endif
    return true;
}

// Every pixel the same, but where the racers stopped after a race. The two windows are kept
// beside the test when they differ.
void TestImpostorFonts::compare(const QImage &without, const QImage &with, bool racersMoved)
{
    QCOMPARE(with.size(), without.size());
    int off = 0;
    QRect where;
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            if (racersMoved && LaneBand.contains(x, y))
                continue;
            if (without.pixel(x, y) != with.pixel(x, y)) {
                ++off;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (off == 0)
        return;
    const QString name = QStringLiteral(FUTAM_SCREENSHOT_DIR "/impostorfonts-%1-%2.png")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    without.save(name.arg(QStringLiteral("without")));
    with.save(name.arg(QStringLiteral("with")));
    QFAIL(qPrintable(QStringLiteral("%1 pixels differ, within (%2, %3) %4 x %5")
                         .arg(off)
                         .arg(where.x())
                         .arg(where.y())
                         .arg(where.width())
                         .arg(where.height())));
}

QTEST_GUILESS_MAIN(TestImpostorFonts)
#include "tst_impostorfonts.moc"
