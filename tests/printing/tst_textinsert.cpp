/*
 * Drives TextInsertDialog without any real dialog. Its chooseFont, chooseColour, chooseSaveFile,
 * chooseOpenFile and print members are replaced with lambdas, the *_Click handlers are called
 * directly, and the results are read back through card() and child widgets found by object name.
 * The tests check that legends are cut to 30 characters on construction and when typed, and that
 * the legend boxes grow with the font about their centre without clipping glyphs. They also check
 * that over-wide legends are marked, that a card saved to a file loads into another dialog, and
 * how the copy count text is turned into a number.
 */
#include "ui/printing/textinsertdialog.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

class TestTextInsert : public QObject
{
    Q_OBJECT

    static QLineEdit *box(TextInsertDialog &d, const char *name)
    {
        // findChild returns null when no widget has that name, so renaming a box crashes the test
        // instead of failing it.
        return d.findChild<QLineEdit *>(QLatin1String(name));
    }

private slots:
    void opensWithTheLegendsAndTheDefaults()
    {
        TextInsertDialog d({"Mains available", QString(35, 'L'), "Auto", "Alarm"}, false);
        QCOMPARE(box(d, "LED1")->text(), QString("Mains available"));
        QCOMPARE(box(d, "LED2")->text(), QString(30, 'L'));
        box(d, "LED3")->setText(QString(40, 'z'));
        // The same 30-character cap applies to text set after construction.
        QCOMPARE(box(d, "LED3")->text().size(), 30); // a typed legend fits its column too
        QCOMPARE(d.card().font, InsertCard::defaultFont());
        QCOMPARE(d.card().background, QColor(Qt::black));
        QCOMPARE(d.findChild<QLabel *>("FileLoad_Label")->text(), QString("None"));
        auto *pages = d.findChild<QTabWidget *>("SSTab1");
        QCOMPARE(pages->count(), 3);
        QVERIFY(!pages->isTabVisible(2));
        // A 10-point box is 200 twips (13 pixels) high; 20 points make it twice as high
        // about the same centre.
        const QRect before = box(d, "LED1")->geometry();
        QFont font;
        font.setFamily("Liberation Serif");
        font.setPointSizeF(20);
        // Returning true stands for an accepted choice; the font is written through the pointer.
        d.chooseFont = [font](QFont *f) {
            *f = font;
            return true;
        };
        d.Font_Click();
        const QRect after = box(d, "LED1")->geometry();
        // 20 points is 400 twips, and 400 / 15 = 26.67 pixels, rounded up to 27.
        QCOMPARE(after.height(), 27);
        QVERIFY(qAbs(after.center().y() - before.center().y()) <= 1);
        QCOMPARE(d.card().font.family, QString("Liberation Serif"));
        QCOMPARE(d.card().font.points, 20.0);
        d.chooseColour = [](const QColor &) { return QColor(Qt::red); };
        d.BackColor_Click();
        QCOMPARE(d.card().background, QColor(Qt::red));
        // An invalid colour stands for a cancelled choice, so the background stays red.
        d.chooseColour = [](const QColor &) { return QColor(); }; // cancelled
        d.BackColor_Click();
        QCOMPARE(d.card().background, QColor(Qt::red));
        d.Default_Click();
        QCOMPARE(d.card().font, InsertCard::defaultFont());
        QCOMPARE(d.card().background, QColor(Qt::black));
    }

