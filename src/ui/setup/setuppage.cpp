#include "setuppage.h"

SetupPage::SetupPage(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
}
