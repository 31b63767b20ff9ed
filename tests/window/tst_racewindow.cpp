// SPDX-License-Identifier: GPL-2.0-or-later
// The race window as its description lays it out: every control's place,
// caption, font, colours and first state.
#include "BevelPanel.h"
#include "RaceWindowDriver.h"
#include "RaceWindowLayout.h"
#include "RectangleShape.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QRawFont>
#include <QTest>

namespace {

using namespace RaceWindowLayout;

// An invalid colour, used to mark a row without a colour of its own. The test asks isValid()
// before it compares.
const QColor NoColour;
// The game's own faces that stand in for Tahoma and Harrington.
const QString Tahoma = QStringLiteral("Futam Tahoma");
const QString Harrington = QStringLiteral("Futam Mekanus");

// Labels, buttons and the edit box hold their caption in "text", a group box in "title" and a
// strip in "caption". property() returns an invalid value for a name the widget lacks, so the
// first valid one is taken. A widget with none of them, such as a picture, gives an empty string,
// like a row without a caption.
QString captionOf(const QWidget *widget)
{
    for (const char *name : { "text", "title", "caption" }) {
        const QVariant value = widget->property(name);
        if (value.isValid())
            return value.toString();
    }
    return {};
}

// One control as the window's description gives it; what a row leaves out is
// the form's own: on Form1, in Tahoma at 11 pixels, plain, with no colour of
// its own, enabled, and without a caption.
struct ControlRow
{
    const char *name = nullptr;
    const char *parent = "Form1";
    // Relative to the parent control, not to the window. A width of -1 means that the size is not
    // checked, only the place.
    QRect geometry {};
    QString caption {};
    QString family = Tahoma;
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    QColor textColour = NoColour;
    QColor background = NoColour;
    bool enabled = true;
};

// Every letter of the text is in the face the control draws with, so that none is taken from
// whatever fonts the machine has.
void checkDrawnFromItsOwnFace(const QWidget *widget, const QString &text)
{
    // A failed check here returns from this helper alone. The calling test is marked as failed but
    // carries on with its next line.
    const QRawFont face = QRawFont::fromFont(widget->font());
    // The raw font must be the same face that the widget's font resolves to, or the letters would
    // be looked up in the wrong one. An empty text gets this check alone.
    QCOMPARE(face.familyName(), QFontInfo(widget->font()).family());
    for (const QChar letter : text)
        QVERIFY2(face.supportsCharacter(letter), qPrintable(QString(letter)));
}

// Push buttons paint their text with the palette's ButtonText, the other controls tested here with
// WindowText. A radio button is not a QPushButton, so it belongs to the second group.
QPalette::ColorRole textRole(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget) ? QPalette::ButtonText : QPalette::WindowText;
}

} // namespace

class TestRaceWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the other slots.
    void initTestCase();
    void windowIsFormOne();
    void controlMatchesDescription_data();
    void controlMatchesDescription();
    void controlsStackInCreationOrder();
    void tabOrderFollowsDescription();
    void labelTakesSizeOfItsCaption_data();
    void labelTakesSizeOfItsCaption();
    void labelMeasuresTheFontItIsShownWith();
    void stakeArrowsHoldTheStakeLimits();
    void finishLinesAreWhiteWithABlackOutline();
    void controlsStayPutWhenWindowResizes();
    void jaguarCaptionShowsItsAccent();
    void stripCaptionShowsInAColourUnlikeTheStrip_data();
    void stripCaptionShowsInAColourUnlikeTheStrip();

private:
    // One window shared by the tests that only look at it. Tests that change a caption or resize
    // the window build their own, since a change here would be seen by the tests that run later.
    std::unique_ptr<RaceWindowDriver> game;
};

void TestRaceWindow::initTestCase()
{
    game = std::make_unique<RaceWindowDriver>();
}

