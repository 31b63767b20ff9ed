#pragma once

#include <QWidget>

// A picture stretched to the whole box, painted on its parent's surface.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
};
