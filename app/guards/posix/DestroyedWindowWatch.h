// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QSet>

class QWidget;

// Another X client can destroy the race window outright (XDestroyWindow, as
// "xdotool windowclose" does) instead of asking it to close. Qt takes no notice,
// and the game would go on with no window; while one of these lives, that ends
// the event loop as any other close does. Another of the game's windows, the help,
// is made anew when it is next asked for; what Qt still asks of the one that is
// gone, the X server refuses, and those refusals are no news.
class DestroyedWindowWatch : public QAbstractNativeEventFilter
{
public:
    explicit DestroyedWindowWatch(const QWidget &window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    const QWidget &m_window;
    QSet<quint32> m_destroyed;
};
