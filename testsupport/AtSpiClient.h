// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVariant>

// A screen reader's view of the desktop: talks AT-SPI over the accessibility
// bus of the session (started by its launcher on first use), as assistive
// technology does.
class AtSpiClient
{
public:
    // One accessible object of one application.
    struct Node
    {
        QString service;
        QString path;
        bool isValid() const { return !service.isEmpty(); }
    };

    // Bits of an object's state set, numbered as AT-SPI numbers them.
    enum State {
        Checked = 4,
        Editable = 7,
        Enabled = 8,
        Focusable = 11,
        Focused = 12,
        Sensitive = 24,
        Showing = 25,
        Visible = 30,
    };

    AtSpiClient();
    ~AtSpiClient();

    bool isConnected() const { return m_bus.isConnected(); }
    QString error() const { return m_error; }

    // The applications the registry knows.
    QList<Node> applications() const;
    QList<Node> children(const Node &node) const;
    // The node and every node below it, parents before children.
    QList<Node> subtree(const Node &node) const;

    QString name(const Node &node) const;
    QString description(const Node &node) const;
    QString roleName(const Node &node) const;
    bool hasState(const Node &node, State state) const;
    // All of the object's text, or nothing when it has no Text interface.
    QString text(const Node &node) const;
    // The run of text attributes that holds the character at offset, from its first character
    // to the one after its last; an empty run when the object has no Text interface.
    struct AttributeRun
    {
        QMap<QString, QString> attributes;
        int start = 0;
        int end = 0;
    };
    AttributeRun attributeRun(const Node &node, int offset) const;
    // A property of the Value interface: CurrentValue, MinimumValue, ...
    QVariant value(const Node &node, const char *property) const;
    bool setValue(const Node &node, double value) const;
    // Where the object is, in its window's coordinates; an empty rectangle
    // when it has no Component interface.
    QRect extentsInWindow(const Node &node) const;
    bool doAction(const Node &node, int index) const;

private:
    QDBusMessage call(const Node &node, const char *interface, const char *method,
                      const QVariantList &arguments = {}) const;
    QVariant property(const Node &node, const char *interface, const char *name) const;

    QDBusConnection m_bus;
    QString m_error;
};
