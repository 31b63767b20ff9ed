// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class Announcer;
class HelpDialog;
class PictureBox;
class QKeyEvent;
class QRadioButton;
class RandomSource;
class RectangleShape;

namespace Ui {
class TForm1;
}

// The race window. Its layout is the Designer description (raceUnit1.ui), whose names are the
// design's: Image1 the grandstand behind everything; Panel1 to Panel3 the three black lane strips,
// each holding its racer, Image2 (the octopus) to Image4 (the jaguar), and its white finish line,
// Shape1 to Shape3; Label1 the balance at the top, Label2 the result below it; Edit1 the stake box
// with its arrows UpDown1, whose position is the stake; GroupBox1 the box of the three choices,
// RadioButton1 (Polip) to RadioButton3 (Jaguár); BitBtn1 Start and BitBtn2 New Game; Timer1 the
// race's tick. The game's state lives in these controls (the stake in UpDown1, the choice in the
// radio buttons, whether a race runs in Timer1, the racers' progress in their positions) and in
// the two numbers below. It is only the window: the fonts, style and colours it is drawn with are
// set up for the process before it is built (GameSetup).
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Timer1's interval, in milliseconds.
    static constexpr int TimerInterval = 20;
    static constexpr std::int32_t StartingBalance = 1000;
    // A racer's step is a draw modulo this, so 0 to 14 pixels.
    static constexpr int StepCount = 15;

    explicit TForm1(std::unique_ptr<RandomSource> random, QWidget *parent = nullptr);
    ~TForm1() override;

    std::int32_t balance() const { return Balance; }
    std::int32_t winLane() const { return WinLane; }
    const QTimer &timer() const { return Timer1; }
    Announcer *announcer() const { return m_announcer; }

public slots:
    // The stake changed: shows it and the balance it would leave, and opens the choices.
    void UpDown1Click();
    // A choice was checked, by any of the three: opens Start.
    void RadioButton1Click();
    // Start: the timer on, the stake, the choices and Start itself closed.
    void BitBtn1Click();
    // New Game: the racers back at the start, the stake 0, the stake and the choices open again.
    void BitBtn2Click();
    // The race's tick: moves the racers, and ends and settles the race once one is past its line.
    void Timer1Timer();

    // The rules, the keys and what the game is made of, in a window beside this one (F1).
    void showHelp();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Lane
    {
        PictureBox *racer;
        RectangleShape *finishLine;
        QRadioButton *choice;
        // What a screen reader says when this lane's racer is chosen.
        const char *bet;
    };

    void settle(const QString &result, QColor colour, std::int32_t change, const Lane *winner);
    void announceChoice(const Lane &lane);
    void describeLocks();
    bool handleKey(QObject *control, const QKeyEvent &key);
    static bool isPlayKey(int key);
    void chooseNeighbour(int lane, int direction);
    void showFocusCues();

    std::unique_ptr<Ui::TForm1> m_ui;
    QTimer Timer1;
    std::array<Lane, 3> m_lanes;
    std::unique_ptr<RandomSource> m_random;
    Announcer *m_announcer;
    // The player's forints, kept beside the label that shows them.
    std::int32_t Balance = 0;
    // Set on each tick: the number of the lane whose racer crossed first, but only when that lane
    // was the player's pick; 0 otherwise, and so 0 on a lost race too.
    std::int32_t WinLane = 0;
    HelpDialog *m_help = nullptr;
};
