// SPDX-License-Identifier: GPL-2.0-or-later
// The window's fixed desktop colours are the ones Qt gives a Linux desktop with no theme, so that
// fixing them, for Windows and themed desktops, changes no pixel of the window on Linux.
#include "ClassicPalette.h"

#include <QApplication>
#include <QTest>

class TestClassicPalette : public QObject
{
    Q_OBJECT

private slots:
    void isQtsOwnUnthemedPalette_data();
    void isQtsOwnUnthemedPalette();
};

void TestClassicPalette::isQtsOwnUnthemedPalette_data()
{
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("role");

    const QList<std::pair<QPalette::ColorGroup, const char *>> groups {
        { QPalette::Active, "active" },
        { QPalette::Disabled, "disabled" },
        { QPalette::Inactive, "inactive" },
    };
    // Every role Qt 6.4 has; later ones (the accent colour) the window does not use.
    for (const auto &[group, groupName] : groups) {
        for (int role = 0; role <= QPalette::PlaceholderText; ++role) {
            QTest::addRow("%s %d", groupName, role)
                << group << static_cast<QPalette::ColorRole>(role);
        }
    }
}

void TestClassicPalette::isQtsOwnUnthemedPalette()
{
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, role);

    // Nothing in this test sets the application's palette: it is still Qt's own.
    QCOMPARE(ClassicPalette::palette().color(group, role).name(QColor::HexArgb),
             QGuiApplication::palette().color(group, role).name(QColor::HexArgb));
}

QTEST_MAIN(TestClassicPalette)
#include "tst_classicpalette.moc"
