#include "Application.h"

#include "ClockSeededRandom.h"
#include "CrispBevelStyle.h"
#include "DestroyedWindowWatch.h"
#include "Exception.h"
#include "PictureBox.h"
#include "TForm1.h"

#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>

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
    const bool fewColours = primaryScreen() && primaryScreen()->depth() <= 8;
    PictureBox::setColourOutput(
        fewColours ? JpegPicture::ColourOutput::Palette : JpegPicture::ColourOutput::TrueColour);
    // The application owns its style and deletes it at exit, which the analyzer cannot see.
    setStyle(new CrispBevelStyle(QStyleFactory::create(QStringLiteral("Windows"))));
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

Application::~Application() = default;

void Application::createForm()
{
    m_form = std::make_unique<TForm1>(std::make_unique<ClockSeededRandom>());
    Form1 = m_form.get();
}

void Application::run()
{
    m_form->show();
    const DestroyedWindowWatch destroyedWindow(*m_form);
    exec();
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
    } catch (...) {
        showException(Exception());
    }
    return false;
}
