// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel outline, such as a finish line.
class RectangleShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColour READ brushColour WRITE setBrushColour)
    Q_PROPERTY(QColor penColour READ penColour WRITE setPenColour)

public:
    explicit RectangleShape(QWidget *parent = nullptr);

    QColor brushColour() const { return m_brushColour; }
    void setBrushColour(const QColor &colour);
    QColor penColour() const { return m_penColour; }
    void setPenColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brushColour = Qt::white;
    QColor m_penColour = Qt::black;
};