void TestRaceWindow::windowIsFormOne()
{
    TForm1 *form = game->form.get();
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form->size(), QSize(702, 431));
    QCOMPARE(form->pos(), QPoint(0, 0));
    QCOMPARE(form->palette().color(QPalette::Window), Desktop);
    QCOMPARE(form->palette().color(QPalette::WindowText), Black);
    // QFontInfo describes the font really in use, whereas QFont would repeat the requested name
    // even if another face had replaced it.
    QCOMPARE(QFontInfo(form->font()).family(), Tahoma);
    QCOMPARE(QFontInfo(form->font()).pixelSize(), 11);
    // A layout would move the controls as the window grows; without one they keep their places.
    QVERIFY(!form->layout());
    // The window may be made larger than its first size, as controlsStayPutWhenWindowResizes()
    // does.
    QVERIFY(form->maximumSize().width() > 702 && form->maximumSize().height() > 431);
}

void TestRaceWindow::controlMatchesDescription_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("enabled");

    // The control's name becomes the row's tag, and controlMatchesDescription() finds the widget
    // by that tag, so it has to equal the object name exactly.
    const auto row = [](const ControlRow &control) {
        QTest::newRow(control.name)
            << QString::fromLatin1(control.parent) << control.geometry << control.caption
            << control.family << control.pixelSize << control.bold << control.italic
            << control.textColour << control.background << control.enabled;
    };
    row({ .name = "Image1", .geometry = Grandstand });
    row({ .name = "Label1",
          .geometry = BalanceLabel,
          .caption = QString::number(TForm1::StartingBalance),
          .textColour = White });
    // The size is left open because it follows from the caption and the font;
    // labelTakesSizeOfItsCaption() checks it. The label starts without a caption.
    row({ .name = "Label2",
          .geometry = { 223, 154, -1, -1 },
          .family = Harrington,
          .pixelSize = 32,
          .bold = true,
          .italic = true,
          .textColour = White });
    // The strip has a caption, but black on its own black, so it is not visible.
    row({ .name = "Panel1",
          .geometry = { QPoint(LaneLeft, StripTops[0]), StripSize },
          .caption = "Panel1",
          .textColour = Black,
          .background = Black });
    // The racer stands at the strip's top left corner, where a race begins.
    row({ .name = "Image2", .parent = "Panel1", .geometry = { QPoint(), RacerSize } });
    row({ .name = "Shape1",
          .parent = "Panel1",
          .geometry = { QPoint(FinishLeft, FinishTops[0]), FinishSize } });
    row({ .name = "Panel2",
          .geometry = { QPoint(LaneLeft, StripTops[1]), StripSize },
          .caption = "Panel2",
          .textColour = Black,
          .background = Black });
    row({ .name = "Image3", .parent = "Panel2", .geometry = { QPoint(), RacerSize } });
    row({ .name = "Shape2",
          .parent = "Panel2",
          .geometry = { QPoint(FinishLeft, FinishTops[1]), FinishSize } });
    row({ .name = "Panel3",
          .geometry = { QPoint(LaneLeft, StripTops[2]), StripSize },
          .caption = "Panel3",
          .textColour = Black,
          .background = Black });
    row({ .name = "Image4", .parent = "Panel3", .geometry = { QPoint(), RacerSize } });
    row({ .name = "Shape3",
          .parent = "Panel3",
          .geometry = { QPoint(FinishLeft, FinishTops[2]), FinishSize } });
    // Start and New Game are both disabled at first: there is no bet to run and no finished race
    // to clear.
    row({ .name = "BitBtn1",
          .geometry = StartButton,
          .caption = "Start",
          .family = Harrington,
          .pixelSize = 13,
          .bold = true,
          .italic = true,
          .textColour = Black,
          .enabled = false });
    row({ .name = "BitBtn2",
          .geometry = NewGameButton,
          .caption = "New Game",
          .family = Harrington,
          .pixelSize = 13,
          .bold = true,
          .textColour = Black,
          .enabled = false });
    row({ .name = "Edit1", .geometry = StakeBox, .caption = "0" });
    row({ .name = "UpDown1", .geometry = StakeArrows });
    // Disabled until the first stake change. The rows of its three choices still say enabled,
    // because they describe each control's own setting and not what it takes over from the box.
    row({ .name = "GroupBox1",
          .geometry = ChoiceBox,
          .caption = "GroupBox1",
          .textColour = Black,
          .background = Black,
          .enabled = false });
    // The layout gives the choices in window coordinates; subtracting the box's corner makes them
    // relative to their parent, as pos() reports them.
    row({ .name = "RadioButton1",
          .parent = "GroupBox1",
          .geometry = Choices[0].translated(-ChoiceBox.topLeft()),
          .caption = "Polip",
          .family = Harrington,
          .pixelSize = 13,
          .bold = true,
          .textColour = White,
          .background = Desktop });
    row({ .name = "RadioButton2",
          .parent = "GroupBox1",
          .geometry = Choices[1].translated(-ChoiceBox.topLeft()),
          .caption = "Csiga",
          .family = Harrington,
          .pixelSize = 13,
          .bold = true,
          .textColour = White,
          .background = Black });
    // No background is given, so the test requires that this choice does not fill its own, unlike
    // the other two.
    row({ .name = "RadioButton3",
          .parent = "GroupBox1",
          .geometry = Choices[2].translated(-ChoiceBox.topLeft()),
          .caption = QStringLiteral("Jaguár"),
          .family = Harrington,
          .pixelSize = 13,
          .bold = true,
          .textColour = White });
}

