#include "editconfigpage.h"

EditConfigPage::EditConfigPage(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
}
