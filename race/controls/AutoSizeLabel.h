// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

// A caption on its parent's surface, with no background of its own. It keeps
// its left and top and takes the size of its caption on one line, so longer
// texts grow to the right; an empty caption takes the size of one space. It is measured once it
// is polished for showing: until then its font may still change, and the size it was given holds.
class AutoSizeLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor fontColour() const;
    void setFontColour(const QColor &colour);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToText();

    QString m_text;
};