void TestRaceWindow::controlMatchesDescription()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, textColour);
    QFETCH(QColor, background);
    QFETCH(bool, enabled);

    // The tag of the current row is the control's object name.
    const QWidget *widget = game->control<QWidget>(QTest::currentDataTag());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), geometry.topLeft());
    if (geometry.width() >= 0)
        QCOMPARE(widget->size(), geometry.size());
    QCOMPARE(captionOf(widget), caption);

    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    checkDrawnFromItsOwnFace(widget, caption);

    // Rows without a text colour skip this check. A missing background, in contrast, is checked
    // below: such a control must not fill itself.
    if (textColour.isValid())
        QCOMPARE(widget->palette().color(QPalette::Active, textRole(widget)), textColour);
    if (background.isValid()) {
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(QPalette::Active, widget->backgroundRole()), background);
        // Checked for the disabled state as well, because some of these controls start disabled
        // and a palette can hold a different colour for each state.
        QCOMPARE(widget->palette().color(QPalette::Disabled, widget->backgroundRole()), background);
    } else {
        QVERIFY(!widget->autoFillBackground());
    }
    // WA_ForceDisabled is set on a widget that was disabled itself, not on one that is merely
    // inside a disabled parent. isEnabled() would report the three choices as disabled, because
    // GroupBox1 is.
    QCOMPARE(!widget->testAttribute(Qt::WA_ForceDisabled), enabled);
    if (auto *choice = qobject_cast<const QRadioButton *>(widget))
        QVERIFY(!choice->isChecked());
}

void TestRaceWindow::controlsStackInCreationOrder()
{
    // Lists the widgets directly inside a parent in the order of children(), which is also the
    // stacking order: a later widget is drawn over an earlier one. Image1 therefore lies beneath
    // everything, and each finish line lies over its racer.
    const auto childNames = [this](const char *parent) {
        const QWidget *form = game->form.get();
        // The form is the window itself, so it is taken from the driver instead of being looked up
        // among the controls.
        const QWidget *widget
            = form->objectName() == QLatin1String(parent) ? form : game->control<QWidget>(parent);
        QStringList names;
        for (const QObject *child : widget->children()) {
            // children() also holds objects that are not widgets, which have no place in the
            // stacking order.
            if (child->isWidgetType())
                names << child->objectName();
        }
        return names;
    };
    const QStringList windowOrder { "Image1",  "Label1",  "Label2", "Panel1",  "Panel2",   "Panel3",
                                    "BitBtn1", "BitBtn2", "Edit1",  "UpDown1", "GroupBox1" };
    QCOMPARE(childNames("Form1"), windowOrder);
    QCOMPARE(childNames("Panel1"), QStringList({ "Image2", "Shape1" }));
    QCOMPARE(childNames("Panel2"), QStringList({ "Image3", "Shape2" }));
    QCOMPARE(childNames("Panel3"), QStringList({ "Image4", "Shape3" }));
    QCOMPARE(childNames("GroupBox1"),
             QStringList({ "RadioButton1", "RadioButton2", "RadioButton3" }));
}

