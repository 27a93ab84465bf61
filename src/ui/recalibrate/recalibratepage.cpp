#include "recalibratepage.h"

RecalibratePage::RecalibratePage(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
}
