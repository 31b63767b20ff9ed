/*
 * Builds a bare widget, handing its parent on to QWidget.
 */
#include "PictureBox.h"

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) { }
