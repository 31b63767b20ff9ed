// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class HelpPages;

// The game's help: its rules, its keys, and what it is (version, copyright, licences, fonts,
// pictures). A window of its own beside the race window, which it leaves as it is; Escape, F1
// or its button closes it, and Ctrl+Q ends the game from it too.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget *parent = nullptr);

    // Shows the help where it hides the least of the window, so that the race stays in sight,
    // each page whole or with a scroll bar where the screen is too small, and brings it to the
    // front; also when another program has taken its window away.
    void showBeside(const QWidget *window);
    // Where the help's frame goes: beside the window's frame where the screen has room, and
    // otherwise where it covers the fewest of these controls, then the fewest and the least of
    // those among them that the player presses, then the least of all, as near as may be to that
    // place beside the window.
    static QPoint placeBeside(const QRect &windowFrame, const QSize &helpFrame, const QRect &screen,
                              const QList<QRect> &controls = {}, const QList<QRect> &pressed = {});

    HelpPages *pages() const { return m_pages; }

    // Closing the help gives the keyboard back to the race window, also where no window manager
    // would.
    void done(int result) override;

private:
    HelpPages *m_pages;
};
