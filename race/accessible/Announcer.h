// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Tells screen readers of what the game does that the player's focus does not show: the result
// and the balance when a race ends, the stake and the balance while the stake is set, the racer
// chosen, and New Game. Screen readers present a notification as it appears, wherever the focus
// is, after what they are saying; nothing of it is drawn. Each announcement is made of parts, each
// in its language.
class Announcer : public QObject
{
    Q_OBJECT

public:
    struct Part
    {
        QString text;
        QString language;
    };

    explicit Announcer(QObject *parent = nullptr);

    void announce(const QList<Part> &parts);
    // The last announcement, its parts joined by spaces.
    QString text() const;
    const QList<Part> &parts() const { return m_parts; }

signals:
    // After screen readers were told.
    void announced(const QString &text);

private:
    QList<Part> m_parts;
};
