#pragma once

#include "module/busscan.h"

#include <QDialog>

class ModuleAddress;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// "Find modules...": scans a range of addresses for modules, lists those that answer with
// their version, and makes the chosen one the module address.
class FindModulesDialog : public QDialog
{
    Q_OBJECT
public:
    FindModulesDialog(Link &link, ModuleAddress &address, QWidget *parent = nullptr);

    // Starts a scan of the range set in the dialog (Start does the same).
    void startScan();
    void setRange(int from, int to);
    BusScan &scan() { return m_scan; }
    QTreeWidget *list() const { return m_list; }
    QString statusText() const;
    // Close: mid-scan, cancels and closes once the probe on the line is over.
    void reject() override;

signals:
    // What happened, for the main window's status line.
    void message(const QString &text);

private:
    void addModule(int address, int versionTenths);
    void showProgress(int done, int total);
    void scanFinished(BusScan::End end);
    void takeChosen();
    void updateButtons();

    ModuleAddress &m_address;
    BusScan m_scan;
    bool m_closeWhenStopped = false;
    QSpinBox *m_from;
    QSpinBox *m_to;
    QProgressBar *m_progress;
    QLabel *m_status;
    QTreeWidget *m_list;
    QPushButton *m_start;
    QPushButton *m_cancel;
    QPushButton *m_take;
};
