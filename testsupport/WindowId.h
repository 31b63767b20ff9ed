// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A top-level window on a test's display server: on X the window's id, on a
// Wayland compositor, where a window has no id that another client can name,
// the process id of the client that shows it. The null one is no window.
class WindowId
{
public:
    constexpr WindowId() = default;
    constexpr explicit WindowId(quint32 value) : m_value(value) { }

    constexpr bool isNull() const { return m_value == 0; }
    constexpr explicit operator bool() const { return !isNull(); }
    constexpr quint32 value() const { return m_value; }
    // As the X tools take it on their command line.
    QString toString() const { return QString::number(m_value); }

    friend constexpr bool operator==(WindowId, WindowId) = default;
    // What QCOMPARE prints of a window that differs.
    friend char *toString(WindowId window) { return qstrdup(qPrintable(window.toString())); }

private:
    quint32 m_value = 0;
};
