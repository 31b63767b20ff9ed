// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

class QTabWidget;

// The licences' full texts, as the game carries them built in: the GNU GPL 2, the game's and its
// button and result font's, and the GNU LGPL 2.1, its window font's.
class LicenceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LicenceDialog(QWidget *parent = nullptr);

    // Shows the texts over the window they were asked from, within its screen.
    void showOver(const QWidget *window);

    QTabWidget *texts() const { return m_texts; }

private:
    QTabWidget *m_texts;
};
