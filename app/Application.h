// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QApplication>
#include <QTranslator>

#include <memory>

class Exception;
class StartupGuards;
class TForm1;

// The one race window, set when the application creates it.
extern TForm1 *Form1;

// The application object: it sets up the process for the game, owns the race window for the
// whole run and shows every error that reaches it in a message box, after which the game goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    // Sets up the process, with StartupGuards around Qt's start: a game that cannot start ends
    // here with one line and a failure code. The command line is not the game's business: only the
    // program's name is passed on to Qt.
    Application();
    ~Application() override;

    // Creates the race window and runs the game: returns the event loop's code, or a failure code
    // once the error that kept the window from opening has been shown, or after one line when the
    // screen cannot show the window.
    int play();

    // Sets up the fonts, screen reader roles, style and colours of the game, then builds the
    // window.
    void createForm();
    // Shows the window and runs the event loop; returns the loop's exit code.
    int run();
    static void showException(const Exception &exception);

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Builds the help ahead, once the window's first frame is drawn.
    void prepareHelp();

private:
    explicit Application(const StartupGuards &guards);

    // Shows the exception being handled; a failed allocation ends the game instead.
    static void showCurrentException();

    // Made before the window and destroyed after it, so that its texts are translated all along.
    QTranslator m_translator;
    std::unique_ptr<TForm1> m_form;
};
