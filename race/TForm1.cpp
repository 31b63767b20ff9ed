#include "TForm1.h"

#include "GameSetup.h"
#include "PictureBox.h"
#include "RandomSource.h"
#include "ui_raceUnit1.h"

#include <ctime>

namespace {

constexpr QRgb clGreen = qRgb(0, 128, 0);
constexpr QRgb clRed = qRgb(255, 0, 0);
constexpr int StepCount = 15;

// Designer keeps font sizes in points only; the window is drawn in pixels, so
// the description carries them as the dynamic property fontPixelSize.
void applyFontPixelSizes(QWidget *form)
{
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    for (QWidget *widget : widgets) {
        const QVariant pixelSize = widget->property("fontPixelSize");
        if (!pixelSize.isValid())
            continue;
        QFont font = widget->font();
        font.setPixelSize(pixelSize.toInt());
        widget->setFont(font);
    }
}

} // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), random(std::move(random))
{
    const JpegPicture::ColourOutput colourOutput = GameSetup::prepare();
    ui->setupUi(this);
    applyFontPixelSizes(this);
    for (PictureBox *box : findChildren<PictureBox *>())
        box->setColourOutput(colourOutput);
    // Designer keeps only the size of a window; it opens at the screen's top-left.
    move(0, 0);
    lanes = { { { ui->Image2, ui->Shape1, ui->RadioButton1 },
        { ui->Image3, ui->Shape2, ui->RadioButton2 },
        { ui->Image4, ui->Shape3, ui->RadioButton3 } } };

    // A choice's colour fills its background only; buttons paint their background from the
    // Button role, which the style also uses for a disabled radio circle.
    for (const Lane &lane : lanes)
        lane.choice->setBackgroundRole(QPalette::Window);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(TimerInterval);
    Timer1.setTimerType(Qt::PreciseTimer);

    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(ui->UpDown1, &UpDownArrows::clicked, this, &TForm1::UpDown1Click);
    // A choice counts when it becomes checked, whether by a click, a key or a screen
    // reader's toggle, which checks it without a click.
    for (const Lane &lane : lanes) {
        connect(lane.choice, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RadioButton1Click();
        });
    }
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);

    this->random->seed(static_cast<unsigned int>(std::time(nullptr)));
    Balance = StartingBalance;
    ui->GroupBox1->setEnabled(false);
}

TForm1::~TForm1() = default;

void TForm1::UpDown1Click()
{
    const int stake = ui->UpDown1->position();
    ui->Edit1->setText(QString::number(stake));
    ui->Label1->setText(QString::number(Balance - stake));
    ui->GroupBox1->setEnabled(true);
}

void TForm1::RadioButton1Click()
{
    ui->BitBtn1->setEnabled(true);
}

void TForm1::BitBtn1Click()
{
    Timer1.start();
    ui->BitBtn1->setEnabled(false);
    ui->GroupBox1->setEnabled(false);
    ui->UpDown1->setEnabled(false);
}

void TForm1::BitBtn2Click()
{
    for (const Lane &lane : lanes)
        lane.racer->move(0, lane.racer->y());
    // The three are exclusive: unchecking one at a time needs exclusivity off.
    for (const Lane &lane : lanes)
        lane.choice->setAutoExclusive(false);
    for (const Lane &lane : lanes) {
        lane.choice->setChecked(false);
        lane.choice->setAutoExclusive(true);
    }
    ui->BitBtn2->setEnabled(false);
    ui->GroupBox1->setEnabled(true);
    ui->UpDown1->setEnabled(true);
    ui->UpDown1->setPosition(0);
    ui->Edit1->setText(QStringLiteral("0"));
}

void TForm1::Timer1Timer()
{
    for (const Lane &lane : lanes)
        lane.racer->move(lane.racer->x() + random->next() % StepCount, lane.racer->y());

    WinLane = 0;
    for (int number = 1; number <= int(lanes.size()); ++number) {
        const Lane &lane = lanes[number - 1];
        if (lane.racer->x() <= lane.finishLine->x())
            continue;
        if (lane.choice->isChecked())
            WinLane = number;
        Timer1.stop();
        ui->BitBtn2->setEnabled(true);
        break;
    }

    const int stake = ui->UpDown1->position();
    if (WinLane > 0)
        settle(QStringLiteral("Nyertél"), clGreen, stake);
    else if (!Timer1.isActive())
        settle(QStringLiteral("Vesztettél"), clRed, -stake);
}

void TForm1::settle(const QString &result, QColor colour, std::int32_t change)
{
    ui->Label2->setFontColour(colour);
    ui->Label2->setText(result);
    ui->Label1->setFontColour(colour);
    Balance += change;
    ui->Label1->setText(QString::number(Balance) + QStringLiteral(" Forintod maradt"));
}
