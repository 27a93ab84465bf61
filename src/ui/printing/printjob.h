#pragma once

#include "printing/page.h"

#include <QDialog>
#include <QSizeF>
#include <functional>

class QWidget;

// One print command: the choice of printer, print preview or PDF, then the pages.
namespace PrintJob {

// The pages of one copy for a printable area of the given size in twips; called when the
// pages are drawn, so they show the state and the clock of that moment.
using Builder = std::function<Pages(const QSizeF &printableTwips)>;

// Offers "Print...", "Print preview..." and "Export PDF...". The printer dialog hides the
// print-to-file choice and the page range; its copy count is read and the copies are printed
// collated here. Cancelling any dialog, or a printer failure, ends the command silently; a
// PDF that cannot be written is reported.
void run(QWidget *parent, const QString &documentName, const Builder &build);

} // namespace PrintJob

// The three ways out of a print command.
class PrintChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Cancelled, Printer, Preview, Pdf };
    explicit PrintChoiceDialog(QWidget *parent = nullptr);
    Choice choice() const { return m_choice; }

private:
    Choice m_choice = Cancelled;
};
