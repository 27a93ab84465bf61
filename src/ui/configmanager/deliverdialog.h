#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Progress of a configuration write, shown modeless; Cancel stops the write after the
// register in progress.
class DeliverDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DeliverDialog(QWidget *parent = nullptr);

    int progress() const;
    // 100 resets the value and closes the dialog; a cancelled write resets it.
    void setProgress(int percent, bool cancelled = false);

signals:
    void cancelRequested();

protected:
    void reject() override; // Escape is Cancel

private:
    QProgressBar *m_bar;
    QLabel *m_percent;
    QPushButton *m_cancel;
};
