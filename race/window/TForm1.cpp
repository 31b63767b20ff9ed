// SPDX-License-Identifier: GPL-2.0-or-later
#include "TForm1.h"

#include "Announcer.h"
#include "CrispBevelStyle.h"
#include "EmbeddedFonts.h"
#include "GameSetup.h"
#include "HelpDialog.h"
#include "Languages.h"
#include "PictureBox.h"
#include "RandomSource.h"
#include "StartupTrace.h"
#include "ui_raceUnit1.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>

#include <chrono>
#include <cstdint>

namespace {

constexpr QRgb clGreen = qRgb(0, 128, 0);
constexpr QRgb clRed = qRgb(255, 0, 0);

constexpr char FontPixelSize[] = "fontPixelSize";

// Designer keeps font sizes in points only; the window is drawn in pixels, so
// the description carries them as the dynamic property fontPixelSize. Its
// typefaces are drawn with the game's own faces.
void applyDescribedFont(QWidget *widget)
{
    QFont font = EmbeddedFonts::withBuiltInFaces(widget->font());
    const QVariant pixelSize = widget->property(FontPixelSize);
    if (pixelSize.isValid())
        font.setPixelSize(pixelSize.toInt());
    if (font != widget->font())
        widget->setFont(font);
}

void applyDescribedFonts(QWidget *form)
{
    for (QWidget *widget : form->findChildren<QWidget *>())
        applyDescribedFont(widget);
}

// The clock to the nanosecond, folded into the seed: seeded by the second, two
// games started together would run the same races.
unsigned int clockSeed()
{
    const auto ticks
        = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    constexpr unsigned HalfWidth = 32;
    return static_cast<unsigned int>(ticks ^ (ticks >> HalfWidth));
}

// Each change sends screen readers an event, so a description that stays is not set again.
void describe(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

QString stakeAndBalance(int stake, const QString &balance)
{
    return TForm1::tr("A tét %1, az egyenleg %2.").arg(QString::number(stake), balance);
}

} // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random, QWidget *parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::TForm1>()),
      m_random(std::move(random)),
      m_announcer(new Announcer(this))
{
    StartupTrace::mark("window construction");
    m_ui->setupUi(this);
    StartupTrace::mark("description applied");
    applyDescribedFonts(this);
    StartupTrace::mark("described fonts applied");
    for (PictureBox *box : findChildren<PictureBox *>())
        box->setColourOutput(GameSetup::colourOutput());
    // Designer keeps only the size of a window; it opens at the screen's top-left.
    move(0, 0);
    m_lanes = { { { m_ui->Image2, m_ui->Shape1, m_ui->RadioButton1,
                    QT_TRANSLATE_NOOP("TForm1", "Polipra fogadsz.") },
                  { m_ui->Image3, m_ui->Shape2, m_ui->RadioButton2,
                    QT_TRANSLATE_NOOP("TForm1", "Csigára fogadsz.") },
                  { m_ui->Image4, m_ui->Shape3, m_ui->RadioButton3,
                    QT_TRANSLATE_NOOP("TForm1", "Jaguárra fogadsz.") } } };

    // A choice's colour fills its background only; buttons paint their background from the
    // Button role, which the style also uses for a disabled radio circle.
    for (const Lane &lane : m_lanes)
        lane.choice->setBackgroundRole(QPalette::Window);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(TimerInterval);
    Timer1.setTimerType(Qt::PreciseTimer);

    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(m_ui->UpDown1, &UpDownArrows::clicked, this, &TForm1::UpDown1Click);
    // A choice counts when it becomes checked, whether by a click, a key or a screen
    // reader's toggle, which checks it without a click.
    for (const Lane &lane : m_lanes) {
        connect(lane.choice, &QRadioButton::toggled, this, [this, &lane](bool checked) {
            if (!checked)
                return;
            RadioButton1Click();
            announceChoice(lane);
        });
    }
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);

    // The keys a player of the classic desktop expects besides those the controls take. A click
    // on a disabled New Game does nothing, and the window closes as its close button closes it.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this), &QShortcut::activated,
            m_ui->BitBtn2, &QAbstractButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &TForm1::showHelp);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    }
    setProperty(CrispBevelStyle::KeyboardCues, true);

    m_random->seed(clockSeed());
    Balance = StartingBalance;
    m_ui->GroupBox1->setEnabled(false);
    describeLocks();
}

TForm1::~TForm1() = default;

