// SPDX-License-Identifier: GPL-2.0-or-later
#include "HelpWindows.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace HelpWindows {

// Lets a secondary window quit the game from the keyboard and works out how large a framed window
// can be, with frameMargins() measuring the frame that fit() takes off the free area.
void addQuitKey(QWidget *window)
{
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window),
                     &QShortcut::activated, window, [window] {
                         for (QWidget *open = window; open; open = open->parentWidget())
                             open->close();
                     });
}

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return { client.left() - frame.left(), client.top() - frame.top(),
             frame.right() - client.right(), frame.bottom() - client.bottom() };
}

QSize fit(QSize wanted, QRect available, QMargins frame)
{
    // Width and height are limited separately: 900x700 wanted in a free 1000x600, with a frame
    // taking 16 by 38, gives 900x562.
    return wanted.boundedTo(available.size().shrunkBy(frame));
}

} // namespace HelpWindows
