// SPDX-License-Identifier: GPL-2.0-or-later
#include "WinePrefix.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace {

const QString ReadyStamp = QStringLiteral("/futam-prefix-ready");

// Runs the prefix's wineserver with one option: -k ends every program of the prefix, -w waits
// for them to end.
void wineserver(const QString &prefix, const QString &option)
{
    ChildProcess::Options options;
    options.environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    options.timeoutMs = 120000;
    ChildProcess::run(QStringLiteral("wineserver"), { option }, options);
}

} // namespace

WinePrefix::WinePrefix(QString path) : m_path(std::move(path)) { }

WinePrefix::~WinePrefix()
{
    wineserver(m_path, QStringLiteral("-k"));
}

QProcessEnvironment WinePrefix::environment(const QProcessEnvironment &display) const
{
    QProcessEnvironment environment = display;
    environment.insert(QStringLiteral("WINEPREFIX"), m_path);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // Without these Wine offers to download and install Mono and Gecko.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    return environment;
}

bool WinePrefix::prepare(const QProcessEnvironment &display)
{
    if (QFile::exists(m_path + ReadyStamp))
        return true;
    // A prefix left half made by an interrupted run is made anew.
    QDir(m_path).removeRecursively();
    QDir().mkpath(m_path);
    QByteArray output;
    const int code
        = run(display, { QStringLiteral("wineboot"), QStringLiteral("-i") }, 180000, &output);
    waitForIdle();
    if (code != 0) {
        m_error = QStringLiteral("wineboot -i failed (%1): %2")
                      .arg(code)
                      .arg(QString::fromLocal8Bit(output));
        return false;
    }
    QFile stamp(m_path + ReadyStamp);
    return stamp.open(QIODevice::WriteOnly);
}

int WinePrefix::run(const QProcessEnvironment &display, const QStringList &arguments, int timeoutMs,
                    QByteArray *output)
{
    ChildProcess::Result result = ChildProcess::run(
        QStringLiteral("wine"), arguments,
        { .environment = environment(display), .withErrors = true, .timeoutMs = timeoutMs });
    if (output)
        *output = std::move(result.output);
    return result.exitCode;
}

void WinePrefix::waitForIdle() const
{
    wineserver(m_path, QStringLiteral("-w"));
}

QStringList WinePrefix::registry(const QProcessEnvironment &display)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    QStringList lines;
    for (const QString key : { "HKLM\\Software", "HKCU\\Software" }) {
        const QString file = folder.filePath(QStringLiteral("export.reg"));
        QFile::remove(file);
        if (run(display,
                { QStringLiteral("reg"), QStringLiteral("export"), key,
                  QStringLiteral("Z:") + file },
                300000)
            != 0)
            return {};
        QFile exported(file);
        if (!exported.open(QIODevice::ReadOnly))
            return {};
        // Wine writes it in UTF-16.
        const QByteArray bytes = exported.readAll();
        const QStringList exportedLines
            = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()),
                                 bytes.size() / 2)
                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Wine keeps what programs change of the desktop's settings for the session, such as
        // the mouse's, under a key of its own that no program writes.
        const QString winesOwn
            = QStringLiteral("[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters");
        QString currentKey;
        for (const QString &line : exportedLines) {
            if (line.startsWith(QLatin1Char('[')))
                currentKey = line;
            if (!currentKey.startsWith(winesOwn))
                lines.append(currentKey + QLatin1Char(' ') + line);
        }
    }
    return lines;
}

QString WinePrefix::driveC(const QString &path) const
{
    return m_path + QStringLiteral("/drive_c/") + path;
}
