/*
 * Lets the user scan a range of slave addresses for modules and choose one. Start passes the range
 * to BusScan, whose moduleFound, progress and finished signals fill the list, the progress bar and
 * the status text. updateButtons keeps the controls in step with whether a scan is running. Taking
 * an entry sets the address through ModuleAddress's first Soft_Addr_HScroll control. Closing
 * during a scan cancels it, and the dialog only closes once finished arrives.
 */
#include "findmodulesdialog.h"

#include "connection/moduleaddress.h"
#include "link/slaveaddress.h"
#include "module/identification.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

FindModulesDialog::FindModulesDialog(Link &link, ModuleAddress &address, QWidget *parent)
    : QDialog(parent), m_address(address), m_scan(link)
{
    setWindowTitle(tr("Find modules"));
    setObjectName(QStringLiteral("FindModulesDialog"));

    auto *range = new QHBoxLayout;
    m_from = new QSpinBox;
    m_from->setObjectName(QStringLiteral("Scan_From"));
    m_to = new QSpinBox;
    m_to->setObjectName(QStringLiteral("Scan_To"));
    for (QSpinBox *box : {m_from, m_to})
        box->setRange(SlaveAddress::Lowest, SlaveAddress::Highest);
    m_from->setValue(SlaveAddress::Lowest);
    m_to->setValue(SlaveAddress::Highest);
    // The range stays a range: each end limits the other.
    connect(m_from, &QSpinBox::valueChanged, m_to, [this](int v) { m_to->setMinimum(v); });
    connect(m_to, &QSpinBox::valueChanged, m_from, [this](int v) { m_from->setMaximum(v); });
    m_start = new QPushButton(tr("Start"));
    m_start->setObjectName(QStringLiteral("Scan_Start"));
    range->addWidget(new QLabel(tr("Addresses from")));
    range->addWidget(m_from);
    range->addWidget(new QLabel(tr("to")));
    range->addWidget(m_to);
    range->addStretch();
    range->addWidget(m_start);

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("Scan_Progress"));
    // A range of 0 to 1 at 0 shows an empty bar until the first scan sets the real total.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_status = new QLabel(tr("Each address is asked for the module's identification; an "
                             "address nobody answers takes the full time-out."));
    m_status->setObjectName(QStringLiteral("Scan_Status"));
    m_status->setWordWrap(true);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("Scan_List"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Address"), tr("Version")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setMinimumHeight(160);

    auto *buttons = new QDialogButtonBox;
    m_take = buttons->addButton(tr("Use this address"), QDialogButtonBox::AcceptRole);
    m_take->setObjectName(QStringLiteral("Scan_Take"));
    m_cancel = buttons->addButton(tr("Cancel scan"), QDialogButtonBox::ActionRole);
    m_cancel->setObjectName(QStringLiteral("Scan_Cancel"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    // Wide enough for the status line of either language on two lines at most.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);

    connect(m_start, &QPushButton::clicked, this, &FindModulesDialog::startScan);
    // The first connection stops the scan. The second disables the button, which also stops
    // showProgress from overwriting the cancelling text.
    connect(m_cancel, &QPushButton::clicked, &m_scan, &BusScan::cancel);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancel->setEnabled(false);
        m_status->setText(tr("Cancelling after the address being asked..."));
    });
    connect(m_take, &QPushButton::clicked, this, &FindModulesDialog::takeChosen);
    connect(close, &QPushButton::clicked, this, &FindModulesDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &FindModulesDialog::updateButtons);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &FindModulesDialog::takeChosen);
    connect(&m_scan, &BusScan::moduleFound, this, &FindModulesDialog::addModule);
    connect(&m_scan, &BusScan::progress, this, &FindModulesDialog::showProgress);
    connect(&m_scan, &BusScan::finished, this, &FindModulesDialog::scanFinished);
    updateButtons();
}

void FindModulesDialog::setRange(int from, int to)
{
    // The cross limits are widened first so the old values cannot clamp the new ones. For example,
    // with from 1 and to 5, setRange(10, 20) would otherwise stop from at 5. If from is above to,
    // to is raised to from, so setRange(30, 20) gives 30 to 30.
    m_from->setMaximum(SlaveAddress::Highest);
    m_to->setMinimum(SlaveAddress::Lowest);
    m_from->setValue(from);
    m_to->setValue(to);
}

