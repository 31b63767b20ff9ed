// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QTextEdit>

// One page of the help: a text that the keyboard reaches with Tab and moves through with the
// arrow keys, and that screen readers read, with a scroll bar where the screen is too small for
// the whole of it.
class HelpPage : public QTextEdit
{
    Q_OBJECT

public:
    // The width of a page's text beside its scroll bar, narrow enough for the help to stand beside
    // the race window on a screen 1024 pixels wide.
    static constexpr int TextWidth = 260;

    HelpPage(const QString &name, const QString &html, QWidget *parent = nullptr);

    // The whole text at TextWidth, with room for a scroll bar beside it.
    QSize sizeHint() const override;
    // A few lines: on a small screen the page scrolls rather than the help leaving the screen.
    QSize minimumSizeHint() const override;

private:
    mutable QSize m_wholeText;
    mutable QFont m_measuredFont;
};
