// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "AutoSizeLabel.h"
#include "GameSetup.h"
#include "PictureBox.h"
#include "ScriptedRandom.h"
#include "TForm1.h"
#include "UpDownArrows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

// Plays the race window the way a player does, with clicks on its controls,
// and with every draw scripted.
class RaceWindowDriver
{
public:
    // The process setup comes before any window is made. Without an exposed window, qFatal ends
    // the run here, so a driver that exists has its form on screen.
    RaceWindowDriver()
    {
        GameSetup::setUpProcess();
        auto scripted = std::make_unique<ScriptedRandom>();
        // Taken before std::move empties scripted on the next line: the form is handed the object,
        // and this plain pointer keeps its script within reach.
        random = scripted.get();
        form = std::make_unique<TForm1>(std::move(scripted));
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("The race window was not shown");
    }

    template<typename T> T *control(const char *name) const
    {
        // The search goes through all descendants and needs both name and type to match. A miss
        // aborts, so callers use the result without a null check.
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("The race window has no control %s", name);
        return found;
    }

    UpDownArrows *upDown() const { return control<UpDownArrows>("UpDown1"); }
    QLineEdit *stakeEdit() const { return control<QLineEdit>("Edit1"); }
    AutoSizeLabel *balanceLabel() const { return control<AutoSizeLabel>("Label1"); }
    AutoSizeLabel *resultLabel() const { return control<AutoSizeLabel>("Label2"); }
    QGroupBox *choiceBox() const { return control<QGroupBox>("GroupBox1"); }
    QPushButton *startButton() const { return control<QPushButton>("BitBtn1"); }
    QPushButton *newGameButton() const { return control<QPushButton>("BitBtn2"); }

    QRadioButton *choice(int lane) const
    {
        return control<QRadioButton>(qPrintable(QStringLiteral("RadioButton%1").arg(lane)));
    }
    PictureBox *racer(int lane) const
    {
        // The pictures are numbered one above their lanes: lane 1 is Image2, lane 3 is Image4.
        return control<PictureBox>(qPrintable(QStringLiteral("Image%1").arg(lane + 1)));
    }

    void click(QWidget *widget) const { QTest::mouseClick(widget, Qt::LeftButton); }
    void clickUp(int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            click(upDown()->upArrow());
    }
    void clickDown(int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            click(upDown()->downArrow());
    }
    void choose(int lane) const { click(choice(lane)); }
    void start() const { click(startButton()); }
    void newGame() const { click(newGameButton()); }

    void tick(const QList<int> &draws) const
    {
        // Replaces draws left from an earlier tick, while drawsTaken and exhausted carry on. After
        // tick({ 3, 5 }) a third draw gets 0 and sets exhausted. The handler is called directly,
        // so no time has to pass.
        random->draws = draws;
        form->Timer1Timer();
    }

    void placeRacers(int lane1, int lane2, int lane3) const
    {
        const int lefts[] = { lane1, lane2, lane3 };
        // Lanes count from 1 and the array from 0. Each racer's top goes to 0 as well.
        for (int lane = 1; lane <= 3; ++lane)
            racer(lane)->move(lefts[lane - 1], 0);
    }

    // Stake, choice and start, leaving the racers at the given lefts.
    void betAndStart(int stakeClicks, int lane, int left1 = 0, int left2 = 0, int left3 = 0) const
    {
        clickUp(stakeClicks);
        choose(lane);
        start();
        // Last, so that these lefts hold whatever the start click did to the racers.
        placeRacers(left1, left2, left3);
    }

    std::unique_ptr<TForm1> form;
    // Points into what form was given, so it must not be used once form is gone.
    ScriptedRandom *random = nullptr;
};
