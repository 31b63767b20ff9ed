// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"

#include "CRuntimeRandom.h"
#include "Exception.h"
#include "OutOfMemory.h"
#include "TForm1.h"
#include "Translation.h"

#ifndef _WIN32
#include "DestroyedWindowWatch.h"
#endif

#include <QLocale>
#include <QMessageBox>

#include <new>

TForm1 *Form1 = nullptr;

namespace {

int programArgc = 1;
char programName[] = "futam";
char *programArgv[] = { programName, nullptr };

} // namespace

Application::Application() : QApplication(programArgc, programArgv)
{
    // Wayland desktops find the window's desktop entry, and so its icon, by this name.
    setDesktopFileName(QStringLiteral("hu.futam.Futam"));
    if (Translation::load(m_translator, QLocale::system().uiLanguages()))
        installTranslator(&m_translator);
}

Application::~Application() = default;

void Application::createForm()
{
    m_form = std::make_unique<TForm1>(std::make_unique<CRuntimeRandom>());
    Form1 = m_form.get();
}

int Application::run()
{
    m_form->show();
    // Only X lets another program destroy our window; Windows lets no other thread do it.
#ifndef _WIN32
    const DestroyedWindowWatch destroyedWindow(*m_form);
#endif
    // Newer Qt returns a failure from the loop when the display goes away
    // rather than ending the process itself; the game must not report success.
    return exec();
}

void Application::showException(const Exception &exception)
{
    QMessageBox::critical(nullptr, applicationName(), exception.message());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Qt cannot carry an exception through its event loop, so a handler's
    // error stops here and the game goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception &exception) {
        showException(exception);
    } catch (const std::bad_alloc &) {
        // A message box would need the memory that is not there.
        OutOfMemory::exit();
    } catch (...) {
        showException(Exception());
    }
    return false;
}
