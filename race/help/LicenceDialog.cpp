// SPDX-License-Identifier: GPL-2.0-or-later
#include "LicenceDialog.h"

#include "GameSetup.h"
#include "HelpWindows.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The texts are laid out for lines of this many characters.
constexpr int LineLength = 80;
// A lower bound for the height, in lines of the text's own font; a small screen can still cut it.
constexpr int Lines = 40;

// The widget has no parent yet; adding it to the tabs gives it one. If the file cannot be opened,
// the page stays empty and no error is raised.
QTextEdit *licenceText(const QString &name, const QString &file)
{
    auto *text = new QTextEdit;
    text->setReadOnly(true);
    text->setAccessibleName(name);
    QFile licence(file);
    if (licence.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(licence.readAll()));
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // This has to follow setReadOnly(), which sets interaction flags of its own. Selection by
    // keyboard lets a player move through the text without a mouse.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setTabChangesFocus(true);
    text->setFocusPolicy(Qt::StrongFocus);
    return text;
}

} // namespace

LicenceDialog::LicenceDialog(QWidget *parent) : QDialog(parent), m_texts(new QTabWidget(this))
{
    setObjectName(QStringLiteral("LicenceDialog"));
    // Every property of this font counts as set, so the application's font, the race window's,
    // fills in none of them.
    setFont(GameSetup::desktopFont());
    setWindowTitle(tr("Futam – licencek"));
    m_texts->addTab(licenceText(QStringLiteral("GNU GPL 2"), QStringLiteral(":/licences/GPL-2")),
                    QStringLiteral("GNU GPL 2"));
    m_texts->addTab(
        licenceText(QStringLiteral("GNU LGPL 2.1"), QStringLiteral(":/licences/LGPL-2.1")),
        QStringLiteral("GNU LGPL 2.1"));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(tr("Bezárás"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    HelpWindows::addQuitKey(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_texts);
    layout->addWidget(buttons);
}

void LicenceDialog::showOver(const QWidget *window)
{
    // Size and place are worked out only while the dialog is hidden; one already open stays where
    // the player put it and is just raised.
    if (!isVisible()) {
        const QFontMetrics metrics(m_texts->widget(0)->font());
        QSize size
            = sizeHint().expandedTo(QSize(metrics.horizontalAdvance(QLatin1Char('x')) * LineLength,
                                          metrics.lineSpacing() * Lines));
        QPoint place = window->frameGeometry().topLeft();
        if (const QScreen *screen = window->screen()) {
            const QRect available = screen->availableGeometry();
            // This dialog may not have been framed yet, so the asking window's frame stands in for
            // its own.
            const QMargins frame = HelpWindows::frameMargins(window);
            size = HelpWindows::fit(size, available, frame);
            const QSize framed = size.grownBy(frame);
            // right() is the last pixel inside the area, hence the + 1: on a screen from 0 to
            // 1919, a framed width of 700 allows x up to 1220. fit() has kept the framed size
            // within the area, so the upper bound is not below the lower one, as std::clamp
            // requires.
            place.setX(
                std::clamp(place.x(), available.left(), available.right() + 1 - framed.width()));
            place.setY(
                std::clamp(place.y(), available.top(), available.bottom() + 1 - framed.height()));
        }
        resize(size);
        move(place);
    }
    show();
    raise();
    activateWindow();
}