    void legendBoxesShowWholeGlyphs_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("legend");
        QTest::newRow("10 pt, Chinese") << 10.0 << QString("页面文本");
        QTest::newRow("20 pt, Chinese") << 20.0 << QString("市电正常");
        QTest::newRow("36 pt, Chinese and Latin") << 36.0 << QString("发电 ON");
    }
    void legendBoxesShowWholeGlyphs()
    {
        QFETCH(double, points);
        QFETCH(QString, legend);
        TextInsertDialog d({legend, "Mains", "Auto", "Alarm"}, true);
        d.chooseFont = [points](QFont *f) {
            f->setFamily("Arial");
            f->setPointSizeF(points);
            f->setBold(true);
            return true;
        };
        d.Font_Click();
        d.findChild<QTabWidget *>("SSTab1")->setCurrentIndex(1);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QLineEdit *b = box(d, "LED1");
        // The height keeps its meaning: 20 twips a point, 15 twips a pixel, in whole pixels.
        QCOMPARE(b->height(), int(std::ceil(20 * points / 15 - 0.01)));
        // Counts bright pixels as ink and records the highest and lowest rows that hold any. With
        // no ink, top stays at the image height and bottom at -1.
        const auto ink = [](const QImage &image, int *top, int *bottom) {
            int count = 0;
            *top = image.height();
            *bottom = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) > 100) {
                        ++count;
                        *top = std::min(*top, y);
                        *bottom = std::max(*bottom, y);
                    }
                }
            }
            return count;
        };
        b->clearFocus(); // no cursor in the picture
        int top = 0, bottom = 0;
        const int shown = ink(b->grab().toImage(), &top, &bottom);
        // The same text drawn whole, white on black, with room all round.
        QImage whole(b->width(), b->height() * 3, QImage::Format_RGB32);
        whole.fill(Qt::black);
        QPainter painter(&whole);
        painter.setFont(b->font());
        painter.setPen(Qt::white);
        painter.drawText(whole.rect(), Qt::AlignCenter, legend);
        painter.end();
        int wholeTop = 0, wholeBottom = 0;
        const int all = ink(whole, &wholeTop, &wholeBottom);
        QVERIFY(all > 0);
        // Integer arithmetic: with 1000 reference pixels at least 970 must show in the box.
        QVERIFY2(shown >= all * 97 / 100,
                 qPrintable(QString("%1 of %2 ink pixels shown, rows %3-%4 "
                                    "of %5")
                                .arg(shown)
                                .arg(all)
                                .arg(top)
                                .arg(bottom)
                                .arg(b->height())));
        // The inked height matches the reference within one pixel, so neither the tops nor the
        // bottoms of the glyphs are cut.
        QVERIFY(qAbs((bottom - top) - (wholeBottom - wholeTop)) <= 1);
    }

    void legendsThatDoNotFitAreMarked()
    {
        TextInsertDialog d({"Mains", "GENERATOR AVAILABLE ON LOAD 1", "Auto", "Alarm"}, false);
        // Markers are named LEDFit1 to LEDFit4. isHidden is used because the dialog is never
        // shown, and isVisible would be false for every child.
        const auto marked = [&d](int k) {
            return !d.findChild<QWidget *>(QString("LEDFit%1").arg(k))->isHidden();
        };
        auto *note = d.findChild<QLabel *>("LegendFit_Note");
        QVERIFY(!marked(1));
        QVERIFY(marked(2));
        QVERIFY(!note->isHidden());
        QVERIFY(!box(d, "LED2")->toolTip().isEmpty());
        // Changing the text re-checks that legend at once, clearing its marker, the note and the
        // tooltip.
        box(d, "LED2")->setText("Generator");
        QVERIFY(!marked(2));
        QVERIFY(note->isHidden());
        QVERIFY(box(d, "LED2")->toolTip().isEmpty());
        // A larger font makes a short legend too wide.
        d.chooseFont = [](QFont *f) {
            // Only the size changes; the other properties of the font handed in are kept.
            f->setPointSizeF(40);
            return true;
        };
        // A font change re-checks every legend, not only the one edited.
        d.Font_Click();
        QVERIFY(marked(1));
        QVERIFY(marked(2));
        QVERIFY(!note->isHidden());
    }

    void savesLoadsAndPrintsTheCount()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("panel.ert");
        TextInsertDialog d({"One", "Two", "Three", "Four"}, false);
        d.chooseColour = [](const QColor &) { return QColor(0, 128, 255); };
        d.BackColor_Click();
        d.chooseSaveFile = [path] { return path; };
        d.SaveInsert_Click();
        // The label shows the file name without its directory.
        QCOMPARE(d.findChild<QLabel *>("FileLoad_Label")->text(), QString("panel.ert"));

        TextInsertDialog other({}, false);
        // An empty path stands for a cancelled choice.
        other.chooseOpenFile = [] { return QString(); }; // cancelled: nothing changes
        other.LoadInsert_Click();
        QCOMPARE(other.findChild<QLabel *>("FileLoad_Label")->text(), QString("None"));
        other.chooseOpenFile = [path] { return path; };
        other.LoadInsert_Click();
        QCOMPARE(box(other, "LED4")->text(), QString("Four"));
        QCOMPARE(other.card().background, QColor(0, 128, 255));
        QCOMPARE(other.findChild<QLabel *>("FileLoad_Label")->text(), QString("panel.ert"));

        int printed = -1;
        other.print = [&printed](const InsertCard &, int n) { printed = n; };
        auto *copies = other.findChild<QLineEdit *>("PrintCopies");
        // A negative count is printed as its absolute value: -3 gives 3 copies.
        copies->setText("-3");
        other.PrintInsert_Click();
        QCOMPARE(printed, 3);
        // Text that is no number resets the box to "0", and print is still called with 0.
        copies->setText("abc");
        other.PrintInsert_Click();
        QCOMPARE(copies->text(), QString("0"));
        QCOMPARE(printed, 0);
    }
};

QTEST_MAIN(TestTextInsert)
#include "tst_textinsert.moc"
