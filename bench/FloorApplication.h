// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QApplication>

#include <QFont>

// What every program showing the race window must do before it builds anything: the game's
// application set-up and style, and its three fonts registered with Qt.
class FloorApplication : public QApplication
{
    Q_OBJECT

public:
    FloorApplication();

    // The fonts the race window asks for, at their pixel sizes.
    static QFont windowFont();
    static QFont captionFont(bool italic);
    static QFont resultFont();
};
