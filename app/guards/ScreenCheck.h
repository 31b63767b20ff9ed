// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Whether the built window can be shown on the screen the desktop gives it: at a scale (device
// pixels to a window pixel, whatever sets it) from SmallestScale up to where the window is
// ScreensAcross times the screen's width or height, and on a display Qt can draw on. Elsewhere Qt
// opens no window, a broken one, one of gigabytes, or a black one that floods stderr with painter
// warnings; the game ends with one line instead.
namespace ScreenCheck {

// Below it Qt misplaces the controls and leaves parts of the window unpainted.
constexpr double SmallestScale = 1;
// So that the window and its pictures take the memory of a few screens at most.
constexpr int ScreensAcross = 2;
// X11's largest window.
constexpr int LargestWindowSide = 32767;

// Where a scale can come from, as the desktop hands them over; empty when not set.
struct ScaleSettings
{
    QString scaleFactor; // QT_SCALE_FACTOR
    QString screenScaleFactors; // QT_SCREEN_SCALE_FACTORS
    QString fontDpi; // QT_FONT_DPI
    QString xftDpi; // the X resource Xft.dpi
    QString physicalDpi; // QT_USE_PHYSICAL_DPI, the screen's own DPI over the logical one
};

// The largest scale for a window of this size on a screen of this many device pixels.
double largestScale(QSize window, QSize screen);
// The settings that gave this scale, as they are set, or the screen's own scale.
QString scaleSource(double scale, const ScaleSettings &settings);
// Why a window of this size cannot be shown at this scale on such a screen, or empty.
QString scaleProblem(double scale, QSize window, QSize screen, const QString &source);
QString depthProblem(int depth);

// Why the window cannot be shown on its screen, or empty when it can.
QString problem(const QWidget &window);

} // namespace ScreenCheck