QString FindModulesDialog::statusText() const
{
    return m_status->text();
}

void FindModulesDialog::startScan()
{
    // The list is cleared even when start refuses, and the progress and status are left as they
    // were.
    m_list->clear();
    if (!m_scan.start(m_from->value(), m_to->value()))
        return;
    m_progress->setRange(0, m_scan.total());
    m_progress->setValue(0);
    m_status->setText(tr("Asking address %1...").arg(m_from->value()));
    updateButtons();
}

void FindModulesDialog::addModule(int address, int versionTenths)
{
    auto *item = new QTreeWidgetItem(
        m_list, {QString::number(address), Identification::versionText(versionTenths)});
    // The address is kept as data, so takeChosen does not depend on the column's displayed text.
    item->setData(0, Qt::UserRole, address);
    // The first module found becomes the current item, which enables the take button once the scan
    // ends.
    if (m_list->topLevelItemCount() == 1)
        m_list->setCurrentItem(item);
}

void FindModulesDialog::showProgress(int done, int total)
{
    m_progress->setValue(done);
    // The address shown is the start plus the count done. For example, from 5 with done 2 shows
    // "Asking address 7 (3 of N)". At done equal to total the text is left for scanFinished.
    if (done < total && m_cancel->isEnabled())
        m_status->setText(tr("Asking address %1 (%2 of %3); modules found so far: %4")
                              .arg(m_from->value() + done)
                              .arg(done + 1)
                              .arg(total)
                              .arg(m_list->topLevelItemCount()));
}

void FindModulesDialog::scanFinished(BusScan::End end)
{
    // The count comes from the scan's own results, not from the rows in the list.
    const int found = int(m_scan.found().size());
    QString text;
    switch (end) {
    case BusScan::End::Completed:
        text = tr("Addresses %1 to %2 asked; modules found: %3.")
                   .arg(m_from->value())
                   .arg(m_to->value())
                   .arg(found);
        break;
    case BusScan::End::Cancelled:
        text = tr("Scan cancelled after %1 of %2 addresses; modules found: %3.")
                   .arg(m_scan.done())
                   .arg(m_scan.total())
                   .arg(found);
        break;
    case BusScan::End::PortFailed:
        text =
            tr("The scan stopped: the port is not open or failed. Modules found: %1.").arg(found);
        break;
    }
    m_status->setText(text);
    // The same text goes to the caller through message, for every way the scan can end.
    emit message(text);
    updateButtons();
    // This is the deferred close asked for by reject during a scan. The flag is cleared first and
    // QDialog::reject is called directly, so the override is not entered again.
    if (m_closeWhenStopped) {
        m_closeWhenStopped = false;
        QDialog::reject();
    }
}

void FindModulesDialog::takeChosen()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // Nothing happens during a scan or with no current item. This also covers a double click made
    // while scanning.
    if (!item || m_scan.isRunning())
        return;
    const int address = item->data(0, Qt::UserRole).toInt();
    // As the module address controls are set by hand: the current address, the setting and
    // the monitoring tab's box follow.
    m_address.Soft_Addr_HScroll[0]->setValue(address);
    emit message(tr("Module address set to %1.").arg(address));
    accept();
}

void FindModulesDialog::reject()
{
    // Closing mid-scan waits for the probe on the line; the dialog goes once the scan stopped.
    if (m_scan.isRunning()) {
        // The finished handler performs this close once the scan has stopped.
        m_closeWhenStopped = true;
        m_scan.cancel();
        m_cancel->setEnabled(false);
        return;
    }
    QDialog::reject();
}

void FindModulesDialog::updateButtons()
{
    const bool running = m_scan.isRunning();
    m_start->setEnabled(!running);
    m_from->setEnabled(!running);
    m_to->setEnabled(!running);
    m_cancel->setEnabled(running);
    // Taking is allowed only when idle and with a current item, matching the checks in takeChosen.
    m_take->setEnabled(!running && m_list->currentItem());
}
