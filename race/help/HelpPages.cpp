// SPDX-License-Identifier: GPL-2.0-or-later
#include "HelpPages.h"

#include "GameSetup.h"
#include "HelpPage.h"
#include "LicenceDialog.h"
#include "Version.h"

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the help's three tabs, for rules, keys and about, and lets them be made before the help
// is first asked for. buildAhead() leaves a hidden set among the given window's children and draws
// each tab once; take() detaches that set and hands it over, or makes a new one if none is
// waiting. The object name marks pages that still wait, so both methods must agree on it. The
// third tab nests its text one level deeper than the others, which page() evens out.
QString rulesText()
{
    return HelpPages::tr(
        "<p>1000 forint játékpénzzel kezdesz. Az ablak tetején álló szám az egyenleged. Alatta, "
        "a nyilak melletti mezőben a téted áll, kezdetben 0.</p>"
        "<ol>"
        "<li>A nyilakkal állítsd be a tétet: nullától ezerig, ötvenesével. Közben a felső szám "
        "azt mutatja, mennyi maradna, ha vesztenél. Amíg a tétet egyszer sem változtattad meg, "
        "állatot sem választhatsz; a New Game után viszont rögtön választhatsz.</li>"
        "<li>Válassz állatot: Polip, Csiga vagy Jaguár, aztán nyomd meg a Start gombot. Verseny "
        "közben sem a tét, sem az állat nem változtatható.</li>"
        "<li>Az az állat nyer, amelyik elsőként jut túl a fehér célvonalán; holtversenyben a "
        "felsőbb pályán futó. Ha a tiéd nyert, zölden megjelenik a „Nyertél” felirat, és a tét "
        "összegét megnyered; ha nem, pirosan a „Vesztettél”, és a tétet elveszíted. Ezután a "
        "felső szám az új egyenleged, mögötte a „Forintod maradt” felirattal.</li>"
        "<li>A New Game gomb visszaállítja az állatokat a rajthoz, a tétet pedig nullára, és "
        "jöhet a következő fogadás. Az előző eredmény a következő verseny végéig látható "
        "marad.</li>"
        "</ol>"
        "<p>Nulla forintra is lehet fogadni: az ilyen verseny is „Nyertél” vagy „Vesztettél” "
        "felirattal ér véget, de az egyenleged nem változik. Az egyenleg mínuszba is mehet. A "
        "játék csak addig tartja számon, amíg az ablak nyitva van: minden új indításkor 1000 "
        "forinttal kezdesz. Az ablak címsorában álló „Form1” csak az ablak neve.</p>");
}

// F1, Esc and Ctrl+Q are set up for the help by HelpDialog, and Ctrl+Tab comes with QTabWidget;
// this table is plain text, so a key changed elsewhere has to be changed here too.
QString keysText()
{
    return HelpPages::tr(
        "<table cellspacing=\"4\">"
        "<tr><td><b>Tab</b>, <b>Shift+Tab</b></td>"
        "<td>a következő, illetve az előző vezérlőre lép</td></tr>"
        "<tr><td><b>Fel</b>, <b>Le</b></td>"
        "<td>a tétmezőn vagy a nyilakon: növeli, illetve csökkenti a tétet</td></tr>"
        "<tr><td><b>Nyílbillentyűk</b></td>"
        "<td>az állatok között: a következőt, illetve az előzőt választja</td></tr>"
        "<tr><td><b>Szóköz</b>, <b>Enter</b></td>"
        "<td>megnyomja a kijelölt gombot</td></tr>"
        "<tr><td><b>Ctrl+N</b></td><td>New Game, amikor a gomb elérhető</td></tr>"
        "<tr><td><b>Ctrl+Q</b></td><td>kilépés a játékból, a súgóból is</td></tr>"
        "<tr><td><b>F1</b></td><td>megnyitja a súgót; a súgóban bezárja</td></tr>"
        "<tr><td><b>Esc</b></td><td>bezárja a súgót</td></tr>"
        "<tr><td><b>Ctrl+Tab</b></td><td>a súgó következő lapja</td></tr>"
        "</table>");
}

QString aboutText()
{
    return HelpPages::tr(
               "<p><b>Futam %1</b><br>Állatverseny, amelyre játékpénzben fogadhatsz: egy polip, "
               "egy csiga és egy jaguár versenyez egymással.</p>"
               "<p>© 2026 %2</p>"
               "<p>A Futam szabad szoftver: a GNU General Public License 2. vagy (tetszésed "
               "szerint) bármely későbbi változatának feltételei szerint terjesztheted és "
               "módosíthatod. A programhoz semmilyen garancia nem jár. A licencek teljes "
               "szövegét az alábbi gomb mutatja meg.</p>"
               "<p>Betűtípusok: a Tahoma helyett a Wine projekt Tahoma betűtípusa áll (GNU LGPL "
               "2.1 vagy újabb), a Harrington helyett Hirwen Harendal Mekanus ADF Std "
               "betűtípusa, az Arkandis Digital Foundry kiadásában (GNU GPL 2 vagy újabb, a "
               "betűtípusokra vonatkozó kivétellel). Mindkettőt a játék ablakának méreteihez "
               "igazítottuk.</p>"
               "<p>Képek: a lelátót és a három állatot a Futam fejlesztői rajzolták a játékhoz. "
               "A színes képekben Kai\u2011Uwe Behrmann és társai szabad sRGB színprofilja van "
               "(zlib licenc).</p>")
        .arg(QStringLiteral(FUTAM_VERSION), QStringLiteral(FUTAM_COPYRIGHT_HOLDER));
}

