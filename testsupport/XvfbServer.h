// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "DisplayServer.h"

#include <QProcess>
#include <QSize>
#include <QStringList>

// An Xvfb that picks a free display number itself (-displayfd), so that it
// cannot race with other servers starting at the same time. Its screen has 24 bits a pixel
// unless told another depth; options are passed on to Xvfb, such as "-cc 1" for a grey screen's
// visual.
class XvfbServer : public DisplayServer
{
public:
    explicit XvfbServer(QSize screen = QSize(1024, 768), int depth = 24,
                        const QStringList &options = {});
    ~XvfbServer() override;
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    bool start() override;
    bool isRunning() const override;
    void stop() override;
    QProcessEnvironment clientEnvironment() const override;
    WindowId findWindow(const QString &title, qint64 processId, int timeoutMs) const override;
    void requestClose(WindowId window) const override;

    // ":N", or empty while the server is not running.
    QString display() const { return m_display; }

private:
    void kill();

    QSize m_screen;
    int m_depth;
    QStringList m_options;
    QProcess m_server;
    QString m_display;
};