// The window's own font size in pixels and its face are applied as soon as the description sets
// the size, before any control is made: a control made at the size in points would lay out its
// text at a font never shown.
bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == FontPixelSize)
        applyDescribedFont(this);
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(watched, *static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// A key pressed on one of the controls: true when the window has dealt with it.
bool TForm1::handleKey(QObject *control, const QKeyEvent &key)
{
    showFocusCues();
    // Ctrl, Shift or Alt with a key that plays belongs to the desktop and the screen reader: the
    // arrows, the choices and the buttons would otherwise take it as the plain key. The stake box
    // keeps them for its text, as any text box does.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return control != m_ui->Edit1 && isPlayKey(key.key());
    const bool up = key.key() == Qt::Key_Up || key.key() == Qt::Key_Left;
    const bool down = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right;
    // The stake box steps the stake as its arrows do, and not while they are closed.
    if (control == m_ui->Edit1 && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
        if (m_ui->UpDown1->isEnabled())
            m_ui->UpDown1->step(up ? +1 : -1);
        return true;
    }
    if (control == m_ui->BitBtn1 || control == m_ui->BitBtn2) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        static_cast<QPushButton *>(control)->click();
        return true;
    }
    for (int lane = 0; lane < int(m_lanes.size()); ++lane) {
        if (control == m_lanes[lane].choice && (up || down)) {
            chooseNeighbour(lane, up ? -1 : +1);
            return true;
        }
    }
    return false;
}

// As on the classic desktop, Tab and Shift+Tab enter the group of choices at its checked one, or at
// the first when none is checked, and leave it from any of them; Qt would enter it wherever the
// focus was last.
bool TForm1::focusNextPrevChild(bool next)
{
    const bool inGroup = m_ui->GroupBox1->isAncestorOf(focusWidget());
    const Lane *entry = &m_lanes.front();
    for (const Lane &lane : m_lanes) {
        if (lane.choice->isChecked())
            entry = &lane;
    }
    for (const Lane &lane : m_lanes) {
        const bool tabStop = !inGroup && &lane == entry;
        lane.choice->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    return QWidget::focusNextPrevChild(next);
}

bool TForm1::isPlayKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// As on the classic desktop, an arrow key in the group of choices goes round the group and
// chooses the one it reaches.
void TForm1::chooseNeighbour(int lane, int direction)
{
    const int count = int(m_lanes.size());
    QRadioButton *next = m_lanes[(lane + direction + count) % count].choice;
    next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
}

// The controls show their focus from the first key on, as the classic desktop shows focus only
// to a player who uses the keyboard; until then the window is as it always was, clicks included.
void TForm1::showFocusCues()
{
    if (!property(CrispBevelStyle::KeyboardUsed).toBool()) {
        setProperty(CrispBevelStyle::KeyboardUsed, true);
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focused = focusWidget())
            focused->update();
    }
    m_ui->Edit1->setFocusCueShown(true);
    m_ui->UpDown1->setFocusCueShown(true);
}

void TForm1::showHelp()
{
    if (!m_help)
        m_help = new HelpDialog(this);
    m_help->showBeside(this);
}

void TForm1::UpDown1Click()
{
    const int stake = m_ui->UpDown1->position();
    m_ui->Edit1->setText(QString::number(stake));
    m_ui->Label1->setText(QString::number(Balance - stake));
    m_ui->GroupBox1->setEnabled(true);
    // Said wherever the focus is: the stake box does not speak its new text.
    m_announcer->announce(
        { { stakeAndBalance(stake, m_ui->Label1->text()), Languages::accessibleTexts() } });
    describeLocks();
}

void TForm1::RadioButton1Click()
{
    m_ui->BitBtn1->setEnabled(true);
    describeLocks();
}

void TForm1::BitBtn1Click()
{
    Timer1.start();
    m_ui->BitBtn1->setEnabled(false);
    m_ui->GroupBox1->setEnabled(false);
    m_ui->UpDown1->setEnabled(false);
    describeLocks();
}