// Pages prepared ahead are known by this name among the window's children.
constexpr char PreparedName[] = "preparedHelpPages";

} // namespace

// The pages, the plain widget and the button are created without a parent; addTab() and the layout
// take ownership of them. The text functions run here, so the texts are translated once, at
// construction.
HelpPages::HelpPages(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("helpPages"));
    // The desktop's font from the start, so that the pages are measured as they will be shown.
    setFont(GameSetup::desktopFont());
    addTab(new HelpPage(tr("Szabályok"), rulesText()), tr("Szabályok"));
    addTab(new HelpPage(tr("Billentyűk"), keysText()), tr("Billentyűk"));

    auto *about = new QWidget;
    auto *aboutLayout = new QVBoxLayout(about);
    // Without margins the text fills this tab to its edges, as it does in the other two, where the
    // page itself is the tab.
    aboutLayout->setContentsMargins({});
    aboutLayout->addWidget(new HelpPage(tr("Névjegy"), aboutText()));
    auto *licences = new QPushButton(tr("A licencek szövege"));
    licences->setObjectName(QStringLiteral("licencesButton"));
    connect(licences, &QPushButton::clicked, this, &HelpPages::showLicences);
    // The alignment keeps the button at its own width instead of stretching it across the page.
    aboutLayout->addWidget(licences, 0, Qt::AlignLeft);
    addTab(about, tr("Névjegy"));
}

// The search for existing pages goes through all descendants, so it also finds a set that has
// moved into a help dialog under this window. A second call therefore builds nothing.
void HelpPages::buildAhead(QWidget *window)
{
    // Prepared already, or shown already by an F1 that came first. With a screen reader
    // listening, pages made ahead would tell it of a tab chosen in a window it cannot see (Orca 48
    // says "Szabályok page tab" as the game starts): the help is then made when F1 asks for it.
    if (window->findChild<HelpPages *>() || QAccessible::isActive())
        return;
    auto *pages = new HelpPages(window);
    // Replaces the name given by the constructor; take() looks for this one.
    pages->setObjectName(QLatin1String(PreparedName));
    // A window of its own while it waits, so that it is none of the race window's controls.
    pages->setWindowFlag(Qt::Window);
    pages->ensurePolished();
    // Asks the pages for their size hints, which HelpPage keeps until its font changes, so the
    // measuring on a cloned document is already done when the help opens.
    pages->adjustSize();
    // Drawing each page once lays out its text and draws its letters ahead.
    QImage scratch(pages->size(), QImage::Format_ARGB32_Premultiplied);
    for (int index = 0; index < pages->count(); ++index) {
        // A tab widget draws only its current page, so each has to be chosen before render().
        pages->setCurrentIndex(index);
        pages->render(&scratch);
    }
    // The loop ends on the last tab, while the help should open on the first.
    pages->setCurrentIndex(0);
}

// Returns pages without a parent: the caller owns them until it puts them in a layout, as
// HelpDialog does. A null window simply gets a new set.
HelpPages *HelpPages::take(QWidget *window)
{
    HelpPages *pages = window
        ? window->findChild<HelpPages *>(QLatin1String(PreparedName), Qt::FindDirectChildrenOnly)
        : nullptr;
    if (!pages)
        return new HelpPages;
    // With its usual name back, the set no longer counts as waiting, so a later take() cannot pull
    // it out of its dialog.
    pages->setObjectName(QStringLiteral("helpPages"));
    // Besides releasing the set from the window, this overload of setParent() clears the window
    // flag set in buildAhead(), so that a layout can embed it.
    pages->setParent(nullptr);
    return pages;
}

// The first two tabs are pages themselves; the third is a plain widget, so its page is looked for
// among its children. The index must be that of an existing tab, since widget() returns null for
// others.
HelpPage *HelpPages::page(int index) const
{
    QWidget *tab = widget(index);
    auto *page = qobject_cast<HelpPage *>(tab);
    return page ? page : tab->findChild<HelpPage *>();
}

void HelpPages::showLicences()
{
    // window() is asked at each click because the pages change parents after they are built. The
    // dialog is made at the first click as a child of that window, and found there and reused at
    // later ones.
    auto *licences = window()->findChild<LicenceDialog *>();
    if (!licences)
        licences = new LicenceDialog(window());
    licences->showOver(window());
}
