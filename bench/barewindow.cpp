// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the game's start-up: the least a Qt Widgets program can show, built with the
// same flags and drawn in the same style as the game, at the game's size and place. Like the game,
// it lets libdbus start no session bus, which would otherwise slow its start alone.
#include "SessionBus.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    SessionBus::forbidAutolaunch();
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
