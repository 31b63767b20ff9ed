// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFrame>

#include <optional>

// A strip with a one-pixel raised bevel and its caption centred, drawn in the
// window's text colour.
class BevelPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit BevelPanel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool captionShows() const;
    QRect captionArea() const;

    QString m_caption;
    mutable std::optional<QRect> m_captionArea;
};
