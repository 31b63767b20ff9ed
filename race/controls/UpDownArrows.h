// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class ArrowButton;
class QToolButton;

// A bare vertical pair of arrows holding a position between a minimum and a
// maximum, moved by one increment per click or key press, without wrapping.
// Holding an arrow repeats. clicked() is emitted only when a click or key
// actually changes the position; setPosition() does not emit it.
class UpDownArrows : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(
        QString upArrowAccessibleName READ upArrowAccessibleName WRITE setUpArrowAccessibleName)
    Q_PROPERTY(QString downArrowAccessibleName READ downArrowAccessibleName WRITE
                   setDownArrowAccessibleName)

public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int increment() const { return m_increment; }
    void setIncrement(int increment) { m_increment = increment; }
    int position() const { return m_position; }
    void setPosition(int position);

    QString upArrowAccessibleName() const;
    void setUpArrowAccessibleName(const QString &name);
    QString downArrowAccessibleName() const;
    void setDownArrowAccessibleName(const QString &name);

    // Moves the position by one increment up (+1) or down (-1), as a click on
    // that arrow does.
    void step(int direction);
    void setFocusCueShown(bool shown);

    QToolButton *upArrow() const;
    QToolButton *downArrow() const;

signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFocus();

    ArrowButton *m_up;
    ArrowButton *m_down;
    bool m_focusCueShown = false;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_increment = 1;
    int m_position = 0;
};
