// SPDX-License-Identifier: GPL-2.0-or-later
#include "X11Session.h"

#include "ChildProcess.h"
#include "RaceWindowLayout.h"
#include "XcbConnection.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace X11Session {

// With --all a window must meet every condition; xdotool would otherwise accept one that meets
// any, such as another window of the same process.
WindowId findWindow(const QString &title, int timeoutMs, qint64 processId)
{
    const QDeadlineTimer deadline(timeoutMs);
    QStringList arguments { "search", "--all", "--onlyvisible" };
    if (processId != 0)
        arguments << "--pid" << QString::number(processId);
    // xdotool reads the name as a regular expression; the anchors keep "Futam" from matching
    // "Futam 2".
    arguments << "--name" << QStringLiteral("^%1$").arg(title);
    do {
        const QList<QByteArray> ids = ChildProcess::output("xdotool", arguments).split('\n');
        // There is one id to a line, and the first is taken. Splitting empty output still gives
        // one empty element, so first() is valid when nothing was found.
        if (!ids.first().isEmpty())
            return WindowId(ids.first().toUInt());
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return {};
}

QString title(WindowId window)
{
    // xprop prints: _NET_WM_NAME(UTF8_STRING) = "the title"
    const QByteArray line
        = ChildProcess::output("xprop", { "-id", window.toString(), "-notype", "_NET_WM_NAME" })
              .trimmed();
    const qsizetype open = line.indexOf('"');
    if (open < 0 || !line.endsWith('"'))
        return {};
    // Drops both quotes: in `_NET_WM_NAME = "Futam"` the first is at 15 of 22 characters, so 5 are
    // taken from 16 on. A window without the property has no quotes and has returned above.
    return QString::fromUtf8(line.mid(open + 1, line.size() - open - 2));
}

QImage screenshot(WindowId window)
{
    const XcbConnection x;
    return x.image(window.value(), QRect(QPoint(), x.size(window.value())));
}

// Looks at least once, whatever the timeout, and checks the time only after a shot has been
// judged, so a slow one can end past it.
std::optional<QImage>
waitForScreenshot(WindowId window, const std::function<bool(const QImage &)> &shows, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        // No picture at all is no state of the window's.
        QImage shot = screenshot(window);
        if (!shot.isNull() && shows(shot))
            return shot;
        // Unlike a plain sleep, this lets the test's own events be handled between shots.
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

QColor waitForResult(WindowId window, int timeoutMs)
{
    const auto shot = waitForScreenshot(
        window, [](const QImage &shot) { return RaceWindowLayout::resultColour(shot).isValid(); },
        timeoutMs);
    return shot ? RaceWindowLayout::resultColour(*shot) : QColor();
}

QByteArray windowProcess(WindowId window)
{
    return ChildProcess::output("xdotool", { "getwindowpid", window.toString() }).trimmed();
}

void click(WindowId window, QPoint at)
{
    // --sync holds the click back until the pointer has moved; the point counts from the window's
    // corner.
    ChildProcess::output("xdotool",
                         { "mousemove", "--sync", "--window", window.toString(),
                           QString::number(at.x()), QString::number(at.y()), "click", "1" });
}

void move(WindowId window, QPoint to)
{
    ChildProcess::output("xdotool",
                         { "windowmove", "--sync", window.toString(), QString::number(to.x()),
                           QString::number(to.y()) });
}

void chooseBet(WindowId window, int scale)
{
    // All of the bet but its last click, which starts the race.
    for (const QPoint at : { RaceWindowLayout::BetClicks[0], RaceWindowLayout::BetClicks[1] })
        click(window, at * scale);
}

// Uses the layout's points as they are, so it fits a window at scale 1 only.
void placeBet(WindowId window)
{
    for (const QPoint at : RaceWindowLayout::BetClicks)
        click(window, at);
}

void focus(WindowId window)
{
    ChildProcess::output("xdotool", { "windowfocus", "--sync", window.toString() });
}

namespace {

// The X keysym of a key's name as X writes it ("F1", "space", "q"), and "ctrl", "shift" and "alt"
// for the keys held with another.
std::uint32_t keysym(const QString &name)
{
    static const QHash<QString, std::uint32_t> named {
        { "ctrl", 0xffe3 },     { "shift", 0xffe1 },  { "alt", 0xffe9 },   { "Tab", 0xff09 },
        { "Return", 0xff0d },   { "Escape", 0xff1b }, { "space", 0x20 },   { "Home", 0xff50 },
        { "Left", 0xff51 },     { "Up", 0xff52 },     { "Right", 0xff53 }, { "Down", 0xff54 },
        { "End", 0xff57 },      { "Insert", 0xff63 }, { "F1", 0xffbe },    { "KP_Page_Up", 0xff9a },
        { "KP_Begin", 0xff9d },
    };
    if (const auto found = named.constFind(name); found != named.cend())
        return *found;
    // A letter or a digit is its own keysym.
    if (name.size() == 1 && name.at(0).isLetterOrNumber() && name.at(0).unicode() < 0x80)
        return name.at(0).unicode();
    throw std::invalid_argument("no such key name: " + name.toStdString());
}

} // namespace

void key(WindowId window, const QString &keys)
{
    // Typed keys go to the window with the input focus; keys sent to a window directly arrive
    // marked as sent and Qt ignores them. They are typed here rather than by xdotool, which on
    // xkeyboard-config 2.48's map holds Alt down with F1, so that the game saw Alt+F1.
    focus(window);
    const XcbConnection x;
    for (const QString &chord : keys.split(QLatin1Char(' '))) {
        std::vector<std::uint32_t> keysyms;
        for (const QString &name : chord.split(QLatin1Char('+')))
            keysyms.push_back(keysym(name));
        // Held a moment, as a hand does: Orca's flat review, which sees the press and the
        // release apart, starts afresh at the focus when they come as one.
        x.typeChord(keysyms, std::chrono::milliseconds(20));
        QThread::msleep(20);
    }
}

void requestClose(WindowId window)
{
    XcbConnection().requestClose(window.value());
}

void destroyWindow(WindowId window)
{
    ChildProcess::output("xdotool", { "windowclose", window.toString() });
}

void setResources(const QByteArray &resources)
{
    if (resources.isEmpty())
        ChildProcess::output("xprop", { "-root", "-remove", "RESOURCE_MANAGER" });
    else
        ChildProcess::output("xprop",
                             { "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                               QString::fromLatin1(resources) });
}

} // namespace X11Session
