/*
 * Shows the progress of a configuration write in a small tool window with a bar, a percentage and
 * a Cancel button. The owner feeds percentages through setProgress. Reaching 100, or a cancelled
 * write, puts the bar back to 0 so the next write starts empty, and 100 also hides the window.
 * Cancel and Escape both run reject, which resets the bar, emits cancelRequested and hides the
 * window rather than ending with a result.
 */
#include "deliverdialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

DeliverDialog::DeliverDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_bar(new QProgressBar), m_percent(new QLabel), m_cancel(new QPushButton(tr("Cancel")))
{
    setObjectName(QStringLiteral("DeliverDialog"));
    setWindowTitle(tr("File transfer progress"));
    auto *title = new QLabel(tr("Write progress"));
    title->setObjectName(QStringLiteral("Label3"));
    m_bar->setObjectName(QStringLiteral("Deliver_ProgressBar"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    auto *done = new QLabel(tr("Have already completed"));
    done->setObjectName(QStringLiteral("Label2"));
    m_percent->setObjectName(QStringLiteral("Label1"));
    m_percent->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_bar);
    auto *row = new QHBoxLayout;
    row->addWidget(done);
    row->addWidget(m_percent);
    row->addStretch();
    row->addWidget(m_cancel);
    layout->addLayout(row);
    // The width is fixed at 360 pixels and the height comes from the layout, so every row fits.
    setFixedSize(360, sizeHint().height());
    setProgress(0);
    // Centred on the primary screen's free area; with no screen, the window system picks the
    // position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(m_cancel, &QPushButton::clicked, this, &DeliverDialog::reject);
}

int DeliverDialog::progress() const
{
    return m_bar->value();
}

void DeliverDialog::setProgress(int percent, bool cancelled)
{
    m_bar->setValue(percent);
    m_percent->setText(QStringLiteral("%1%").arg(percent));
    // A finish or a cancel leaves the bar at 0, so the next write starts from an empty bar and
    // progress() then reads 0.
    if (percent >= 100 || cancelled) {
        m_bar->setValue(0);
        m_percent->setText(QStringLiteral("0%"));
    }
    if (percent >= 100)
        hide();
}

void DeliverDialog::reject()
{
    setProgress(0);
    emit cancelRequested();
    hide();
}
