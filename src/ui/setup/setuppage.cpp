/*
 * Builds the Setup window: a tab widget holding a communications and security page and the module
 * password page. The communications page mirrors the port manager's list in an editable combo. A
 * choice from the list, or a typed entry taken on Enter, goes to the port manager, and the status
 * line then says whether the port is open. The network allowance spin box and the port manager
 * follow each other both ways. The address label follows the module address scroll bar, and the
 * Find modules dialog is made on first use and reused afterwards.
 */
#include "setuppage.h"

#include "changepasswordframe.h"
#include "findmodulesdialog.h"
#include "modulepasswordpage.h"

#include "access/session.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "link/transport.h"
#include "module/linemodules.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/statusline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

SetupPage::SetupPage(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab10"));
    m_tabs->addTab(buildCommunications(), tr("Communications / security"));
    m_modulePassword = new ModulePasswordPage(m_context);
    m_tabs->addTab(m_modulePassword, tr("Module Password"));
    // Click of SSTab10: the module password page shows what the module holds.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        // Index 1 is the module password page, because it is the second tab added.
        if (page == 1)
            m_modulePassword->readFromModule();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

QWidget *SetupPage::buildCommunications()
{
    auto *page = new QWidget;
    // The frames keep a readable width instead of stretching across a wide window.
    auto *column = new QWidget;
    column->setMaximumWidth(560);
    m_commsLayout = new QVBoxLayout(column);
    m_commsLayout->setContentsMargins(0, 0, 0, 0);
    auto *pageLayout = new QHBoxLayout(page);
    pageLayout->addWidget(column);
    pageLayout->addStretch();

    auto *frame = new QGroupBox(tr("Communications settings"));
    frame->setObjectName(QStringLiteral("Comm_Frame"));
    auto *form = new QFormLayout(frame);
    // Fields keep their size hint instead of stretching to the form's width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_combo = new QComboBox;
    m_combo->setObjectName(QStringLiteral("COM_Combo"));
    m_combo->setMinimumContentsLength(24);
    // A network port is typed in: tcp://HOST:PORT or mbtcp://HOST:PORT.
    m_combo->setEditable(true);
    // Typed text is never added to the combo's own items. Its entries come only from the port
    // manager through refreshPorts.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->lineEdit()->setPlaceholderText(tr("COM port, or tcp://host:port"));
    m_combo->setToolTip(tr("Choose a port, or type a device path, tcp://HOST:PORT (serial "
                           "device server) or mbtcp://HOST:PORT (Modbus TCP gateway) and press "
                           "Enter."));
    form->addRow(tr("COM port :"), m_combo);
    form->addRow(tr("Baud rate :"), new QLabel(QStringLiteral("9600")));
    form->addRow(tr("Data bits :"), new QLabel(QStringLiteral("8")));
    form->addRow(tr("Parity :"), new QLabel(tr("No")));
    form->addRow(tr("Stop bits :"), new QLabel(QStringLiteral("2")));
    m_allowance = new QSpinBox;
    m_allowance->setObjectName(QStringLiteral("NetAllowance_Spin"));
    // The allowance is 0 to 10000 ms, in steps of 50.
    m_allowance->setRange(0, 10000);
    m_allowance->setSingleStep(50);
    m_allowance->setSuffix(tr(" ms"));
    m_allowance->setToolTip(tr("Added to every answer time-out on a network port"));
    m_allowance->setValue(m_context.ports->networkAllowanceMs());
    form->addRow(tr("Network allowance :"), m_allowance);
    // This connection and the next keep the spin box and the port manager in step both ways.
    // QSpinBox::setValue with the value it already holds emits no valueChanged, so a round trip
    // stops at the spin box.
    connect(m_allowance, &QSpinBox::valueChanged, m_context.ports,
            &PortManager::setNetworkAllowanceMs);
    connect(m_context.ports, &PortManager::networkAllowanceChanged, m_allowance,
            &QSpinBox::setValue);
    // The address row appears only when both the address and the link exist, since the Find
    // modules dialog is built from both.
    if (m_context.address && m_context.link) {
        // The module address every request goes to, and the way to find it on the line.
        ScrollBar *current = m_context.address->Soft_Addr_HScroll[0];
        // The label starts from the first address scroll bar's value and then follows its changes.
        m_addressLabel = new QLabel(QString::number(current->value()));
        m_addressLabel->setObjectName(QStringLiteral("Setup_Addr_Label"));
        connect(current, &ScrollBar::valueChanged, m_addressLabel,
                [this](int v) { m_addressLabel->setText(QString::number(v)); });
        auto *find = new QPushButton(findModulesCaption());
        find->setObjectName(QStringLiteral("FindModules_Command"));
        connect(find, &QPushButton::clicked, this, &SetupPage::openFindModules);
        auto *addressRow = new QHBoxLayout;
        addressRow->addWidget(m_addressLabel);
        addressRow->addSpacing(12);
        addressRow->addWidget(find);
        form->addRow(tr("Module address :"), addressRow);
    }
    m_commsLayout->addWidget(frame);
    auto *security = new QGroupBox(tr("Security settings"));
    security->setObjectName(QStringLiteral("Security_Frame"));
    auto *securityLayout = new QVBoxLayout(security);
    // Off at start: remote start and stop are offered only once the user asks for them.
    m_controlCheck = new QCheckBox(tr("Remote control enabled"));
    m_controlCheck->setObjectName(QStringLiteral("Control_Check"));
    securityLayout->addWidget(m_controlCheck);
    m_commsLayout->addWidget(security);
    auto *changePassword = new ChangePasswordFrame;
    m_commsLayout->addWidget(changePassword);
    // The change-password frame is tied to the Engineer level through the command registry, when
    // there is one.
    if (m_context.commands)
        m_context.commands->addMinimumLevel(changePassword, Session::Engineer);
    m_commsLayout->addStretch();

    ComboList *ports = m_context.ports->COM_Combo();
    // Any change of the port manager's list, and any click on it, rebuilds the combo.
    connect(ports, &Control::appearanceChanged, this, &SetupPage::refreshPorts);
    connect(ports, &ComboList::clicked, this, &SetupPage::refreshPorts);
    connect(m_combo, &QComboBox::activated, this, [this, ports](int index) {
        // Choosing the entry already chosen opens it again, as a click on the list does.
        if (index == ports->index())
            ports->setIndex(-1);
        ports->setIndex(index);
        // The status text names the list's current entry after the choice has been applied.
        tellPortChosen(ports->currentText());
    });
    // A typed port is taken only on Enter, not on every keystroke.
    connect(m_combo->lineEdit(), &QLineEdit::returnPressed, this, &SetupPage::takeTypedPort);
    refreshPorts();
    return page;
}

void SetupPage::takeTypedPort()
{
    const QString text = m_combo->currentText().trimmed();
    PortManager *ports = m_context.ports;
    if (text.isEmpty() || text == ports->COM_Combo()->currentText())
        return; // the entry chosen already: the list's own choice opens it again
    // A rejected entry is reported and the combo is reset from the port manager's list. For
    // example, typing "abc" leaves no stray text behind and shows the current choice again.
    if (!ports->takeTypedEntry(text)) {
        StatusLine::show(this, tr("\"%1\" is not a port: type a device path, tcp://HOST:PORT or "
                                  "mbtcp://HOST:PORT.")
                                   .arg(text));
        refreshPorts();
        return;
    }
    tellPortChosen(text);
}

// The text reflects whether the port is open after the choice, as the port manager reports it.
void SetupPage::tellPortChosen(const QString &name)
{
    // Replaces what was said of the port chosen before.
    StatusLine::show(this, m_context.ports->port()->isOpen()
                               ? tr("Port %1 opened.").arg(name)
                               : tr("Port %1 could not be opened.").arg(name));
}

void SetupPage::refreshPorts()
{
    const ComboList *ports = m_context.ports->COM_Combo();
    // Signals are blocked, so clearing, refilling and setting the index of the combo reach no
    // other listener.
    const QSignalBlocker block(m_combo);
    // The items are rebuilt only when the count differs or an entry's text differs. A refresh with
    // the same three entries just sets the index.
    if (m_combo->count() != ports->count() || [&] {
            for (int i = 0; i < ports->count(); ++i)
                if (m_combo->itemText(i) != ports->entries().at(i))
                    return true;
            return false;
        }()) {
        m_combo->clear();
        m_combo->addItems(ports->entries());
    }
    m_combo->setCurrentIndex(ports->index());
    // With no entry chosen, the edit text is cleared, so text typed earlier does not remain.
    if (ports->index() < 0)
        m_combo->setEditText(QString());
}

FindModulesDialog *SetupPage::openFindModules()
{
    // The dialog is made once, as a child of this page. Later calls show, raise and activate the
    // same dialog.
    if (!m_findModules) {
        m_findModules = new FindModulesDialog(*m_context.link, *m_context.address, this);
        // The line modules, if present, follow the dialog's scan. This is connected once, together
        // with the dialog.
        if (m_context.lineModules)
            m_context.lineModules->follow(m_findModules->scan());
        // Modal to the window: the port and the address stay as they are while it scans.
        m_findModules->setWindowModality(Qt::WindowModal);
        connect(m_findModules, &FindModulesDialog::message, this,
                [this](const QString &text) { StatusLine::show(this, text); });
    }
    m_findModules->show();
    m_findModules->raise();
    m_findModules->activateWindow();
    return m_findModules;
}
