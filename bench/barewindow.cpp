// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the game's start-up: the least a Qt Widgets program can show, built with the
// same flags and drawn in the same style as the game, at the game's size and place, and linking
// nothing of the game.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    // What a program does on a desktop with no session bus (as on the benchmark's display), and
    // the game too: it points libdbus at none, which would otherwise start one and slow the start.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication application(argc, argv);
    application.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(0, 0, 702, 431);
    QLabel label(QStringLiteral("A bare Qt window"), &window);
    label.setGeometry(20, 20, 200, 20);
    window.show();
    return application.exec();
}