void TestRaceWindow::tabOrderFollowsDescription()
{
    const QStringList described { "Panel1",       "Panel2",       "Panel3",      "BitBtn1",
                                  "BitBtn2",      "Edit1",        "UpDown1",     "GroupBox1",
                                  "RadioButton1", "RadioButton2", "RadioButton3" };
    QStringList chain;
    QWidget *widget = game->control<QWidget>("Panel1");
    // The focus chain is a ring, so the walk starts at Panel1 and ends on coming back to it.
    // Widgets that are not in the list, such as the window itself, are passed over; the order of
    // the listed ones is what counts.
    do {
        if (described.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QStringLiteral("Panel1"));
    QCOMPARE(chain, described);
}

void TestRaceWindow::labelTakesSizeOfItsCaption_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    QTest::newRow("balance") << "Label1"
                             << "1000";
    // A negative balance of four digits, much longer than the caption the label starts with, so
    // the label has to grow.
    QTest::newRow("balance after a race") << "Label1"
                                          << "-1050 Forintod maradt";
    QTest::newRow("empty balance") << "Label1"
                                   << "";
    QTest::newRow("empty result") << "Label2"
                                  << "";
    QTest::newRow("won") << "Label2" << QStringLiteral("Nyertél");
    QTest::newRow("lost") << "Label2" << QStringLiteral("Vesztettél");
}

void TestRaceWindow::labelTakesSizeOfItsCaption()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);

    // A window of its own, because the caption is changed.
    RaceWindowDriver fresh;
    AutoSizeLabel *widget = fresh.control<AutoSizeLabel>(qPrintable(label));
    const QPoint topLeft = widget->pos();
    widget->setText(caption);
    const QFontMetrics metrics(widget->font());
    // An empty label is expected to be as large as a single space, so it keeps the height of a
    // line instead of shrinking to nothing.
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    // The label grows to the right and downwards; its top left corner stays where it was.
    QCOMPARE(widget->pos(), topLeft);
    QCOMPARE(widget->size(), QSize(metrics.horizontalAdvance(measured), metrics.height()));
    checkDrawnFromItsOwnFace(widget, caption);
}

// A label measures its caption once it is shown, not at each font it passes through while the
// window is built: the size it shows with is that of its last font, whatever came before.
void TestRaceWindow::labelMeasuresTheFontItIsShownWith()
{
    QWidget window;
    window.resize(400, 100);
    auto *label = new AutoSizeLabel(&window);
    label->move(10, 10);
    const QFont small = windowFont();
    // The caption is set under the small font and the large font follows, all before the window is
    // shown. A label that measured when its caption was set and never again would have the wrong
    // size below.
    label->setFont(small);
    label->setText(QStringLiteral("Vesztettél"));
    const QFont large = resultFont();
    label->setFont(large);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QFontMetrics metrics(large);
    QCOMPARE(label->size(),
             QSize(metrics.horizontalAdvance(QStringLiteral("Vesztettél")), metrics.height()));
    QCOMPARE(label->pos(), QPoint(10, 10));

    // Once shown, a new font is measured at once.
    label->setFont(small);
    // No event loop runs between the change of font and this check, so a size that was corrected
    // later by a posted event would fail.
    const QFontMetrics smallMetrics(small);
    QCOMPARE(
        label->size(),
        QSize(smallMetrics.horizontalAdvance(QStringLiteral("Vesztettél")), smallMetrics.height()));
}

void TestRaceWindow::stakeArrowsHoldTheStakeLimits()
{
    const UpDownArrows *arrows = game->upDown();
    QCOMPARE(arrows->minimum(), 0);
    QCOMPARE(arrows->maximum(), 1000);
    QCOMPARE(arrows->increment(), 50);
    QCOMPARE(arrows->position(), 0);
    // The two arrows share the control's height: up takes rows 0 to 11, down takes rows 12 to 23.
    QCOMPARE(arrows->upArrow()->geometry(), QRect(0, 0, 16, 12));
    QCOMPARE(arrows->downArrow()->geometry(), QRect(0, 12, 16, 12));
    // Holding an arrow down keeps changing the stake.
    QVERIFY(arrows->upArrow()->autoRepeat() && arrows->downArrow()->autoRepeat());
    // The stake cannot be typed, so the limits and the step of 50 held by the arrows apply to it.
    QVERIFY(game->stakeEdit()->isReadOnly());
}

void TestRaceWindow::finishLinesAreWhiteWithABlackOutline()
{
    // laneFault() looks at a shot of the whole window and returns a text when something is wrong;
    // that text becomes the failure message. An empty string is a pass.
    const QString fault = laneFault(game->form->grab().toImage());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const auto *line = game->control<RectangleShape>("Shape2");
    QCOMPARE(line->brushColour(), White);
    QCOMPARE(line->penColour(), Black);
}

