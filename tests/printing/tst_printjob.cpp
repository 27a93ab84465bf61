// The print command's choices and its preview: the preview's Print asks through the same
// restricted printer dialog as "Print...", and without a printer both lead to Export PDF.

#include "ui/printing/printjob.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

// Tests PrintChoiceDialog and PrintJob::Preview, setting PrintJob::printerInstalled to act as if a
// printer were present or absent.
class TestPrintJob : public QObject
{
    Q_OBJECT

    static Pages onePage(const QSizeF &)
    {
        // Ignores the page size and gives the preview a single page holding one text.
        Page page;
        page.addText(100, 100, QStringLiteral("Page"), PrintFont{});
        return {page};
    }

private slots:
    void cleanup()
    {
        // Runs after each test, so a test that reports no printer does not leave that answer for
        // the next one.
        PrintJob::printerInstalled = [] { return true; };
    }

    void choiceWithAndWithoutPrinter_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("printer installed") << true;
        QTest::newRow("no printer") << false;
    }
    void choiceWithAndWithoutPrinter()
    {
        QFETCH(bool, installed);
        PrintChoiceDialog choice(installed);
        auto *print = choice.findChild<QPushButton *>("PrintChoice_Printer");
        auto *pdf = choice.findChild<QPushButton *>("PrintChoice_Pdf");
        auto *note = choice.findChild<QLabel *>("PrintChoice_NoPrinter");
        QCOMPARE(print->isEnabled(), installed);
        QCOMPARE(print->isDefault(), installed);
        QCOMPARE(pdf->isDefault(), !installed);
        QCOMPARE(note != nullptr, !installed);
        if (note)
            QVERIFY(note->text().contains("Export PDF"));
        // Enter chooses the default.
        choice.show();
        QVERIFY(QTest::qWaitForWindowActive(&choice));
        QTest::keyClick(&choice, Qt::Key_Return);
        QCOMPARE(choice.choice(), installed ? PrintChoiceDialog::Printer : PrintChoiceDialog::Pdf);
    }

    void previewPrintAsksTheRestrictedDialog()
    {
        PrintJob::printerInstalled = [] { return true; };
        QPrinter printer;
        PrintJob::Preview preview(&printer, QStringLiteral("Doc"), onePage);
        QAction *print = preview.printAction();
        QVERIFY(print);
        QVERIFY(print->isEnabled());
        QString name;
        bool toFile = true;
        bool pageRange = true;
        // The timer fires inside the event loop of the modal dialog that trigger() opens. It
        // records the dialog's name and options and rejects it, so trigger() returns instead of
        // waiting.
        QTimer::singleShot(0, this, [&] {
            // Whatever comes up is closed, so that a wrong dialog fails instead of waiting.
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            if (!dialog) {
                name = modal ? modal->metaObject()->className() : "nothing";
                if (modal)
                    modal->reject();
                return;
            }
            name = dialog->objectName();
            toFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
            pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            dialog->reject();
        });
        print->trigger();
        // The restricted dialog is named "PrinterDialog" and offers neither printing to a file nor
        // a page range.
        QCOMPARE(name, QStringLiteral("PrinterDialog"));
        QVERIFY(!toFile);
        QVERIFY(!pageRange);
    }

    void previewWithoutPrinterOffersPdf()
    {
        // With no printer, Print stays in the preview but is disabled with a tooltip, and the
        // toolbar holds the PDF action instead.
        PrintJob::printerInstalled = [] { return false; };
        QPrinter printer;
        PrintJob::Preview preview(&printer, QStringLiteral("Doc"), onePage);
        QVERIFY(preview.printAction());
        QVERIFY(!preview.printAction()->isEnabled());
        QVERIFY(!preview.printAction()->toolTip().isEmpty());
        auto *bar = preview.findChild<QToolBar *>();
        QVERIFY(bar);
        QVERIFY(bar->actions().contains(preview.pdfAction()));
    }
};

QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
