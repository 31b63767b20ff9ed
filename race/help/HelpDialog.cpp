// SPDX-License-Identifier: GPL-2.0-or-later
#include "HelpDialog.h"

#include "GameSetup.h"
#include "Version.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Narrow enough for the help to fit beside the race window on a screen 1024 pixels wide.
constexpr int TextWidth = 280;
// Between the race window's frame and the help's.
constexpr int Gap = 8;

QString rulesText()
{
    return HelpDialog::tr(
        "<p>1000 forinttal kezdesz. A fenti szám, az „1000”, az egyenleged; a nyilak melletti "
        "mezőben álló „0” a téted.</p>"
        "<ol>"
        "<li>Előbb a tétet állítsd be a tétmező melletti nyilakkal: 0-tól 1000-ig, 50-esével. "
        "Csak ezután választhatsz állatot.</li>"
        "<li>Válaszd a Polipot, a Csigát vagy a Jaguárt, és nyomd meg a Start gombot.</li>"
        "<li>Ha a te állatod jut elsőként túl a fehér célvonalán, a tétedet egyszer megnyered; "
        "különben elveszíted. Holtversenyben a felső pálya nyer.</li>"
        "<li>A New Game gomb visszahozza az állatokat a következő fogadáshoz.</li>"
        "</ol>"
        "<p>Az egyenleg nulla alá is mehet. Csak addig él, amíg az ablak nyitva van: minden "
        "indítás újra 1000-ről kezdődik.</p>");
}

QString keysText()
{
    return HelpDialog::tr(
        "<table cellspacing=\"4\">"
        "<tr><td><b>Tab</b>, <b>Shift+Tab</b></td>"
        "<td>a következő vagy az előző vezérlőre</td></tr>"
        "<tr><td><b>Fel</b>, <b>Le</b></td>"
        "<td>a tétmezőn vagy a nyilakon: a tét növelése vagy csökkentése</td></tr>"
        "<tr><td><b>Nyílbillentyűk</b></td>"
        "<td>az állatok között: a következő vagy az előző választása</td></tr>"
        "<tr><td><b>Szóköz</b>, <b>Enter</b></td>"
        "<td>a kijelölt gomb megnyomása</td></tr>"
        "<tr><td><b>Ctrl+N</b></td><td>New Game, amikor megnyomható</td></tr>"
        "<tr><td><b>Ctrl+Q</b></td><td>kilépés a játékból</td></tr>"
        "<tr><td><b>F1</b></td><td>ez a súgó</td></tr>"
        "<tr><td><b>Esc</b></td><td>a súgó bezárása</td></tr>"
        "</table>");
}

QString aboutText()
{
    return HelpDialog::tr(
               "<p><b>Futam %1</b><br>Fogadós játék egy polip, egy csiga és egy jaguár "
               "versenyére. A forint játékpénz.</p>"
               "<p>A Futam szabad szoftver: a GNU General Public License 2-es vagy (választásod "
               "szerint) bármely későbbi változata szerint terjesztheted és módosíthatod "
               "(GPL-2.0-or-later); a licenc szövege a COPYING fájlban olvasható.</p>"
               "<p>Betűk: a Tahoma helyett a Wine Tahoma (LGPL-2.1-or-later), a Harrington "
               "helyett a Mekanus ADF Std (GPL-2.0-or-later, betűkivétellel), mindkettő az "
               "ablak méreteihez igazítva.</p>"
               "<p>Képek: a lelátót és a három állatot a játékhoz rajzoltuk; a játék saját "
               "generátora, a tools/make-pictures készítette őket az assets/ mappa forrásaiból: "
               "az állatokat SVG-rajzokból, a lelátót egy kis térbeli jelenetből, régi fényképpé "
               "öregítve. A színes képekben a Debian icc-profiles-free csomagjának szabad "
               "sRGB-profilja van (zlib-licenc).</p>")
        .arg(QStringLiteral(FUTAM_VERSION));
}

} // namespace

HelpDialog::HelpDialog(QWidget *parent) : QDialog(parent), m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("HelpDialog"));
    setFont(GameSetup::desktopFont());
    setWindowTitle(tr("Futam – súgó"));
    m_pages->addTab(page(rulesText()), tr("Szabályok"));
    m_pages->addTab(page(keysText()), tr("Billentyűk"));
    m_pages->addTab(page(aboutText()), tr("Névjegy"));

    auto *buttons = new QDialogButtonBox(this);
    // The game's own word, not the toolkit's, so that the help speaks one language.
    QPushButton *close = buttons->addButton(tr("Bezárás"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

QLabel *HelpDialog::page(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedWidth(TextWidth);
    label->setMargin(Gap);
    return label;
}

QPoint HelpDialog::placeBeside(const QRect &windowFrame, const QSize &helpFrame,
                               const QRect &screen)
{
    const int left
        = std::min(windowFrame.right() + 1 + Gap, screen.right() + 1 - helpFrame.width());
    const int top = std::min(windowFrame.top(), screen.bottom() + 1 - helpFrame.height());
    return { std::max(left, screen.left()), std::max(top, screen.top()) };
}

void HelpDialog::showBeside(const QWidget *window)
{
    if (!isVisible()) {
        adjustSize();
        if (const QScreen *screen = window->screen()) {
            move(placeBeside(window->frameGeometry(), frameGeometry().size(),
                             screen->availableGeometry()));
        }
    }
    show();
    raise();
    activateWindow();
}

void HelpDialog::done(int result)
{
    QDialog::done(result);
    if (QWidget *window = parentWidget())
        window->activateWindow();
}