void TForm1::BitBtn2Click()
{
    for (const Lane &lane : m_lanes)
        lane.racer->move(0, lane.racer->y());
    // The three are exclusive: unchecking one at a time needs exclusivity off.
    for (const Lane &lane : m_lanes)
        lane.choice->setAutoExclusive(false);
    for (const Lane &lane : m_lanes) {
        lane.choice->setChecked(false);
        lane.choice->setAutoExclusive(true);
    }
    // A focused button that is disabled hands the focus on to the stake display, which would be
    // read out still showing the stake of the race before. The window holds it until the stake
    // arrows, where the next bet starts, are open again and say the stake is 0.
    const bool focused = m_ui->BitBtn2->hasFocus();
    if (focused)
        setFocus(Qt::OtherFocusReason);
    m_ui->BitBtn2->setEnabled(false);
    m_ui->GroupBox1->setEnabled(true);
    m_ui->UpDown1->setEnabled(true);
    m_ui->UpDown1->setPosition(0);
    m_ui->Edit1->setText(QStringLiteral("0"));
    if (focused)
        m_ui->UpDown1->setFocus(Qt::OtherFocusReason);
    // Nothing else tells a screen reader that the racers went back: the window only draws it.
    m_announcer->announce(
        { { tr("Új játék. Az állatok újra a rajtnál állnak."), Languages::accessibleTexts() },
          { stakeAndBalance(m_ui->UpDown1->position(), QString::number(Balance)),
            Languages::accessibleTexts() } });
    describeLocks();
}

void TForm1::Timer1Timer()
{
    for (const Lane &lane : m_lanes)
        lane.racer->move(lane.racer->x() + m_random->next() % StepCount, lane.racer->y());

    WinLane = 0;
    const Lane *first = nullptr;
    for (int number = 1; number <= int(m_lanes.size()); ++number) {
        const Lane &lane = m_lanes[number - 1];
        if (lane.racer->x() <= lane.finishLine->x())
            continue;
        first = &lane;
        if (lane.choice->isChecked())
            WinLane = number;
        Timer1.stop();
        m_ui->BitBtn2->setEnabled(true);
        // The tie rule: of the racers past their lines on one tick, only the upper lane's counts.
        break;
    }

    const int stake = m_ui->UpDown1->position();
    if (WinLane > 0)
        settle(QStringLiteral("Nyertél"), clGreen, stake, first);
    else if (!Timer1.isActive())
        settle(QStringLiteral("Vesztettél"), clRed, -stake, first);
    if (!Timer1.isActive())
        describeLocks();
}

// The window shows who won by where the racers stand; a screen reader is told it in words.
// A tick that comes while the timer is off settles the race with no racer past its line: no one
// won.
void TForm1::settle(const QString &result, QColor colour, std::int32_t change, const Lane *winner)
{
    m_ui->Label2->setFontColour(colour);
    m_ui->Label2->setText(result);
    m_ui->Label1->setFontColour(colour);
    Balance += change;
    m_ui->Label1->setText(QString::number(Balance) + QStringLiteral(" Forintod maradt"));

    m_ui->Label2->setAccessibleDescription(
        winner ? tr("%1 nyert.").arg(winner->racer->accessibleName()) : QString());
    m_announcer->announce({ { result + QLatin1Char('.'), Languages::game() },
                            { m_ui->Label2->accessibleDescription(), Languages::accessibleTexts() },
                            { m_ui->Label1->text(), Languages::game() } });
}

void TForm1::announceChoice(const Lane &lane)
{
    m_announcer->announce({ { tr(lane.bet), Languages::accessibleTexts() } });
}

// A control that is closed says what opens it, so that a screen reader that reaches it can tell.
void TForm1::describeLocks()
{
    const bool stakeOpen = m_ui->UpDown1->isEnabled();
    const bool choicesOpen = m_ui->GroupBox1->isEnabled();
    const QString afterRace = tr("A futam után a New Game gomb nyitja meg újra.");

    QString choices;
    if (!choicesOpen)
        choices = stakeOpen ? tr("Előbb állítsd be a tétet.") : afterRace;
    describe(m_ui->GroupBox1, choices);
    for (const Lane &lane : m_lanes)
        describe(lane.choice, choices);

    QString start;
    if (!m_ui->BitBtn1->isEnabled()) {
        if (!stakeOpen)
            start = tr("A futam után nyomd meg a New Game gombot, és válassz állatot.");
        else if (!choicesOpen)
            start = tr("Előbb állítsd be a tétet, aztán válassz állatot.");
        else
            start = tr("Előbb válassz állatot.");
    }
    describe(m_ui->BitBtn1, start);

    describe(m_ui->BitBtn2,
             m_ui->BitBtn2->isEnabled() ? QString() : tr("A futam végén nyomható meg."));
    describe(m_ui->UpDown1, stakeOpen ? QString() : afterRace);
}
