// SPDX-License-Identifier: GPL-2.0-or-later
#include "X11Session.h"

#include "XcbConnection.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

// Gives the tool's standard output, or nothing when it did not start, ran out of time or exited
// with an error. Callers cannot tell these cases apart and treat each as an empty answer.
QByteArray X11Session::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the killed process to be gone, since a QProcess must not be destroyed while
        // its program still runs.
        process.waitForFinished();
        return {};
    }
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

quint32 X11Session::findWindow(const QString &title, int timeoutMs, qint64 processId)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Without --all, xdotool accepts a window that meets any one of the conditions, so the process
    // id alone would be enough for a match.
    QStringList arguments { "search", "--all", "--onlyvisible" };
    if (processId != 0)
        arguments << "--pid" << QString::number(processId);
    // xdotool reads the name as a regular expression. The anchors make it match the whole title,
    // and special characters in a title would act as a pattern.
    arguments << "--name" << QStringLiteral("^%1$").arg(title);
    do {
        // Splitting an empty answer still gives one empty element, so first() is valid when
        // nothing was found.
        const QList<QByteArray> ids = run("xdotool", arguments).split('\n');
        if (!ids.first().isEmpty())
            return ids.first().toUInt();
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return 0;
}

QString X11Session::title(quint32 window)
{
    // xprop prints: _NET_WM_NAME(UTF8_STRING) = "the title"
    const QByteArray line
        = run("xprop", { "-id", QString::number(window), "-notype", "_NET_WM_NAME" }).trimmed();
    const qsizetype open = line.indexOf('"');
    if (open < 0 || !line.endsWith('"'))
        return {};
    // Takes what lies between the first quote and the last: for "Form1" the quoted part has 7
    // characters, and leaving out both quotes gives 5.
    return QString::fromUtf8(line.mid(open + 1, line.size() - open - 2));
}

QImage X11Session::screenshot(quint32 window)
{
    // If the tool fails there is no data, and the null image stays null through the conversion;
    // waitForScreenshot() tests for that.
    return QImage::fromData(run("import", { "-window", QString::number(window), "png:-" }), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage>
X11Session::waitForScreenshot(quint32 window, const std::function<bool(const QImage &)> &shows,
                              int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        // No picture at all is no state of the window's.
        QImage shot = screenshot(window);
        if (!shot.isNull() && shows(shot))
            return shot;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

QByteArray X11Session::windowProcess(quint32 window)
{
    return run("xdotool", { "getwindowpid", QString::number(window) }).trimmed();
}

void X11Session::click(quint32 window, QPoint at)
{
    // The point is relative to the window. With --sync the click waits until the pointer has
    // moved, so it cannot land at the old place.
    run("xdotool",
        { "mousemove", "--sync", "--window", QString::number(window), QString::number(at.x()),
          QString::number(at.y()), "click", "1" });
}

void X11Session::move(quint32 window, QPoint to)
{
    run("xdotool",
        { "windowmove", "--sync", QString::number(window), QString::number(to.x()),
          QString::number(to.y()) });
}

void X11Session::focus(quint32 window)
{
    run("xdotool", { "windowfocus", "--sync", QString::number(window) });
}

// Each key becomes an argument of its own, so "Tab Up space" is typed as three keys, 20 ms apart.
// A single call focuses and types, so the focus is set before the first key.
void X11Session::key(quint32 window, const QString &keys)
{
    // Keys sent to a window directly arrive marked as sent and Qt ignores them;
    // typed ones go to the window with the input focus.
    run("xdotool",
        QStringList { "windowfocus", "--sync", QString::number(window), "key", "--delay", "20" }
            + keys.split(QLatin1Char(' ')));
}

void X11Session::requestClose(quint32 window)
{
    XcbConnection().requestClose(window);
}

void X11Session::destroyWindow(quint32 window)
{
    run("xdotool", { "windowclose", QString::number(window) });
}
