// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTabWidget;

// The game's help: its rules in a few lines, its keys, and what it is made of
// (version, licences, fonts, pictures). A window of its own beside the race
// window, which it leaves as it is; Escape or its button closes it.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget *parent = nullptr);

    // Shows the help to the right of the window, so that the race stays in
    // sight, and brings it to the front.
    void showBeside(const QWidget *window);
    // Where the help's frame goes: beside the window's frame, and where the
    // screen is too narrow for that, against the screen's right edge.
    static QPoint placeBeside(const QRect &windowFrame, const QSize &helpFrame,
                              const QRect &screen);

    QTabWidget *pages() const { return m_pages; }

    // Closing the help gives the keyboard back to the race window, also where
    // no window manager would.
    void done(int result) override;

private:
    static QLabel *page(const QString &text);

    QTabWidget *m_pages;
};
