// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QToolButton>

// One arrow of UpDownArrows. The arrows take no focus themselves: the pair
// has it, and each arrow shows it, when told, with the style's focus rectangle.
class ArrowButton : public QToolButton
{
    Q_OBJECT

public:
    ArrowButton(Qt::ArrowType type, QWidget *parent);

    void setFocusShown(bool shown);

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;

private:
    bool m_focusShown = false;
};
