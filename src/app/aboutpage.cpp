/*
 * Builds a page with a large bold title and a version label centred beneath it. The version label
 * stays empty until setVersion fills it.
 */
#include "aboutpage.h"

#include <QLabel>
#include <QVBoxLayout>

AboutPage::AboutPage(QWidget *parent) : QWidget(parent)
{
    auto *title = new QLabel(tr("VRN4750 for Windows"), this);
    title->setObjectName(QStringLiteral("Title_Label"));
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    title->setFont(f);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("Version_Label"));
    QFont v = m_version->font();
    v.setPointSize(v.pointSize() + 4);
    m_version->setFont(v);

    auto *layout = new QVBoxLayout(this);
    // Stretches above and below keep the two labels vertically centred.
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(m_version, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void AboutPage::setVersion(int major, int minor)
{
    // Major 2 and minor 5, for example, give "V2.5".
    m_version->setText(QStringLiteral("V%1.%2").arg(major).arg(minor));
}
