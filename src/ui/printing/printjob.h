#pragma once

#include "printing/page.h"

#include <QDialog>
#include <QPrintPreviewDialog>
#include <QSizeF>
#include <functional>

class QAction;
class QPrinter;
class QWidget;

// One print command: the choice of printer, print preview or PDF, then the pages.
namespace PrintJob {

// The pages of one copy for a printable area of the given size in twips; called when the
// pages are drawn, so they show the state and the clock of that moment.
using Builder = std::function<Pages(const QSizeF &printableTwips)>;

// Offers "Print...", "Print preview..." and "Export PDF...". The printer dialog, whether
// from "Print..." or from the preview's Print, hides the print-to-file choice and the page
// range; its copy count is read and the copies are printed collated here. Without a printer
// installed the choice says so and leads to Export PDF, and the preview offers it beside its
// disabled Print. Cancelling any dialog, or a printer failure, ends the command silently; a
// PDF that cannot be written is reported.
void run(QWidget *parent, const QString &documentName, const Builder &build);

// Whether the system has a printer; tests put their own answer here.
extern std::function<bool()> printerInstalled;

// The printer dialog of the print commands: the printer and the copy count, no print to
// file, no page range. False when cancelled.
bool askPrinter(QPrinter *printer, QWidget *parent);

// A print preview whose Print asks through askPrinter() and prints the copies collated, with
// an "Export PDF..." beside it. Shown by run(); built apart for the tests.
class Preview : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    Preview(QPrinter *printer, const QString &documentName, const Builder &build,
            QWidget *parent = nullptr);
    QAction *printAction() const { return m_print; }
    QAction *pdfAction() const { return m_pdf; }

private:
    QAction *m_print = nullptr;
    QAction *m_pdf = nullptr;
};

} // namespace PrintJob

// The three ways out of a print command.
class PrintChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Cancelled, Printer, Preview, Pdf };
    // Without a printer "Print..." is disabled, a note says why and "Export PDF..." is the
    // default.
    explicit PrintChoiceDialog(bool printerInstalled = true, QWidget *parent = nullptr);
    Choice choice() const { return m_choice; }

private:
    Choice m_choice = Cancelled;
};
