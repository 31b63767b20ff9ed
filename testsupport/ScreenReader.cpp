// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenReader.h"

#include "ChildProcess.h"
#include "DisplayServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

const QString Orca = QStringLiteral("orca");
const QString SpeechDispatcher = QStringLiteral("speech-dispatcher");

bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

ScreenReader::ScreenReader(DisplayServer &display) : m_display(display) { }

ScreenReader::~ScreenReader()
{
    stop();
}

bool ScreenReader::isInstalled()
{
    return !QStandardPaths::findExecutable(Orca).isEmpty()
        && !QStandardPaths::findExecutable(SpeechDispatcher).isEmpty();
}

QVersionNumber ScreenReader::version()
{
    QProcess orca;
    orca.start(Orca, { QStringLiteral("--version") });
    if (!orca.waitForFinished())
        return {};
    // "43.1", or "Orca version 48.1, AT-SPI2 version: 2.56.2".
    const QRegularExpressionMatch number
        = QRegularExpression(QStringLiteral("\\d+(\\.\\d+)+"))
              .match(QString::fromUtf8(orca.readAllStandardOutput()));
    return QVersionNumber::fromString(number.captured());
}

// speech-dispatcher's generic module runs the command for each message, with the message and
// its language quoted for the shell; a message is a line "language|text" of the transcript.
// Orca's own words are English in a voice that says so: left to itself, Orca takes the voice's
// language from the locale, and Python 3.12 and later read "C.UTF-8" as the language "C", for
// which the module knows no encoding and writes Latin-1. Orca echoes no key, so that the
// transcript holds what the game made it say.
bool ScreenReader::writeSettings()
{
    const QString home = m_home.path();
    const QByteArray transcript = (home + QStringLiteral("/transcript")).toUtf8();
    const QByteArray speechd = "AudioOutputMethod \"libao\"\n"
                               "LogDir \""
        + home.toUtf8()
        + "\"\n"
          "AddModule \"transcript\" \"sd_generic\" \"transcript.conf\"\n"
          "DefaultModule transcript\n"
          "DefaultLanguage \"en\"\n";
    const QByteArray module = "GenericExecuteSynth \"echo '$LANGUAGE|$DATA' >> " + transcript
        + "\"\n"
          "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
          "GenericLanguage \"hu\" \"hu\" \"utf-8\"\n"
          "AddVoice \"en\" \"MALE1\" \"en\"\n"
          "AddVoice \"hu\" \"MALE1\" \"hu\"\n"
          "GenericMaxChunkLength 10000\n";
    const QByteArray orca = R"({
    "general": { "enableKeyEcho": false },
    "profiles": {
        "default": {
            "profile": [ "Default", "default" ],
            "voices": { "default": { "family": { "lang": "en", "dialect": "" } } }
        }
    },
    "pronunciations": {},
    "keybindings": {}
}
)";
    return writeFile(home + QStringLiteral("/.libao"), "default_driver=null\n")
        && writeFile(home + QStringLiteral("/config/speech-dispatcher/speechd.conf"), speechd)
        && writeFile(home + QStringLiteral("/config/speech-dispatcher/modules/transcript.conf"),
                     module)
        && writeFile(home + QStringLiteral("/data/orca/user-settings.conf"), orca)
        && writeFile(QString::fromUtf8(transcript), {});
}

bool ScreenReader::isRunning()
{
    // Nothing runs the event loop that would see it end.
    return m_orca.state() == QProcess::Running && !m_orca.waitForFinished(0);
}

QProcessEnvironment ScreenReader::environment() const
{
    QProcessEnvironment environment = m_display.clientEnvironment();
    const QString home = m_home.path();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    return environment;
}

bool ScreenReader::start(int timeoutMs)
{
    if (!m_home.isValid() || !writeSettings()) {
        m_error
            = QStringLiteral("cannot write the screen reader's settings in %1").arg(m_home.path());
        return false;
    }
    if (!m_display.isRunning() && !m_display.start()) {
        m_error = m_display.error();
        return false;
    }
    QProcessEnvironment environment = this->environment();
    // Orca's own words in English, whatever the desktop's language.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    m_orca.setProcessEnvironment(environment);
    m_orca.setProcessChannelMode(QProcess::MergedChannels);
    m_orca.setStandardOutputFile(m_home.filePath(QStringLiteral("orca-output.txt")));
    ChildProcess::endWithTest(m_orca);
    // Orca keeps to one instance a user: started plainly it will not run beside another Orca of
    // the user, and with --replace it kills every other one, the user's own screen reader or that
    // of a test running beside this one. In a process namespace of its own it sees none of them;
    // it and the speech server it starts end with the namespace.
    QStringList arguments;
    if (geteuid() != 0)
        arguments << QStringLiteral("--map-current-user");
    arguments
        << QStringLiteral("--pid") << QStringLiteral("--kill-child")
        << QStringLiteral("--mount-proc") << QStringLiteral("--propagation")
        << QStringLiteral("unchanged") << Orca
        << QStringLiteral("--debug-file=%1").arg(m_home.filePath(QStringLiteral("orca-debug.txt")));
    m_orca.start(QStringLiteral("unshare"), arguments);
    if (!m_orca.waitForStarted()) {
        m_error = QStringLiteral("cannot start Orca: %1").arg(m_orca.errorString());
        return false;
    }
    if (waitFor(QRegularExpression(QStringLiteral(".")), 0, timeoutMs) < 0) {
        QFile output(m_home.filePath(QStringLiteral("orca-output.txt")));
        m_error = QStringLiteral("Orca said nothing within %1 ms; its output:\n%2")
                      .arg(timeoutMs)
                      .arg(output.open(QIODevice::ReadOnly) ? QString::fromUtf8(output.readAll())
                                                            : QString());
        return false;
    }
    return true;
}

void ScreenReader::stop()
{
    if (m_orca.state() == QProcess::NotRunning)
        return;
    // Orca is the first process of its namespace: it ends with unshare, and all in it with Orca.
    m_orca.kill();
    m_orca.waitForFinished();
}

QList<ScreenReader::Line> ScreenReader::transcript() const
{
    QFile file(m_home.filePath(QStringLiteral("transcript")));
    QList<Line> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // A line still being written has no end yet.
    const QList<QByteArray> written = file.readAll().split('\n');
    for (qsizetype index = 0; index + 1 < written.size(); ++index) {
        const QString line = QString::fromUtf8(written.at(index));
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        lines.append({ line.left(bar), line.mid(bar + 1).trimmed() });
    }
    return lines;
}

int ScreenReader::waitFor(const QRegularExpression &text, int from, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Whatever an ended Orca said is in the transcript before it is seen to end.
        const bool ended = !isRunning();
        const QList<Line> lines = transcript();
        for (qsizetype index = from; index < lines.size(); ++index) {
            if (text.match(lines.at(index).text).hasMatch())
                return int(index);
        }
        if (ended || deadline.hasExpired())
            return -1;
        QThread::msleep(50);
    }
}

void ScreenReader::keepRecords(const QString &prefix) const
{
    for (const QString &name :
         { QStringLiteral("transcript"), QStringLiteral("orca-debug.txt"),
           QStringLiteral("orca-output.txt"), QStringLiteral("speech-dispatcher.log") }) {
        QFile::remove(prefix + name);
        QFile::copy(m_home.filePath(name), prefix + name);
    }
}

QString ScreenReader::debugLog() const
{
    QFile file(m_home.filePath(QStringLiteral("orca-debug.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