void TestRaceWindow::controlsStayPutWhenWindowResizes()
{
    RaceWindowDriver fresh;
    fresh.form->resize(1000, 700);
    // The same places and sizes as in the window at 702 x 431: nothing has been moved or
    // stretched.
    QCOMPARE(fresh.control<QWidget>("Panel3")->geometry(), QRect(LaneLeft, StripTops[2], 644, 48));
    QCOMPARE(fresh.control<QWidget>("BitBtn2")->geometry(), QRect(619, 168, 75, 25));
    const QImage shot = fresh.form->grab().toImage();
    // This point lies outside the window's first size, so it shows that the added area is filled
    // with the window's colour. The next one is in the margin above and left of the background
    // picture.
    QCOMPARE(shot.pixelColor(900, 600), Desktop);
    QCOMPARE(shot.pixelColor(2, 2), Desktop);
}

void TestRaceWindow::jaguarCaptionShowsItsAccent()
{
    const QRadioButton *jaguar = game->choice(3);
    // The bytes c3 a1 are the UTF-8 form of U+00E1, the accented letter looked up in the font
    // below. Written as escapes, the expected text does not depend on how the source file is read.
    QCOMPARE(jaguar->text(), QString::fromUtf8("Jagu\xc3\xa1r"));
    QVERIFY(QRawFont::fromFont(jaguar->font()).supportsCharacter(QChar(0xe1)));
}

QTEST_MAIN(TestRaceWindow)
void TestRaceWindow::stripCaptionShowsInAColourUnlikeTheStrip_data()
{
    QTest::addColumn<QColor>("textColour");
    // On the black strip, white stands for a colour that must show, and black for the strip's own,
    // where nothing can be seen.
    QTest::newRow("white on black") << QColor(Qt::white);
    QTest::newRow("black on black") << QColor(Qt::black);
}

// A strip skips drawing its caption only where it could not be seen, in the strip's own colour;
// in any other colour the caption shows, also when only a racer's patch over it is repainted.
void TestRaceWindow::stripCaptionShowsInAColourUnlikeTheStrip()
{
    QFETCH(QColor, textColour);
    QWidget window;
    window.resize(700, 60);
    auto *strip = new BevelPanel(&window);
    strip->setGeometry(0, 0, 644, 48);
    // Without this the strip would not fill itself with its palette's Window colour, and the
    // counts below rely on a black ground.
    strip->setAutoFillBackground(true);
    QPalette colours = strip->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, textColour);
    strip->setPalette(colours);
    strip->setCaption(QStringLiteral("Panel1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The area where the centred caption falls. For a strip 644 wide it spans columns 282 to 361
    // and rows 8 to 39, away from the strip's edges.
    const QRect middle(strip->width() / 2 - 40, 8, 80, 32);
    // Counts the pixels that are not pure black, which includes the softened edges of the letters.
    const auto textPixels = [&middle](const QImage &shot) {
        int count = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                count += shot.pixelColor(x, y) != QColor(Qt::black);
        return count;
    };
    const QImage whole = strip->grab().toImage();
    // Repaints only part of the strip, the middle with 10 more columns on each side, as happens
    // when a racer passes over the caption.
    const QImage patch = strip->grab(middle.adjusted(-10, 0, 10, 0)).toImage();
    if (textColour == QColor(Qt::black)) {
        // Shows that nothing visible is drawn in the strip's own colour. There is no caption to
        // compare after that, so the row ends here.
        QCOMPARE(textPixels(whole), 0);
        return;
    }
    // Together these two limits describe lettering: more than 20 pixels, so something was drawn,
    // and fewer than half of the 80 x 32 area, 1280, so it is not a filled block.
    QVERIFY(textPixels(whole) > 20);
    QVERIFY(textPixels(whole) < middle.width() * middle.height() / 2);
    // The partial repaint must match the same area of the full one pixel for pixel. A caption that
    // was skipped, or centred in the repainted area instead of in the strip, would differ.
    QCOMPARE(patch, whole.copy(middle.adjusted(-10, 0, 10, 0)));
}

#include "tst_racewindow.moc"
