// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineEdit>

// The stake box, a control: a one-line display the player cannot type into (what screen readers
// are told of it is AccessibleReadOnlyEdit's). Its text is not selected
// when focus arrives, so it does not light up when focus moves on from a
// button that the game has just disabled. Its focus is drawn as the classic
// dotted rectangle, once the player has used the keyboard (setFocusCueShown()).
class ReadOnlyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ReadOnlyEdit(QWidget *parent = nullptr);

    void setFocusCueShown(bool shown);
    // Where the character at offset is drawn, in the edit's coordinates; empty past the end.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_focusCueShown = false;
};
