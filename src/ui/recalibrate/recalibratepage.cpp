#include "recalibratepage.h"

#include <QTabWidget>
#include <QVBoxLayout>

RecalibratePage::RecalibratePage(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab11"));
    m_tabs->addTab(new QWidget, tr("Date / Time"));
    m_tabs->addTab(new QWidget, tr("Engine Run"));
    m_tabs->addTab(new QWidget, tr("Transducers"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}
