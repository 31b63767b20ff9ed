// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleRaceWindow.h"

#include <QTest>

// Finds the game's window on the accessibility bus, copies its tree of controls into a flat list,
// and plays a game through that list. find() has to succeed first: control() searches only the
// m_tree it filled, and isOnTheBus() compares with the m_window it kept. Nodes are looked up once,
// while states, texts and values are asked from the bus anew at each check. betAndRace() ends with
// a finished race, from which startNewGame() carries on.
bool AccessibleRaceWindow::find()
{
    m_window = {};
    m_tree.clear();
    for (const Node &application : m_atspi.applications()) {
        for (const Node &child : m_atspi.children(application)) {
            // Once a window is held the name is no longer asked for, so the first match is kept.
            if (!m_window.isValid() && m_atspi.name(child) == QStringLiteral("Form1"))
                m_window = child;
        }
    }
    if (!m_window.isValid())
        return false;
    // A lambda cannot name itself, so it is handed itself as "self". Each entry is added before
    // its own children, parents first.
    const auto walk = [this](const auto &self, const Node &node, const QString &name) -> void {
        for (const Node &child : m_atspi.children(node)) {
            const QString childName = m_atspi.name(child);
            m_tree.append({ child, childName, name });
            self(self, child, childName);
        }
    };
    walk(walk, m_window, m_atspi.name(m_window));
    return true;
}

AccessibleRaceWindow::Node AccessibleRaceWindow::control(const QString &parent,
                                                         const QString &name) const
{
    // Two entries with the same name and parent give the first in tree order.
    for (const Entry &entry : m_tree) {
        if (entry.parent == parent && entry.name == name)
            return entry.node;
    }
    return {};
}

bool AccessibleRaceWindow::isOnTheBus() const
{
    // Only the service is compared, so this tells whether the application is still listed, not
    // whether its window is.
    for (const Node &application : m_atspi.applications()) {
        if (application.service == m_window.service)
            return true;
    }
    return false;
}

void AccessibleRaceWindow::betAndRace(QString *result) const
{
    const AtSpiClient &atspi = m_atspi;
    const Node balance = control("Form1", "Egyenleg");
    const Node stakeEdit = control("Form1", "Tét");
    const Node stake = control("Form1", "Tét állítása");
    const Node choices = control("Form1", "Választott állat");
    const Node csiga = control("Választott állat", "Csiga");
    const Node start = control("Form1", "Start");
    const Node newGame = control("Form1", "New Game");

    QVERIFY(atspi.doAction(control("Tét állítása", "Tét növelése"), 0));
    QTRY_COMPARE(atspi.text(balance), QStringLiteral("950"));
    QCOMPARE(atspi.text(stakeEdit), QStringLiteral("50"));
    QCOMPARE(atspi.value(stake, "CurrentValue").toDouble(), 50.0);
    QVERIFY(atspi.hasState(choices, AtSpiClient::Sensitive));
    QVERIFY(atspi.hasState(csiga, AtSpiClient::Sensitive));

    // A value between steps goes as far as whole steps go.
    QVERIFY(atspi.setValue(stake, 175));
    // 175 is three and a half steps of 50, so three count: the stake is 150 and the balance 1000 -
    // 150 = 850.
    QTRY_COMPARE(atspi.value(stake, "CurrentValue").toDouble(), 150.0);
    QCOMPARE(atspi.text(stakeEdit), QStringLiteral("150"));
    QCOMPARE(atspi.text(balance), QStringLiteral("850"));

    QVERIFY(!atspi.hasState(start, AtSpiClient::Sensitive));
    QVERIFY(atspi.doAction(csiga, 0));
    QTRY_VERIFY(atspi.hasState(csiga, AtSpiClient::Checked));
    QTRY_VERIFY(atspi.hasState(start, AtSpiClient::Sensitive));

    QVERIFY(atspi.doAction(start, 0));
    QTRY_VERIFY(!atspi.hasState(start, AtSpiClient::Sensitive));
    QVERIFY(!atspi.hasState(stake, AtSpiClient::Sensitive));
    QTRY_VERIFY_WITH_TIMEOUT(atspi.hasState(newGame, AtSpiClient::Sensitive), 15000);
    *result = atspi.text(control("Form1", "Eredmény"));
    QVERIFY2(*result == QStringLiteral("Nyertél") || *result == QStringLiteral("Vesztettél"),
             qPrintable(*result));
    // The stake left the balance when it was set, so a loss stays at 850 and a win adds twice the
    // stake: 850 + 300 = 1150.
    const QString left = *result == QStringLiteral("Nyertél") ? "1150" : "850";
    QCOMPARE(atspi.text(balance), left + QStringLiteral(" Forintod maradt"));
}

void AccessibleRaceWindow::startNewGame() const
{
    const AtSpiClient &atspi = m_atspi;
    const Node stake = control("Form1", "Tét állítása");
    const Node csiga = control("Választott állat", "Csiga");
    QVERIFY(atspi.doAction(control("Form1", "New Game"), 0));
    QTRY_VERIFY(!atspi.hasState(csiga, AtSpiClient::Checked));
    QCOMPARE(atspi.value(stake, "CurrentValue").toDouble(), 0.0);
    QVERIFY(atspi.hasState(stake, AtSpiClient::Sensitive));
}
