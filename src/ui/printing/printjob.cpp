#include "printjob.h"

#include "printing/pagerenderer.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

PrintChoiceDialog::PrintChoiceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintChoice"));
    setWindowTitle(tr("Print"));
    auto *layout = new QVBoxLayout(this);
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
    add(tr("Print..."), "PrintChoice_Printer", Printer)->setDefault(true);
    add(tr("Print preview..."), "PrintChoice_Preview", Preview);
    add(tr("Export PDF..."), "PrintChoice_Pdf", Pdf);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

namespace PrintJob {

namespace {

// The copies the printer was asked for, drawn by us one after the other.
void paint(QPrinter *printer, const Builder &build)
{
    const int copies = std::max(1, printer->copyCount());
    printer->setCopyCount(1);
    const Pages one = build(PageRenderer::printableTwips(printer));
    PageRenderer::render(collated(one, copies), printer); // a failure ends silently
}

void toPrinter(QWidget *parent, const QString &name, const Builder &build)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paint(&printer, build);
}

void toPreview(QWidget *parent, const QString &name, const Builder &build)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&build](QPrinter *p) { paint(p, build); });
    preview.exec();
}

void toPdf(QWidget *parent, const QString &name, const Builder &build)
{
    QString path = QFileDialog::getSaveFileName(parent, PrintChoiceDialog::tr("Export PDF..."),
                                                QDir::home().filePath(name + ".pdf"),
                                                PrintChoiceDialog::tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QString error;
    if (!PageRenderer::writePdf(build(PageRenderer::pdfPageTwips()), path, &error)) {
        QMessageBox::warning(parent, PrintChoiceDialog::tr("Export PDF..."),
                             PrintChoiceDialog::tr("The PDF could not be written: %1").arg(error));
    }
}

} // namespace

void run(QWidget *parent, const QString &documentName, const Builder &build)
{
    PrintChoiceDialog choice(parent);
    if (choice.exec() != QDialog::Accepted)
        return;
    switch (choice.choice()) {
    case PrintChoiceDialog::Printer:
        toPrinter(parent, documentName, build);
        break;
    case PrintChoiceDialog::Preview:
        toPreview(parent, documentName, build);
        break;
    case PrintChoiceDialog::Pdf:
        toPdf(parent, documentName, build);
        break;
    case PrintChoiceDialog::Cancelled:
        break;
    }
}

} // namespace PrintJob
