// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "DisplayServer.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

// A headless weston of the test's own: its socket in a runtime folder that
// only this test knows, drawn with the pixman renderer so that it can take
// screenshots, with its debug protocol on for weston-debug and
// weston-screenshooter, and with no X server at all. A Wayland window has no
// id that another client can name: windows here are known by the process id
// of the client that shows them.
class WestonServer final : public DisplayServer
{
public:
    // A top-level window as the compositor's scene graph shows it.
    struct Toplevel
    {
        QString title;
        QString appId;
        quint32 processId = 0;
        // The whole surface, the decorations the client draws included.
        QRect frame;
        // Its opaque part, which is the window's client area.
        QRect content;
    };

    explicit WestonServer(QSize screen = QSize(1024, 768));
    ~WestonServer() override;
    WestonServer(const WestonServer &) = delete;
    WestonServer &operator=(const WestonServer &) = delete;

    bool start() override;
    bool isRunning() const override;
    void stop() override;
    QProcessEnvironment clientEnvironment() const override;
    WindowId findWindow(const QString &title, qint64 processId, int timeoutMs) const override;
    // The compositor sends xdg_toplevel.close, as a desktop's close button
    // does, to every top-level window: the game's is the only one here.
    void requestClose(WindowId window) const override;

    QList<Toplevel> toplevels() const;
    // The whole screen, as weston-screenshooter takes it; a null image when
    // it cannot.
    QImage screenshot() const;
    // The path of the socket that clients connect to.
    QString socketPath() const;
    // What the compositor has logged so far.
    QString log() const;

private:
    QByteArray debugStream(const QString &scope) const;

    QSize m_screen;
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    QProcess m_server;
};
