// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenCheck.h"

#include "GameSetup.h"

#ifndef _WIN32
#include "X11Display.h"
#endif

#include <QBackingStore>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

void ignoreMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

// Qt 6 paints only where it knows the pixels' format, which on X11 takes 15 bits a pixel or more;
// elsewhere it paints nothing and warns at each paint. Tried once on a window that is never
// shown, with the painter's warnings held back.
bool qtCanDrawOn(QScreen *screen)
{
    QWindow window(screen);
    window.resize(1, 1);
    window.create();
    QBackingStore store(&window);
    store.resize(QSize(1, 1));
    const QRegion area(0, 0, 1, 1);
    const QtMessageHandler previous = qInstallMessageHandler(ignoreMessage);
    store.beginPaint(area);
    const QPaintDevice *device = store.paintDevice();
    const bool drawable = device && device->paintEngine();
    store.endPaint();
    qInstallMessageHandler(previous);
    return drawable;
}

// Qt gives the screen's size only in its own scaled pixels, rounded, which at an extreme scale
// keeps nothing of it; X11 says it unscaled.
QSize deviceSize(const QScreen &screen)
{
#ifndef _WIN32
    if (const QSize size = X11Display::screenSize(); !size.isEmpty())
        return size;
#endif
    return screen.size() * screen.devicePixelRatio();
}

ScreenCheck::ScaleSettings currentSettings()
{
    ScreenCheck::ScaleSettings settings;
    settings.scaleFactor = qEnvironmentVariable("QT_SCALE_FACTOR");
    settings.screenScaleFactors = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    settings.fontDpi = qEnvironmentVariable("QT_FONT_DPI");
    settings.physicalDpi = qEnvironmentVariable("QT_USE_PHYSICAL_DPI");
#ifndef _WIN32
    settings.xftDpi = X11Display::resource("Xft.dpi");
#endif
    return settings;
}

} // namespace

double ScreenCheck::largestScale(QSize window, QSize screen)
{
    const auto side = [](int screenSide) {
        return double(std::min(ScreensAcross * screenSide, LargestWindowSide));
    };
    return std::min(side(screen.width()) / window.width(), side(screen.height()) / window.height());
}

QString ScreenCheck::scaleSource(double scale, const ScaleSettings &settings)
{
    QStringList sources;
    bool isNumber = false;
    double globalFactor = settings.scaleFactor.toDouble(&isNumber);
    // Qt passes over a factor that is not a number or not above 0, as it does one of 1.
    if (isNumber && globalFactor > 0 && std::isfinite(globalFactor)
        && !qFuzzyCompare(globalFactor, 1.0))
        sources << QStringLiteral("QT_SCALE_FACTOR=") + settings.scaleFactor;
    else
        globalFactor = 1;
    // Each screen's own factor is the first of these that is set, else the screen's.
    if (!qFuzzyCompare(scale / globalFactor, 1.0)) {
        if (!settings.screenScaleFactors.isEmpty())
            sources << QStringLiteral("QT_SCREEN_SCALE_FACTORS=") + settings.screenScaleFactors;
        else if (settings.fontDpi.toInt() != 0)
            sources << QStringLiteral("QT_FONT_DPI=") + settings.fontDpi;
        else if (!settings.xftDpi.isEmpty())
            sources << QStringLiteral("Xft.dpi: ") + settings.xftDpi;
        else if (!settings.physicalDpi.isEmpty())
            sources << QStringLiteral("the screen's own DPI, with QT_USE_PHYSICAL_DPI=")
                    + settings.physicalDpi;
        else
            sources << QStringLiteral("the screen's own scale");
    }
    return sources.join(QStringLiteral(" and "));
}

QString ScreenCheck::scaleProblem(double scale, QSize window, QSize screen, const QString &source)
{
    if (scale < SmallestScale)
        return QStringLiteral("the scale of %1 (%2) is too small: the game needs a scale of at "
                              "least %3")
            .arg(QString::number(scale), source, QString::number(SmallestScale));
    const double largest = largestScale(window, screen);
    if (scale <= largest)
        return {};
    // The largest shown is rounded down, so that it can be set as it is shown.
    constexpr double Hundredths = 100;
    const QString times = QStringLiteral(" x ");
    return QStringLiteral("the scale of %1 (%2) is too large: the game's window would be %3 "
                          "pixels, and on this %4 screen the game takes a scale of at most %5")
        .arg(QString::number(scale), source,
             QString::number(std::round(window.width() * scale)) + times
                 + QString::number(std::round(window.height() * scale)),
             QString::number(screen.width()) + times + QString::number(screen.height()),
             QString::number(std::floor(largest * Hundredths) / Hundredths));
}

QString ScreenCheck::depthProblem(int depth)
{
    return QStringLiteral("the display has %1 bits a pixel, on which Qt cannot draw; the game "
                          "needs a display of 16 or 24 bits a pixel")
        .arg(depth);
}

QString ScreenCheck::problem(const QWidget &window)
{
    QScreen *screen = window.screen();
    if (!screen)
        return {};
    // Only where the pictures would take their palette is Qt's drawing in doubt.
    if (GameSetup::colourOutputForDepth(screen->depth()) == JpegPicture::ColourOutput::Palette
        && !qtCanDrawOn(screen))
        return depthProblem(screen->depth());
    const double scale = screen->devicePixelRatio();
    return scaleProblem(scale, window.size(), deviceSize(*screen),
                        scaleSource(scale, currentSettings()));
}
