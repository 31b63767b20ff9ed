// SPDX-License-Identifier: GPL-2.0-or-later
#include "WinePrefix.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // Wine takes some 10 s of the processor to make a prefix, so each test's own is a copy of
    // one that is made once beside them; the copy is what that time would have made.
    const QString fresh = QFileInfo(m_path).dir().filePath(QStringLiteral("wine-fresh-prefix"));
    if (!QFile::exists(fresh + ReadyStamp) && !make(fresh, display))
        return false;
    const QString copy = m_path + QStringLiteral(".part");
    QDir(copy).removeRecursively();
    const ChildProcess::Result copied
        = ChildProcess::run(QStringLiteral("cp"), { QStringLiteral("-a"), fresh, copy },
                            { .withErrors = true, .timeoutMs = 120000 });
    if (copied.exitCode != 0 || !QDir().rename(copy, m_path)) {
        m_error = QStringLiteral("could not copy the Wine prefix %1 to %2: %3")
                      .arg(fresh, m_path, QString::fromLocal8Bit(copied.output));
        return false;
    }
    return true;
}

bool WinePrefix::make(const QString &path, const QProcessEnvironment &display)
{
    // Made under another name and renamed once whole, so that no test copies a half-made one.
    const QString part = path + QStringLiteral(".part");
    QDir(part).removeRecursively();
    QDir().mkpath(part);
    {
        WinePrefix made(part);
        QByteArray output;
        const int code = made.run(display, { QStringLiteral("wineboot"), QStringLiteral("-i") },
                                  180000, &output);
        made.waitForIdle();
        if (code != 0) {
            m_error = QStringLiteral("wineboot -i failed (%1): %2")
                          .arg(code)
                          .arg(QString::fromLocal8Bit(output));
            return false;
        }
    }
    QFile stamp(part + ReadyStamp);
    if (!stamp.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("could not write %1").arg(stamp.fileName());
        return false;
    }
    stamp.close();
    // Another test may have made one meanwhile; either will do.
    if (!QDir().rename(part, path))
        QDir(part).removeRecursively();
    return QFile::exists(path + ReadyStamp);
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
