// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QApplication>
#include <QTranslator>

#include <memory>

class Exception;
class TForm1;

// The one race window, set when the application creates it.
extern TForm1 *Form1;

// The application object: it owns the race window for the whole run and shows
// every error that reaches it in a message box, after which the game goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    // The command line is not the game's business: only the program's name is
    // passed on to Qt.
    Application();
    ~Application() override;

    void createForm();
    // Shows the window and runs the event loop; returns the loop's exit code.
    int run();
    static void showException(const Exception &exception);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    // Made before the window and destroyed after it, so that its texts are translated all along.
    QTranslator m_translator;
    std::unique_ptr<TForm1> m_form;
};
