#include "configmanagerpage.h"

ConfigManagerPage::ConfigManagerPage(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
}
