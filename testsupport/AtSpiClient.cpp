// SPDX-License-Identifier: GPL-2.0-or-later
#include "AtSpiClient.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace {

// Reads and works other programs' controls through AT-SPI, on the separate accessibility bus whose
// address the session bus gives. The constructor connects once, and every request then goes
// through call(), either directly or by way of property(). A node is a service and an object path,
// so what applications() and children() return can be passed back to the other methods. The
// reading methods answer a failed call with an empty value, an empty list or false, so an empty
// answer may also mean that the call failed.
const QString RegistryService = QStringLiteral("org.a11y.atspi.Registry");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const char *const AccessibleInterface = "org.a11y.atspi.Accessible";

QDBusConnection accessibilityBus(QString *error)
{
    const QDBusReply<QString> address
        = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (!address.isValid()) {
        *error = address.error().message();
        return QDBusConnection(QString());
    }
    // Qt keeps connections by name for the whole process, and connecting again under a name in use
    // gives the existing connection. The destructor removes it by the same name.
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    if (!bus.isConnected())
        *error = bus.lastError().message();
    return bus;
}

} // namespace

// accessibilityBus() writes to m_error while the members are being initialised, so m_error has to
// be declared before m_bus.
AtSpiClient::AtSpiClient() : m_bus(accessibilityBus(&m_error)) { }

AtSpiClient::~AtSpiClient()
{
    // This drops Qt's own reference to the connection; it closes once the last copy, such as
    // m_bus, is gone too.
    QDBusConnection::disconnectFromBus(m_bus.name());
}

QDBusMessage AtSpiClient::call(const Node &node, const char *interface, const char *method,
                               const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        node.service, node.path, QLatin1String(interface), QLatin1String(method));
    message.setArguments(arguments);
    // Waits up to 5 seconds without running the event loop. A timeout comes back as a message of
    // type ErrorMessage, not as an exception.
    return m_bus.call(message, QDBus::Block, 5000);
}

QVariant AtSpiClient::property(const Node &node, const char *interface, const char *name) const
{
    const QDBusMessage reply = call(node, "org.freedesktop.DBus.Properties", "Get",
                                    { QLatin1String(interface), QLatin1String(name) });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QList<AtSpiClient::Node> AtSpiClient::applications() const
{
    // The registry's root object has the running applications as its children.
    return children({ RegistryService, RootPath });
}

QList<AtSpiClient::Node> AtSpiClient::children(const Node &node) const
{
    const QDBusMessage reply = call(node, AccessibleInterface, "GetChildren");
    QList<Node> nodes;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return nodes;
    // The reply is an array of (service, path) structures, read in exactly that order. The
    // argument is const so that the reading overloads of beginStructure() and the like are chosen,
    // not the writing ones. The service is read for each child, as it can differ from the
    // parent's: the registry's children are other programs.
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Node child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        nodes << child;
    }
    list.endArray();
    return nodes;
}

QList<AtSpiClient::Node> AtSpiClient::subtree(const Node &node) const
{
    // Depth first, with the node itself at the front; each node costs one blocking call.
    QList<Node> nodes { node };
    for (const Node &child : children(node))
        nodes << subtree(child);
    return nodes;
}

QString AtSpiClient::name(const Node &node) const
{
    return property(node, AccessibleInterface, "Name").toString();
}

QString AtSpiClient::description(const Node &node) const
{
    return property(node, AccessibleInterface, "Description").toString();
}

QString AtSpiClient::roleName(const Node &node) const
{
    const QDBusMessage reply = call(node, AccessibleInterface, "GetRoleName");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().toString();
}

bool AtSpiClient::hasState(const Node &node, State state) const
{
    const QDBusMessage reply = call(node, AccessibleInterface, "GetState");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // The states are a bit set in 32-bit words: state 40, for instance, is bit 8 of word 1. A
    // state beyond the words sent counts as not set.
    const auto words = qdbus_cast<QList<uint>>(reply.arguments().first());
    const int word = int(state) / 32;
    return word < words.size() && (words.at(word) >> (int(state) % 32)) & 1U;
}

QString AtSpiClient::text(const Node &node) const
{
    // An end offset of -1 means up to the end of the text.
    const QDBusMessage reply = call(node, "org.a11y.atspi.Text", "GetText", { 0, -1 });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().toString();
}

AtSpiClient::AttributeRun AtSpiClient::attributeRun(const Node &node, int offset) const
{
    // The false leaves out default attributes, so that only those set on the text itself are
    // returned.
    const QDBusMessage reply
        = call(node, "org.a11y.atspi.Text", "GetAttributeRun", { offset, false });
    AttributeRun run;
    // The reply holds the attributes, the start and the end of the run; with any other count the
    // run is returned as it was constructed.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 3)
        return run;
    const QDBusArgument map = reply.arguments().at(0).value<QDBusArgument>();
    map >> run.attributes;
    run.start = reply.arguments().at(1).toInt();
    run.end = reply.arguments().at(2).toInt();
    return run;
}

QVariant AtSpiClient::value(const Node &node, const char *name) const
{
    return property(node, "org.a11y.atspi.Value", name);
}

bool AtSpiClient::setValue(const Node &node, double value) const
{
    // "Set" takes a variant, so the double is wrapped; sent bare, it would not match the method's
    // signature.
    const QDBusMessage reply
        = call(node, "org.freedesktop.DBus.Properties", "Set",
               { QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                 QVariant::fromValue(QDBusVariant(value)) });
    // A reply shows that the call was accepted, not that the value was kept as given: a stake set
    // to 175 reads back as 150.
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool AtSpiClient::doAction(const Node &node, int index) const
{
    const QDBusMessage reply = call(node, "org.a11y.atspi.Action", "DoAction", { index });
    return !reply.arguments().isEmpty() && reply.arguments().first().toBool();
}

QRect AtSpiClient::extentsInWindow(const Node &node) const
{
    // Unsigned because D-Bus checks argument types, and the coordinate type is sent as a uint32.
    const uint windowCoordinates = 1;
    const QDBusMessage reply
        = call(node, "org.a11y.atspi.Component", "GetExtents", { windowCoordinates });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // The four numbers come as one structure, not as four arguments, and const again selects the
    // reading overloads.
    const QDBusArgument box = reply.arguments().first().value<QDBusArgument>();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}
