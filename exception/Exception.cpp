// SPDX-License-Identifier: GPL-2.0-or-later
#include "Exception.h"

// Converts the message to UTF-8 once, so what() can return a pointer the object owns.
Exception::Exception(QString message)
    : m_message(std::move(message)),
      m_utf8(m_message.toUtf8()) { }

const char *Exception::what() const noexcept
{
    return m_utf8.constData();
}
