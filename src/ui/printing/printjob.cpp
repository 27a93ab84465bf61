/*
 * Runs one print command: PrintChoiceDialog picks printer, preview or PDF, and run() routes to
 * toPrinter, Preview or toPdf. Each route calls the Builder only when pages are to be drawn, with
 * that target's printable size in twips. paint() takes over the copy count, setting the printer to
 * one copy and repeating the pages collated. The preview's own Print action is replaced by one
 * that asks through askPrinter(), and an Export PDF action joins its toolbar.
 */
#include "printjob.h"

#include "printing/pagerenderer.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/messagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

PrintChoiceDialog::PrintChoiceDialog(bool printerInstalled, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintChoice"));
    setWindowTitle(tr("Print"));
    auto *layout = new QVBoxLayout(this);
    // Each button stores its choice and accepts; Cancel or closing rejects, which leaves m_choice
    // at Cancelled.
    const auto add = [this, layout](const QString &text, const char *name, Choice choice) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(32);
        connect(b, &QPushButton::clicked, this, [this, choice] {
            m_choice = choice;
            accept();
        });
        layout->addWidget(b);
        return b;
    };
    QPushButton *printer = add(tr("Print..."), "PrintChoice_Printer", Printer);
    add(tr("Print preview..."), "PrintChoice_Preview", Preview);
    QPushButton *pdf = add(tr("Export PDF..."), "PrintChoice_Pdf", Pdf);
    if (printerInstalled) {
        printer->setDefault(true);
    } else {
        printer->setEnabled(false);
        pdf->setDefault(true);
        pdf->setFocus();
        auto *note = new QLabel(tr("No printer is installed. Export PDF... keeps the pages as a "
                                   "file to print elsewhere."));
        note->setObjectName(QStringLiteral("PrintChoice_NoPrinter"));
        note->setWordWrap(true);
        layout->insertWidget(0, note);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

namespace PrintJob {

// A function object rather than a function, so tests can assign their own answer; by default it
// asks Qt for the installed printer names.
std::function<bool()> printerInstalled = [] {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
};

namespace {

// The copies the printer was asked for, drawn by us one after the other.
void paint(QPrinter *printer, const Builder &build)
{
    // The copies are drawn here, not by the printer: with 3 copies asked for, the printer is set
    // to 1 and the one-copy pages go to collated() with 3. A count below 1 counts as 1.
    const int copies = std::max(1, printer->copyCount());
    printer->setCopyCount(1);
    const Pages one = build(PageRenderer::printableTwips(printer));
    PageRenderer::render(collated(one, copies), printer); // a failure ends silently
}

void toPrinter(QWidget *parent, const QString &name, const Builder &build)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    if (askPrinter(&printer, parent))
        paint(&printer, build);
}

void toPdf(QWidget *parent, const QString &name, const Builder &build)
{
    // Proposes the document name with .pdf in the home directory; an empty path is a cancel and
    // nothing is written.
    const QString path = FileDialogs::saveFileName(parent, PrintChoiceDialog::tr("Export PDF..."),
                                                   QDir::home().filePath(name + ".pdf"),
                                                   PrintChoiceDialog::tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    // PDF pages are built for the page size PageRenderer gives PDFs, not for any printer's area; a
    // failure shows the renderer's reason.
    if (!PageRenderer::writePdf(build(PageRenderer::pdfPageTwips()), path, &error)) {
        MessageBoxes::show(parent, QMessageBox::Warning, PrintChoiceDialog::tr("Export PDF..."),
                           PrintChoiceDialog::tr("The PDF could not be written: %1").arg(error));
    }
}

// The preview's own Print action, found by the text the preview gives it.
QAction *previewPrintAction(QPrintPreviewDialog *preview)
{
    // Qt's own text in Qt's own context, looked up as the preview looked it up.
    static const char context[] = "QPrintPreviewDialog";
    // Comparing with the translated text finds the action in whatever language Qt shows; if
    // nothing matches, nullptr leaves the preview's own Print untouched.
    const QString text = QCoreApplication::translate(context, "Print");
    for (QAction *action : preview->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

bool askPrinter(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    dialog.setObjectName(QStringLiteral("PrinterDialog"));
    // setOptions replaces every option with the page size alone; the next two lines then keep
    // print to file and page range off.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

Preview::Preview(QPrinter *printer, const QString &documentName, const Builder &build,
                 QWidget *parent)
    : QPrintPreviewDialog(printer, parent)
{
    setObjectName(QStringLiteral("PrintPreview"));
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [build](QPrinter *p) { paint(p, build); });
    m_print = previewPrintAction(this);
    if (m_print) {
        // In place of the preview's own dialog, which offers a file and a page range.
        disconnect(m_print, nullptr, this, nullptr);
        connect(m_print, &QAction::triggered, this, [this, printer, build] {
            if (!askPrinter(printer, this))
                return;
            paint(printer, build);
            // The preview closes only after printing; a cancelled printer dialog leaves it open.
            accept();
        });
        if (!printerInstalled()) {
            m_print->setEnabled(false);
            m_print->setToolTip(PrintChoiceDialog::tr("No printer is installed"));
        }
    }
    m_pdf = new QAction(PrintChoiceDialog::tr("Export PDF..."), this);
    m_pdf->setObjectName(QStringLiteral("PrintPreview_Pdf"));
    connect(m_pdf, &QAction::triggered, this,
            [this, documentName, build] { toPdf(this, documentName, build); });
    if (auto *bar = findChild<QToolBar *>())
        bar->addAction(m_pdf);
}

void run(QWidget *parent, const QString &documentName, const Builder &build)
{
    PrintChoiceDialog choice(printerInstalled(), parent);
    if (choice.exec() != QDialog::Accepted)
        return;
    switch (choice.choice()) {
    case PrintChoiceDialog::Printer:
        toPrinter(parent, documentName, build);
        break;
    case PrintChoiceDialog::Preview: {
        // The printer lives in this case's scope and outlasts the modal preview, whose repaints
        // and Print both draw on it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        Preview preview(&printer, documentName, build, parent);
        preview.exec();
        break;
    }
    case PrintChoiceDialog::Pdf:
        toPdf(parent, documentName, build);
        break;
    case PrintChoiceDialog::Cancelled:
        break;
    }
}

} // namespace PrintJob
