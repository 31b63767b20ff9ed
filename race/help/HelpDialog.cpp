// SPDX-License-Identifier: GPL-2.0-or-later
#include "HelpDialog.h"

#include "GameSetup.h"
#include "HelpPage.h"
#include "HelpPages.h"
#include "HelpWindows.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Between the race window's frame and the help's.
constexpr int Gap = 8;

bool takesKeys(const QWidget *control)
{
    if (control->focusPolicy() != Qt::NoFocus)
        return true;
    const QList<QWidget *> parts = control->findChildren<QWidget *>();
    return std::any_of(parts.begin(), parts.end(),
                       [](const QWidget *part) { return part->focusPolicy() != Qt::NoFocus; });
}

// The window's controls on the screen, what the player reads and uses, not the picture behind
// them all; and those of them that the player presses.
std::pair<QList<QRect>, QList<QRect>> controlsOf(const QWidget *window)
{
    QList<QRect> controls;
    QList<QRect> pressed;
    const int windowArea = window->width() * window->height();
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisible()
            || 2 * child->width() * child->height() > windowArea)
            continue;
        const QRect onScreen(window->mapToGlobal(child->pos()), child->size());
        controls << onScreen;
        if (takesKeys(child))
            pressed << onScreen;
    }
    return { controls, pressed };
}

int coveredBy(const QRect &help, const QList<QRect> &controls)
{
    return int(std::count_if(controls.begin(), controls.end(),
                             [&](const QRect &control) { return control.intersects(help); }));
}

} // namespace

HelpDialog::HelpDialog(QWidget *parent) : QDialog(parent), m_pages(HelpPages::take(parent))
{
    setObjectName(QStringLiteral("HelpDialog"));
    setFont(GameSetup::desktopFont());
    setWindowTitle(tr("Futam – súgó"));
    // Drawn alike whether active or not, so that becoming the active window, just after its
    // first frame, costs it no second one.
    QPalette colours = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = QPalette::ColorRole(role);
        colours.setBrush(QPalette::Inactive, colourRole,
                         colours.brush(QPalette::Active, colourRole));
    }
    setPalette(colours);

    auto *buttons = new QDialogButtonBox(this);
    // The game's own word, not the toolkit's, so that the help speaks one language.
    QPushButton *close = buttons->addButton(tr("Bezárás"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // F1 opened the help and closes it again; Ctrl+Q quits, wherever the focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &QDialog::reject);
    HelpWindows::addQuitKey(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    m_pages->show();
}

QPoint HelpDialog::placeBeside(const QRect &windowFrame, const QSize &helpFrame,
                               const QRect &screen, const QList<QRect> &controls,
                               const QList<QRect> &pressed)
{
    const int rightmost = screen.right() + 1 - helpFrame.width();
    const int lowest = screen.bottom() + 1 - helpFrame.height();
    const auto within
        = [](int value, int first, int last) { return std::max(first, std::min(value, last)); };
    const QPoint beside(within(windowFrame.right() + 1 + Gap, screen.left(), rightmost),
                        within(windowFrame.top(), screen.top(), lowest));

    // Every place where an edge of the help meets an edge of the screen, of the place beside the
    // window or of a control.
    QList<int> lefts { screen.left(), rightmost, beside.x() };
    QList<int> tops { screen.top(), lowest, beside.y() };
    for (const QRect &control : controls) {
        lefts << control.right() + 1 << control.left() - helpFrame.width();
        tops << control.bottom() + 1 << control.top() - helpFrame.height();
    }
    const auto hiddenArea = [](const QRect &help, const QList<QRect> &of) {
        qint64 area = 0;
        for (const QRect &control : of) {
            const QRect hidden = help.intersected(control);
            area += qint64(hidden.width()) * hidden.height();
        }
        return area;
    };
    const auto cost = [&](QPoint place) {
        const QRect help(place, helpFrame);
        return std::make_tuple(coveredBy(help, controls), coveredBy(help, pressed),
                               hiddenArea(help, pressed), hiddenArea(help, controls),
                               (place - beside).manhattanLength());
    };
    QPoint best = beside;
    auto bestCost = cost(beside);
    for (const int left : lefts) {
        for (const int top : tops) {
            const QPoint place(within(left, screen.left(), rightmost),
                               within(top, screen.top(), lowest));
            if (const auto placeCost = cost(place); placeCost < bestCost) {
                best = place;
                bestCost = placeCost;
            }
        }
    }
    return { std::max(best.x(), screen.left()), std::max(best.y(), screen.top()) };
}

void HelpDialog::showBeside(const QWidget *window)
{
    // Visible to Qt but not on the screen: another program unmapped or destroyed the window
    // (or the desktop minimised it). A new one is made, as the old one may be gone.
    if (isVisible() && !testAttribute(Qt::WA_Mapped)) {
        hide();
        destroy();
    }
    if (!isVisible()) {
        QSize size = sizeHint();
        QPoint place = pos();
        if (const QScreen *screen = window->screen()) {
            const QRect available = screen->availableGeometry();
            const QMargins frame = HelpWindows::frameMargins(window);
            size = HelpWindows::fit(size, available, frame);
            const auto [controls, pressed] = controlsOf(window);
            place = placeBeside(window->frameGeometry(), size.grownBy(frame), available, controls,
                                pressed);
        }
        resize(size);
        move(place);
        m_pages->page(m_pages->currentIndex())->setFocus();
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
