#include "remoteinstrumentationpage.h"

RemoteInstrumentationPage::RemoteInstrumentationPage(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
}
