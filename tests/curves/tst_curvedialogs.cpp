// The curve editor dialogs driven as a user drives them: keys, mouse, boxes, OK and Cancel,
// and the buttons of the " Inputs " page that open them.

#include "startededitors.h"

#include "curves/curveedit.h"
#include "editors/editorstate.h"
#include "ui/curves/curvechart.h"
#include "ui/curves/curvedialog.h"
#include "ui/editconfig/editconfigpage.h"
#include "ui/widgets/appcontext.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Needed so CurveInput can be a column type in QTest::addColumn and be read back with QFETCH.
Q_DECLARE_METATYPE(CurveInput)

namespace {

// The sixteen values the tests expect in an oil column after sender index 4 is chosen.
const CurveValues vdo10 = {0, 0, 26, 35, 49, 61, 73, 87, 102, 118, 136, 150, 150, 150, 150, 150};

// Sends the move directly, with the left button reported as held, so the chart treats it as a
// drag. The position may lie far outside the widget.
void mouseMoveTo(QWidget *w, QPointF pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

class TstCurveDialogs : public QObject
{
    Q_OBJECT
private slots:
    void okWithoutChangesStoresTheSenderCurve();
    void enterAndEscAreCancel_data();
    void enterAndEscAreCancel();
    void arrowKeysActWhereverTheFocusIs();
    void draggingStopsAtTheFrame_data();
    void draggingStopsAtTheFrame();
    void typingResistances();
    void tabMovesOnAndRunsTheAxisRule();
    void largeAxisValuesShowWhole();
    void everyRouteObeysTheDigitRule_data();
    void everyRouteObeysTheDigitRule();
    void readoutsPerKind();
    void csvFilesFromTheDialog();
    void openingCommandsDisableTheMainWindow_data();
    void openingCommandsDisableTheMainWindow();

private:
    template <class T> static T *child(QWidget *w, const QString &name)
    {
        return w->findChild<T *>(name);
    }
};

// Opening with sender 4 copies that sender's curve into the editor. OK without any edit stores it
// in column 13 and switches the combo to "User defined".
void TstCurveDialogs::okWithoutChangesStoresTheSenderCurve()
{
    StartedEditors e;
    e.s.Edit_OilIn_Combo[0]->setIndex(4); // "VDO 10 bar"
    CurveDialog dialog(e.s, CurveInput::Oil1);
    QCOMPARE(dialog.objectName(), QStringLiteral("OPCurve"));
    QCOMPARE(dialog.edit().values(), vdo10);
    // Point 2 of the sender's axis reads 32. The box of point 0 cannot be edited. Point 0 starts
    // selected, hence "0 Ohms", and oil values go up to 200.
    QCOMPARE(child<QLineEdit>(&dialog, "Text1(2)")->text(), QStringLiteral("32"));
    QVERIFY(child<QLineEdit>(&dialog, "Text1(0)")->isReadOnly());
    QCOMPARE(child<QLabel>(&dialog, "display_Ohms")->text(), QStringLiteral("0 Ohms"));
    QCOMPARE(child<QSpinBox>(&dialog, "Display_PIS")->maximum(), 200);
    QTest::mouseClick(child<QPushButton>(&dialog, "OKButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(e.s.curves.column(CurveInput::Oil1, 13), vdo10);
    QCOMPARE(e.s.Edit_OilIn_Combo[0]->currentText(), QStringLiteral("User defined"));
}

void TstCurveDialogs::enterAndEscAreCancel_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Return or Enter in the spinner, in a box or on OK, and Esc, must all reject the dialog.
    QTest::newRow("Enter in the spinner") << "Display_PIS" << int(Qt::Key_Return);
    QTest::newRow("Enter in a box") << "Text1(4)" << int(Qt::Key_Enter);
    QTest::newRow("Enter on OK") << "OKButton" << int(Qt::Key_Return);
    QTest::newRow("Esc in a box") << "Text1(4)" << int(Qt::Key_Escape);
}

void TstCurveDialogs::enterAndEscAreCancel()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    StartedEditors e;
    e.s.Edit_FuelIn_Combo->setIndex(3);
    // Point 2 of column 10 is given a value the chosen sender does not hold, so the test can see
    // Cancel rewrite it to 32.
    e.s.FuelCurveTable[2][10] = 1; // differs from the chosen sender's 32
    CurveDialog dialog(e.s, CurveInput::Fuel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.edit().select(2);
    // An edit made in the dialog must be dropped by any of the rejecting keys.
    dialog.edit().setCurrentValue(99);
    QWidget *target = child<QWidget>(&dialog, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel: the user column copies the chosen sender, whose list stays as it was.
    QCOMPARE(e.s.FuelCurveTable[2][10], 32);
    QCOMPARE(e.s.Edit_FuelIn_Combo->index(), 3);
}

void TstCurveDialogs::arrowKeysActWhereverTheFocusIs()
{
    StartedEditors e;
    e.s.Edit_OilIn_Combo[0]->setIndex(4);
    CurveDialog dialog(e.s, CurveInput::Oil1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *box = child<QLineEdit>(&dialog, "Text1(5)");
    auto *spin = child<QSpinBox>(&dialog, "Display_PIS");
    box->setFocus();
    // Left and Right move between points even with the focus in a box, and they wrap at both ends.
    // Point 15 shows 240 Ohms.
    QTest::keyClick(box, Qt::Key_Left); // 0 wraps to 15
    QCOMPARE(dialog.edit().currentPoint(), 15);
    QCOMPARE(child<QLabel>(&dialog, "display_Ohms")->text(), QStringLiteral("240 Ohms"));
    QTest::keyClick(box, Qt::Key_Right); // 15 wraps to 0
    QCOMPARE(dialog.edit().currentPoint(), 0);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Right);
    QCOMPARE(dialog.edit().currentPoint(), 2);
    QCOMPARE(box->text(), QStringLiteral("80")); // the box kept its text
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    // Up and Down in the spinner change the value of the current point: 26 goes up to 27 and down
    // to 25.
    QCOMPARE(dialog.edit().value(2), 27);
    QCOMPARE(spin->value(), 27);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(dialog.edit().value(2), 25);
    // Right in the spinner moves to point 3, and the spinner shows its value, 35.
    QTest::keyClick(spin, Qt::Key_Right); // not the spinner's cursor: the next point
    QCOMPARE(dialog.edit().currentPoint(), 3);
    QCOMPARE(spin->value(), 35);
    // The spinner typed into moves the point too.
    spin->setValue(120);
    QCOMPARE(dialog.edit().value(3), 120);
}

void TstCurveDialogs::draggingStopsAtTheFrame_data()
{
    QTest::addColumn<CurveInput>("input");
    QTest::addColumn<int>("full");
    // Full scale per kind of input: oil 200, temperature 250, fuel 255. These match the spinner
    // maxima the other tests check.
    QTest::newRow("oil") << CurveInput::Oil2 << 200;
    QTest::newRow("temperature") << CurveInput::Coolant << 250;
    QTest::newRow("fuel") << CurveInput::Fuel << 255;
}

void TstCurveDialogs::draggingStopsAtTheFrame()
{
    QFETCH(CurveInput, input);
    QFETCH(int, full);
    StartedEditors e;
    CurveDialog dialog(e.s, input);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CurveChart *chart = dialog.chart();
    // The centre of dot 6 is in widget pixels, and pressing on it selects point 6.
    const QPointF dot = chart->dotCentre(6);
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, dot.toPoint());
    QCOMPARE(dialog.edit().currentPoint(), 6);
    mouseMoveTo(chart, QPointF(dot.x() + 40, -300)); // far above the dialog
    QCOMPARE(dialog.edit().value(6), full);
    QCOMPARE(child<QSpinBox>(&dialog, "Display_PIS")->value(), full);
    // The dragged dot stops at the chart frame's top, which is kept in twips and converted with
    // pixelsPerTwip.
    QCOMPARE(chart->dotCentre(6).y(), chart->layout().frame.top() * chart->pixelsPerTwip());
    // Far below, the value is clamped to 0.
    mouseMoveTo(chart, QPointF(dot.x(), chart->height() + 500)); // far below
    QCOMPARE(dialog.edit().value(6), 0);
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, dot.toPoint());
    // After the release, moves no longer change any value.
    mouseMoveTo(chart, QPointF(dot.x(), 0)); // released: no more dragging
    QCOMPARE(dialog.edit().value(6), 0);
    // A press away from every dot selects nothing.
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(dialog.edit().currentPoint(), 6);
}

void TstCurveDialogs::typingResistances()
{
    StartedEditors e;
    // With "User defined" chosen, the axis set below is kept when the dialog opens.
    e.s.Edit_OilIn_Combo[0]->setIndex(13); // "User defined" keeps the axis set below
    e.s.OPCurveAxis = {0, 16, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 240, 240};
    CurveDialog dialog(e.s, CurveInput::Oil1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focuses box p, selects all of it and types the text, which replaces the old contents.
    const auto type = [&](int p, const QString &text) {
        auto *box = child<QLineEdit>(&dialog, QStringLiteral("Text1(%1)").arg(p));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        return box;
    };
    QLineEdit *box3 = type(3, QStringLiteral("5x0"));
    QCOMPARE(box3->text(), QStringLiteral("50")); // letters never reach the box
    // Leaving box 3 applies the axis rule: a point may not fall below the point before it or rise
    // above the point after it. So 50 becomes 64, the value of point 2, and 500 becomes 96, the
    // value of point 4.
    type(5, QStringLiteral("112"));
    QCOMPARE(box3->text(), QStringLiteral("64")); // point 2 holds 64
    type(3, QStringLiteral("500"));
    type(5, QStringLiteral("112"));
    QCOMPARE(box3->text(), QStringLiteral("96")); // point 4 holds 96
    // The oil editor's Backspace: a single character becomes "0".
    QLineEdit *box7 = type(7, QStringLiteral("1"));
    QTest::keyClick(box7, Qt::Key_Backspace);
    QCOMPARE(box7->text(), QStringLiteral("0"));
    // OK with the focus still in a box counts the box as left.
    QLineEdit *box9 = type(9, QStringLiteral("20"));
    QVERIFY(box9->hasFocus());
    // OK counts box 9 as left. 20 becomes 160 from point 8, the emptied box 7 becomes 128 from
    // point 6, and points 3 and 10 keep 96 and 192.
    dialog.pressOk();
    QCOMPARE(e.s.OPCurveAxis[3], 96);
    QCOMPARE(e.s.OPCurveAxis[7], 128);
    QCOMPARE(e.s.OPCurveAxis[9], 160);
    QCOMPARE(e.s.OPCurveAxis[10], 192);
}

void TstCurveDialogs::tabMovesOnAndRunsTheAxisRule()
{
    StartedEditors e;
    e.s.Edit_OilIn_Combo[0]->setIndex(13);
    e.s.OPCurveAxis = {0, 16, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 240, 240};
    CurveDialog dialog(e.s, CurveInput::Oil1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *box3 = child<QLineEdit>(&dialog, "Text1(3)");
    box3->setFocus();
    box3->selectAll();
    QTest::keyClicks(box3, QStringLiteral("50"));
    // Tab moves the focus to box 4 and runs the axis rule on box 3, so 50 becomes 64. Backtab
    // moves the focus back.
    QTest::keyClick(box3, Qt::Key_Tab);
    QVERIFY(child<QLineEdit>(&dialog, "Text1(4)")->hasFocus());
    QCOMPARE(box3->text(), QStringLiteral("64")); // left: point 2 holds 64
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(box3->hasFocus());
}

void TstCurveDialogs::largeAxisValuesShowWhole()
{
    StartedEditors e;
    e.s.Edit_TemIn_Combo[0]->setIndex(12); // "User defined" keeps this axis
    // Point 1 holds 1599 and point 15 holds 9985.
    for (int p = 0; p < CurvePoints; ++p)
        e.s.TemCurveAxis[p] = 1000 + p * 599; // 1000 .. 9985
    CurveDialog dialog(e.s, CurveInput::Coolant);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *box = child<QLineEdit>(&dialog, "Text1(15)");
    QCOMPARE(child<QLineEdit>(&dialog, "Text1(1)")->text(), QStringLiteral("1599"));
    QCOMPARE(box->text(), QStringLiteral("9985"));
    // Drawn whole: as wide as the value drawn alone, clear of the box's edges.
    const auto columns = [](const QImage &image, int *left, int *right) {
        *left = image.width();
        *right = -1;
        // Looks for dark pixels inside a 2-pixel margin and reports the leftmost and rightmost
        // columns that hold ink. With no ink, left stays at the width and right at -1.
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    *left = std::min(*left, x);
                    *right = std::max(*right, x);
                }
            }
        }
    };
    for (QLineEdit *b : {box, child<QLineEdit>(&dialog, "Text1(6)")}) {
        // The same text is drawn alone, centred, on white and three times as wide as the box. It
        // is then measured the same way as the box's own picture.
        QImage alone(b->width() * 3, b->height(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setFont(b->font());
        painter.setPen(Qt::black);
        painter.drawText(alone.rect(), Qt::AlignCenter, b->text());
        painter.end();
        int left = 0, right = 0, aloneLeft = 0, aloneRight = 0;
        const QImage shown = b->grab().toImage();
        columns(shown, &left, &right);
        columns(alone, &aloneLeft, &aloneRight);
        // The ink must keep clear of the box's edges and be at least as wide as the text drawn
        // alone, less one pixel, so no digit is clipped.
        QVERIFY2(left > 2 && right < shown.width() - 3 &&
                     right - left >= aloneRight - aloneLeft - 1,
                 qPrintable(QString("%1: ink %2-%3 in %4, alone %5 wide")
                                .arg(b->text())
                                .arg(left)
                                .arg(right)
                                .arg(shown.width())
                                .arg(aloneRight - aloneLeft)));
    }
    // Typing cannot make it longer; a digit replaced keeps it whole.
    box->setFocus();
    box->end(false);
    // The box is already full at four digits, so a further digit is refused. Replacing the last
    // digit gives 9989.
    QTest::keyClick(box, Qt::Key_7);
    QCOMPARE(box->text(), QStringLiteral("9985"));
    box->setSelection(3, 1);
    QTest::keyClick(box, Qt::Key_9);
    QCOMPARE(box->text(), QStringLiteral("9989"));
    // Typed afresh, it takes three characters.
    auto *box4 = child<QLineEdit>(&dialog, "Text1(4)");
    box4->setFocus();
    box4->selectAll();
    QTest::keyClicks(box4, QStringLiteral("12345"));
    // Typed into an emptied box, only the first three digits are kept.
    QCOMPARE(box4->text(), QStringLiteral("123"));
    dialog.pressOk();
    // OK stores the replaced digit, and point 1 keeps 1599.
    QCOMPARE(e.s.TemCurveAxis[15], 9989);
    QCOMPARE(e.s.TemCurveAxis[1], 1599);
}

void TstCurveDialogs::everyRouteObeysTheDigitRule_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("expected"); // in box 5, emptied before
    const QString routes[] = {"menu paste", "Shift+Insert", "middle button", "drop",
                              "input method"};
    // For each of the five routes: "45" goes in. "4x5" and "4567" are refused whole, so the
    // emptied box stays empty.
    for (const QString &route : routes) {
        QTest::addRow("%s, digits", qPrintable(route)) << route << "45"
                                                       << "45";
        QTest::addRow("%s, letters", qPrintable(route)) << route << "4x5"
                                                        << "";
        QTest::addRow("%s, too long", qPrintable(route)) << route << "4567"
                                                         << "";
    }
}

void TstCurveDialogs::everyRouteObeysTheDigitRule()
{
    QFETCH(QString, route);
    QFETCH(QString, payload);
    QFETCH(QString, expected);
    StartedEditors e;
    e.s.Edit_OilIn_Combo[0]->setIndex(13);
    e.s.OPCurveAxis = {0, 16, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 240, 240};
    CurveDialog dialog(e.s, CurveInput::Oil1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *box = child<QLineEdit>(&dialog, "Text1(5)");
    box->setFocus();
    box->clear();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (route == "menu paste") {
        clipboard->setText(payload);
        box->paste(); // what the context menu's Paste runs
    } else if (route == "Shift+Insert") {
        clipboard->setText(payload);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (route == "middle button") {
        if (!clipboard->supportsSelection())
            QSKIP("this platform has no selection to paste");
        clipboard->setText(payload, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
    } else if (route == "drop") {
        // The drag data is owned here and deleted only after both events have been handled.
        auto *mime = new QMimeData;
        mime->setText(payload);
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        delete mime;
    } else {
        // An input method commit inserts the payload the same way typing would.
        QInputMethodEvent commit;
        commit.setCommitString(payload);
        QCoreApplication::sendEvent(box, &commit);
    }
    QCOMPARE(box->text(), expected);
}

void TstCurveDialogs::readoutsPerKind()
{
    StartedEditors e;
    {
        CurveDialog oil(e.s, CurveInput::Oil1);
        // An oil value of 29 is shown in both readouts, as "200" and "2.00".
        child<QSpinBox>(&oil, "Display_PIS")->setValue(29);
        QCOMPARE(child<QLineEdit>(&oil, "Text2")->text(), QStringLiteral("200"));
        QCOMPARE(child<QLineEdit>(&oil, "Text3")->text(), QStringLiteral("2.00"));
        oil.pressCancel();
    }
    {
        CurveDialog temperature(e.s, CurveInput::Ambient);
        QCOMPARE(temperature.objectName(), QStringLiteral("TemFuelCurve"));
        QCOMPARE(child<QSpinBox>(&temperature, "Display_PIS")->maximum(), 250);
        child<QSpinBox>(&temperature, "Display_PIS")->setValue(100);
        // The second readout of a temperature is in Fahrenheit: 100 × 9 / 5 + 32 gives 212.
        QCOMPARE(child<QLineEdit>(&temperature, "Text2")->text(), QStringLiteral("212"));
        QCOMPARE(child<QLabel>(&temperature, "Label2(5)")->text(), QStringLiteral("°F"));
        temperature.pressCancel();
    }
    CurveDialog fuel(e.s, CurveInput::Fuel);
    QCOMPARE(child<QSpinBox>(&fuel, "Display_PIS")->maximum(), 255);
    // The fuel dialog has no second readout, and its unit is "%".
    QVERIFY(!child<QLineEdit>(&fuel, "Text2"));
    QVERIFY(!child<QLabel>(&fuel, "Label2(5)"));
    QCOMPARE(child<QLabel>(&fuel, "Label2(0)")->text(), QStringLiteral("%"));
    fuel.pressCancel();
}

void TstCurveDialogs::csvFilesFromTheDialog()
{
    StartedEditors e;
    e.s.Edit_OilIn_Combo[1]->setIndex(4);
    // The folder and the file in it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vdo10.csv"));
    QString why;
    {
        CurveDialog source(e.s, CurveInput::Oil2);
        QVERIFY2(source.exportCsv(path, &why), qPrintable(why));
        source.pressCancel();
    }
    // The export comes from sender 4. Sender 3 is then chosen, so importing must bring back the
    // exported values and the axis, with 240 at point 15.
    e.s.Edit_OilIn_Combo[1]->setIndex(3);
    CurveDialog dialog(e.s, CurveInput::Oil2);
    QVERIFY2(dialog.importCsv(path, &why), qPrintable(why));
    QCOMPARE(dialog.edit().values(), vdo10);
    QCOMPARE(child<QLineEdit>(&dialog, "Text1(15)")->text(), QStringLiteral("240"));
    // A missing file and a folder that does not exist both fail, and the failed import fills in a
    // reason.
    QVERIFY(!dialog.importCsv(dir.filePath(QStringLiteral("missing.csv")), &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!dialog.exportCsv(dir.filePath(QStringLiteral("no/such/folder.csv")), &why));
    dialog.pressOk();
    // OK stores the imported curve in column 13.
    QCOMPARE(e.s.curves.column(CurveInput::Oil2, 13), vdo10);
}

void TstCurveDialogs::openingCommandsDisableTheMainWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<CurveInput>("input");
    QTest::addColumn<QString>("dialogName");
    // Each row names the button, the input, the expected dialog name and point 1 of the chosen
    // sender's axis.
    QTest::addColumn<int>("ohms1"); // point 1 of the chosen sender's axis
    QTest::newRow("oil 1") << "OPCurve_Command(0)" << CurveInput::Oil1 << "OPCurve" << 16;
    QTest::newRow("oil 2") << "OPCurve_Command(1)" << CurveInput::Oil2 << "OPCurve" << 16;
    QTest::newRow("coolant") << "TemCurve_Command(0)" << CurveInput::Coolant << "TemFuelCurve"
                             << 32;
    QTest::newRow("ambient, Pt100")
        << "TemCurve_Command(1)" << CurveInput::Ambient << "TemFuelCurve" << 100;
    QTest::newRow("fuel") << "FuelCurve_Command" << CurveInput::Fuel << "TemFuelCurve" << 32;
}

void TstCurveDialogs::openingCommandsDisableTheMainWindow()
{
    QFETCH(QString, command);
    QFETCH(CurveInput, input);
    QFETCH(QString, dialogName);
    QFETCH(int, ohms1);
    StartedEditors e;
    AppContext context;
    context.editor = &e.s;
    EditConfigPage page(context);
    page.show();
    page.SSTab2()->setCurrentIndex(2);
    auto *button = page.findChild<QPushButton *>(command);
    QVERIFY(button);
    // Standard senders: the sender click puts back the axis of the chosen sender.
    e.s.curves.axis(input).fill(3);
    bool seen = false;
    bool pageEnabled = true;
    QString name;
    int axisPoint1 = -1;
    // The callback is handed each modal widget. For a curve dialog it records the page's enabled
    // state and axis point 1, presses OK and reports it handled. Any other widget is passed over.
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<CurveDialog *>(modal);
        if (!dialog)
            return false;
        seen = true;
        name = dialog->objectName();
        pageEnabled = page.isEnabled();
        axisPoint1 = e.s.curves.axis(input)[1];
        dialog->pressOk();
        return true;
    });
    // The click returns only after the dialog has closed, so the values recorded inside the
    // callback are final here.
    button->click();
    QVERIFY(seen);
    QCOMPARE(name, dialogName);
    QVERIFY(!pageEnabled);
    QCOMPARE(axisPoint1, ohms1);
    // Once the dialog is closed, the page is enabled again and the sender combo has moved to the
    // input's user column.
    QVERIFY(page.isEnabled());
    QCOMPARE(e.s.senderList(input)->index(), CurveSet::userColumn(input));
}

QTEST_MAIN(TstCurveDialogs)
#include "tst_curvedialogs.moc"
