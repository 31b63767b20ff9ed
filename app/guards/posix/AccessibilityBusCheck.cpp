// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibilityBusCheck.h"

#include "FailureLine.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>

#include <dbus/dbus.h>

#include <memory>

namespace {

const char *const A11yService = "org.a11y.Bus";

struct ConnectionCloser
{
    void operator()(DBusConnection *connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;

struct MessageUnref
{
    void operator()(DBusMessage *message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

enum class Answer { Answered, Failed, Silent };

int remainingMs(const QDeadlineTimer &deadline)
{
    return static_cast<int>(qMax<qint64>(1, deadline.remainingTime()));
}

// A call and its reply in the time left; a bus that refuses or fails answers
// too, as Qt then gives up at once.
Answer call(DBusConnection *connection, DBusMessage *request, const QDeadlineTimer &deadline,
            Message *reply = nullptr)
{
    DBusError error;
    dbus_error_init(&error);
    Message answer(dbus_connection_send_with_reply_and_block(connection, request,
                                                             remainingMs(deadline), &error));
    Answer result = Answer::Answered;
    if (!answer) {
        result = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY)
                || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT)
            ? Answer::Silent
            : Answer::Failed;
        dbus_error_free(&error);
    }
    if (reply)
        *reply = std::move(answer);
    return result;
}

Message busCall(const char *destination, const char *path, const char *interface,
                const char *method)
{
    return Message(dbus_message_new_method_call(destination, path, interface, method));
}

// Connects and says Hello, the first thing Qt waits for on any bus.
Answer connectAndRegister(const QByteArray &address, const QDeadlineTimer &deadline,
                          Connection *connection)
{
    DBusError error;
    dbus_error_init(&error);
    Connection opened(dbus_connection_open_private(address.constData(), &error));
    if (!opened) {
        dbus_error_free(&error);
        return Answer::Failed;
    }
    // libdbus waits for the bus's side of the handshake with no time-out of its
    // own, even in a call that has one.
    while (!dbus_connection_get_is_authenticated(opened.get()) && !deadline.hasExpired()) {
        if (!dbus_connection_read_write(opened.get(), remainingMs(deadline)))
            return Answer::Failed;
    }
    if (!dbus_connection_get_is_authenticated(opened.get()))
        return dbus_connection_get_is_connected(opened.get()) ? Answer::Silent : Answer::Failed;
    const Message hello = busCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
    const Answer answer = call(opened.get(), hello.get(), deadline);
    *connection = std::move(opened);
    return answer;
}

// The session bus as libdbus finds it: the environment's, else the user's own.
QByteArray sessionBusAddress()
{
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    const QByteArray bus
        = QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")) + QByteArrayLiteral("/bus");
    char *escaped = dbus_address_escape_value(bus.constData());
    QByteArray userBus = QByteArrayLiteral("unix:path=") + escaped;
    dbus_free(escaped);
    return userBus;
}

// The accessibility bus's address as Qt asks the session bus for it, or empty
// when no accessibility service runs there (Qt then only watches for one).
QByteArray a11yBusAddress(DBusConnection *session, const QDeadlineTimer &deadline, Answer *answer)
{
    const Message hasOwner
        = busCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner");
    const char *service = A11yService;
    dbus_message_append_args(hasOwner.get(), DBUS_TYPE_STRING, &service, DBUS_TYPE_INVALID);
    Message reply;
    *answer = call(session, hasOwner.get(), deadline, &reply);
    dbus_bool_t owned = FALSE;
    if (*answer != Answer::Answered
        || !dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_BOOLEAN, &owned,
                                  DBUS_TYPE_INVALID)
        || !owned)
        return {};

    const Message getAddress = busCall(A11yService, "/org/a11y/bus", A11yService, "GetAddress");
    dbus_message_set_auto_start(getAddress.get(), FALSE);
    *answer = call(session, getAddress.get(), deadline, &reply);
    const char *address = nullptr;
    if (*answer != Answer::Answered
        || !dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_STRING, &address,
                                  DBUS_TYPE_INVALID))
        return {};
    return QByteArray(address);
}

} // namespace

QString AccessibilityBusCheck::message(const QString &silentBus)
{
    return QStringLiteral("the %1 does not answer; the screen reader link is off").arg(silentBus);
}

QString AccessibilityBusCheck::run(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QString silent;
    QByteArray a11yAddress = qgetenv("AT_SPI_BUS_ADDRESS");
    const QByteArray sessionAddress = sessionBusAddress();
    // A bus started for the game (autolaunch) is libdbus's to find, not ours.
    const bool sessionKnown
        = sessionAddress != "disabled:" && !sessionAddress.contains("autolaunch:");
    if (a11yAddress.isEmpty() && sessionKnown) {
        Connection session;
        const Answer answer = connectAndRegister(sessionAddress, deadline, &session);
        if (answer == Answer::Silent)
            silent = QStringLiteral("session bus");
        else if (answer == Answer::Answered) {
            Answer a11yAnswer = Answer::Answered;
            a11yAddress = a11yBusAddress(session.get(), deadline, &a11yAnswer);
            if (a11yAnswer == Answer::Silent)
                silent = QStringLiteral("accessibility service");
        }
    }
    if (silent.isEmpty() && !a11yAddress.isEmpty()) {
        Connection a11y;
        if (connectAndRegister(a11yAddress, deadline, &a11y) == Answer::Silent)
            silent = QStringLiteral("accessibility bus");
    }
    if (silent.isEmpty())
        return silent;

    // Without a session bus Qt's link gives up before it looks for any other.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    FailureLine::say(message(silent));
    return silent;
}
