#include "editconfigpage.h"

#include "enginepage.h"
#include "generatorpage.h"
#include "inputspage.h"
#include "ledpage.h"
#include "mainspage.h"
#include "miscpage.h"
#include "modulepage.h"
#include "outputspage.h"
#include "schedulerpage.h"
#include "smspage.h"
#include "startpage.h"
#include "timerspage.h"

#include "editorrulesview.h"

#include "access/session.h"
#include "editors/editorrules.h"
#include "editors/editorstate.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/controlbinder.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Pages taller than the window scroll instead of squeezing their rows.
QWidget *scrollable(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

EditConfigPage::EditConfigPage(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_tabs(new QTabWidget)
{
    m_tabs->setObjectName(QStringLiteral("SSTab2"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    EditorState &s = *context.editor;
    m_tabs->addTab(scrollable(new ModulePage(s, context.address)), tr("Module"));
    m_tabs->addTab(scrollable(new MiscPage(s)), tr("Misc"));
    m_tabs->addTab(scrollable(new InputsPage(s)), tr("Inputs"));
    m_tabs->addTab(scrollable(new OutputsPage(s)), tr("Outputs"));
    m_tabs->addTab(scrollable(new LedPage(s)), tr("LED"));
    QWidget *timers = scrollable(new TimersPage(s));
    m_tabs->addTab(timers, tr("Timers"));
    m_tabs->addTab(scrollable(new MainsPage(s)), tr("Mains"));
    auto *generator = new GeneratorPage(s);
    generator->setObjectName(QStringLiteral("GeneratorTab"));
    m_tabs->addTab(scrollable(generator), tr("Generator"));
    m_tabs->addTab(scrollable(new EnginePage(s)), tr("Engine"));
    m_tabs->addTab(scrollable(new SchedulerPage(s)), tr("Scheduler"));
    m_tabs->addTab(scrollable(new SmsPage(s)), tr("SMS"));
    m_tabs->addTab(scrollable(new StartPage(s)), tr("Start"));
    // The window's rule for showing pages; a page on its own keeps one of its own.
    CommandRegistry *rule = context.commands ? context.commands : new CommandRegistry(this);
    // An Operator sets the timers only.
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i) != timers)
            rule->addMinimumLevel(m_tabs->widget(i), Session::Technician);
    }
    // Frames and pictures the pages named after controls of the state follow them too.
    ControlBinder::bindTree(this, s.controls());
    EditorRules::attach(s)->setAccessLevel(context.session ? context.session->AccessLevel : 4);
    new EditorRulesView(this, s);
    // Without generator sensing there is no generator page.
    if (Control *sensing = s.controls()->find(QStringLiteral("GeneratorTab"))) {
        rule->addCondition(m_tabs->widget(7), sensing,
                           tr("the page \"%1\" is shown only while generator sensing is "
                              "ticked on the page \"%2\"")
                               .arg(m_tabs->tabText(7), m_tabs->tabText(1)));
    }
}
