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

namespace {

// Runs Orca on the test's display and turns its speech into text a test can read. start() writes
// settings into a private home folder and launches Orca with an environment that points there;
// speech-dispatcher then appends each message to a transcript file instead of sounding it.
// transcript() reads that file afresh on each call, and waitFor() polls it by line index. The file
// is emptied by start(), so indexes count from the latest start.
const QString Orca = QStringLiteral("orca");
const QString SpeechDispatcher = QStringLiteral("speech-dispatcher");

// Creates missing folders first and replaces an existing file. A short write counts as failure,
// while empty contents succeed and leave an empty file.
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

// speech-dispatcher's generic module runs the command for each message, with the message and
// its language quoted for the shell; a message is a line "language|text" of the transcript.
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
    // A Hungarian message "Start" is appended as the line hu|Start. The line break from echo
    // matters, because transcript() takes a line as complete only once it has one. The large chunk
    // length keeps long messages from being split over several lines.
    const QByteArray module = "GenericExecuteSynth \"echo '$LANGUAGE|$DATA' >> " + transcript
        + "\"\n"
          "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
          "GenericLanguage \"hu\" \"hu\" \"utf-8\"\n"
          "AddVoice \"en\" \"MALE1\" \"en\"\n"
          "AddVoice \"hu\" \"MALE1\" \"hu\"\n"
          "GenericMaxChunkLength 10000\n";
    // libao reads .libao from the home folder, and its null driver discards sound, so no audio
    // device is needed. The first write that fails stops the rest.
    return writeFile(home + QStringLiteral("/.libao"), "default_driver=null\n")
        && writeFile(home + QStringLiteral("/config/speech-dispatcher/speechd.conf"), speechd)
        && writeFile(home + QStringLiteral("/config/speech-dispatcher/modules/transcript.conf"),
                     module)
        && writeFile(QString::fromUtf8(transcript), {});
}

QProcessEnvironment ScreenReader::environment() const
{
    QProcessEnvironment environment = m_display.clientEnvironment();
    const QString home = m_home.path();
    // These four must match the paths used in writeSettings(): HOME leads to .libao and
    // XDG_CONFIG_HOME to the speech-dispatcher folder. They also keep the user's own settings out
    // of the run.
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
    // Both of these take precedence over LANG, so leaving either would undo the line above.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    m_orca.setProcessEnvironment(environment);
    m_orca.setProcessChannelMode(QProcess::MergedChannels);
    // Written to a file because nothing here reads Orca's output; an unread pipe could fill up and
    // block it.
    m_orca.setStandardOutputFile(m_home.filePath(QStringLiteral("orca-output.txt")));
    ChildProcess::endWithTest(m_orca);
    m_orca.start(Orca,
                 { QStringLiteral("--replace"),
                   QStringLiteral("--debug-file=%1")
                       .arg(m_home.filePath(QStringLiteral("orca-debug.txt"))) });
    if (!m_orca.waitForStarted()) {
        m_error = QStringLiteral("cannot start Orca: %1").arg(m_orca.errorString());
        return false;
    }
    // The pattern matches the first message with any text in it, which shows that the whole way
    // from Orca to the transcript works. When none comes in time, Orca keeps running until stop()
    // or the destructor.
    if (waitFor(QRegularExpression(QStringLiteral(".")), 0, timeoutMs) < 0) {
        m_error = QStringLiteral("Orca said nothing within %1 ms").arg(timeoutMs);
        return false;
    }
    return true;
}

void ScreenReader::stop()
{
    if (m_orca.state() == QProcess::NotRunning)
        return;
    // Orca gets ten seconds to end in order before it is killed.
    m_orca.terminate();
    if (!m_orca.waitForFinished(10000)) {
        m_orca.kill();
        m_orca.waitForFinished();
    }
}

QList<ScreenReader::Line> ScreenReader::transcript() const
{
    QFile file(m_home.filePath(QStringLiteral("transcript")));
    QList<Line> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // A line still being written has no end yet.
    const QList<QByteArray> written = file.readAll().split('\n');
    // The piece after the last line break is skipped: "en|a\nen|b" gives only the first message,
    // and "en|a\n" gives the same one because its last piece is empty.
    for (qsizetype index = 0; index + 1 < written.size(); ++index) {
        const QString line = QString::fromUtf8(written.at(index));
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // Only the first bar separates, so "en|a|b" has the text "a|b". A line without a bar gives
        // an index of -1, which puts the whole line in both fields.
        lines.append({ line.left(bar), line.mid(bar + 1).trimmed() });
    }
    return lines;
}

// Returns the index of the first matching line at or after from, or -1 when the time is up.
// Passing that index plus 1 as the next from finds only later messages; from must not be negative.
int ScreenReader::waitFor(const QRegularExpression &text, int from, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QList<Line> lines = transcript();
        for (qsizetype index = from; index < lines.size(); ++index) {
            if (text.match(lines.at(index).text).hasMatch())
                return int(index);
        }
        // Checked after the search, so a time-out of 0 still looks once.
        if (deadline.hasExpired())
            return -1;
        QThread::msleep(50);
    }
}

QString ScreenReader::debugLog() const
{
    QFile file(m_home.filePath(QStringLiteral("orca-debug.txt")));
    // Empty when Orca has not written a log.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
