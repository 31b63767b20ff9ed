// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTabWidget>

class HelpPage;

// The help's three pages: the rules, the keys, and what the game is, who made it and under what
// licence, with a button that shows the licences' texts.
class HelpPages : public QTabWidget
{
    Q_OBJECT

public:
    explicit HelpPages(QWidget *parent = nullptr);

    // Builds the pages for this window ahead, hidden, laid out and drawn once, so that showing the
    // help later costs no more than a window: the first F1 in a race keeps the race's time.
    static void buildAhead(QWidget *window);
    // The pages prepared for this window, or new ones when none were.
    static HelpPages *take(QWidget *window);

    HelpPage *page(int index) const;

private:
    void showLicences();
};
