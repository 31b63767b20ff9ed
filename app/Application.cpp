// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"

#include "CRuntimeRandom.h"
#include "Exception.h"
#include "FailureLine.h"
#include "GameSetup.h"
#include "HelpPages.h"
#include "OutOfMemory.h"
#include "PaintThreadPool.h"
#include "ScreenCheck.h"
#include "StartupGuards.h"
#include "StartupTrace.h"
#include "TForm1.h"
#include "Translation.h"

#ifndef _WIN32
#include "DestroyedWindowWatch.h"
#endif

#include <QLocale>
#include <QMessageBox>
#include <QWindow>

#include <new>

TForm1 *Form1 = nullptr;

namespace {

int programArgc = 1;
char programName[] = "futam";
char *programArgv[] = { programName, nullptr };

} // namespace

// The guards are the delegation's argument: made before Qt starts, they watch it build the
// application and end as soon as it is built, before the body below runs.
Application::Application() : Application(StartupGuards())
{
    StartupTrace::mark("application");
    PaintThreadPool::holdToOneThread();
}

Application::Application(const StartupGuards &) : QApplication(programArgc, programArgv)
{
    // Wayland desktops find the window's desktop entry, and so its icon, by this name.
    setDesktopFileName(QStringLiteral("hu.futam.Futam"));
    if (Translation::load(m_translator, QLocale::system().uiLanguages()))
        installTranslator(&m_translator);
}

Application::~Application() = default;

int Application::play()
{
    try {
        createForm();
        if (const QString problem = ScreenCheck::problem(*m_form); !problem.isEmpty()) {
            FailureLine::say(problem);
            return FailureLine::ExitCode;
        }
        return run();
    } catch (...) {
        showCurrentException();
    }
    return FailureLine::ExitCode;
}

void Application::createForm()
{
    // Once the application is built, so that a font that cannot be loaded is shown like any error.
    GameSetup::setUpProcess();
    StartupTrace::mark("fonts, roles and style set up");
    m_form = std::make_unique<TForm1>(std::make_unique<CRuntimeRandom>());
    Form1 = m_form.get();
    StartupTrace::mark("window built");
}

int Application::run()
{
    m_form->show();
    // The help is built while the player looks at the first frame, not in the middle of a race.
    m_form->windowHandle()->installEventFilter(this);
    // Only X lets another program destroy our window; Windows lets no other thread do it.
#ifndef _WIN32
    const DestroyedWindowWatch destroyedWindow(*m_form);
#endif
    // Newer Qt returns a failure from the loop when the display goes away
    // rather than ending the process itself; the game must not report success.
    return exec();
}

// As QMessageBox::critical() shows it, in the desktop's font rather than the window's.
void Application::showException(const Exception &exception)
{
    QMessageBox box(QMessageBox::Critical, applicationName(), exception.message(),
                    QMessageBox::NoButton);
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.setFont(GameSetup::desktopFont());
    box.exec();
}

void Application::showCurrentException()
{
    try {
        throw;
    } catch (const Exception &exception) {
        showException(exception);
    } catch (const std::bad_alloc &) {
        // A message box would need the memory that is not there.
        OutOfMemory::exit();
    } catch (...) {
        // Something that is not the game's own error has no message of its own; an empty box would
        // tell the player nothing.
        showException(
            Exception(QStringLiteral("An unexpected error stopped what the game was doing.")));
    }
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    // The first frame is drawn as the window's first exposure is handled; the help comes after.
    if (event->type() == QEvent::Expose && watched == m_form->windowHandle()
        && m_form->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, "prepareHelp", Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

void Application::prepareHelp()
{
    if (m_form)
        HelpPages::buildAhead(m_form.get());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Qt cannot carry an exception through its event loop, so a handler's
    // error stops here and the game goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
    }
    return false;
}
