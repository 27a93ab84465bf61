#include "ui/printing/textinsertdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestTextInsert : public QObject
{
    Q_OBJECT

    static QLineEdit *box(TextInsertDialog &d, const char *name)
    {
        return d.findChild<QLineEdit *>(QLatin1String(name));
    }

private slots:
    void opensWithTheLegendsAndTheDefaults()
    {
        TextInsertDialog d({"Mains available", QString(35, 'L'), "Auto", "Alarm"}, false);
        QCOMPARE(box(d, "LED1")->text(), QString("Mains available"));
        QCOMPARE(box(d, "LED2")->text(), QString(30, 'L'));
        box(d, "LED3")->setText(QString(40, 'z'));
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
        d.chooseFont = [font](QFont *f) {
            *f = font;
            return true;
        };
        d.Font_Click();
        const QRect after = box(d, "LED1")->geometry();
        QCOMPARE(after.height(), 27);
        QVERIFY(qAbs(after.center().y() - before.center().y()) <= 1);
        QCOMPARE(d.card().font.family, QString("Liberation Serif"));
        QCOMPARE(d.card().font.points, 20.0);
        d.chooseColour = [](const QColor &) { return QColor(Qt::red); };
        d.BackColor_Click();
        QCOMPARE(d.card().background, QColor(Qt::red));
        d.chooseColour = [](const QColor &) { return QColor(); }; // cancelled
        d.BackColor_Click();
        QCOMPARE(d.card().background, QColor(Qt::red));
        d.Default_Click();
        QCOMPARE(d.card().font, InsertCard::defaultFont());
        QCOMPARE(d.card().background, QColor(Qt::black));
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
        QCOMPARE(d.findChild<QLabel *>("FileLoad_Label")->text(), QString("panel.ert"));

        TextInsertDialog other({}, false);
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
        copies->setText("-3");
        other.PrintInsert_Click();
        QCOMPARE(printed, 3);
        copies->setText("abc");
        other.PrintInsert_Click();
        QCOMPARE(copies->text(), QString("0"));
        QCOMPARE(printed, 0);
    }
};

QTEST_MAIN(TestTextInsert)
#include "tst_textinsert.moc"
