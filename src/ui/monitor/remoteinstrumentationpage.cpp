/*
 * Assembles the monitoring view: a status frame on top and a tab control with the five monitor
 * pages plus the event log, then ties the named widgets to the application context. The
 * constructor builds every widget first, because the binding steps after it find them by
 * objectName under this page. The address box and spinner are kept in step with the address object
 * both ways, bindMonitorControls links the pages to the monitor model, and the mode buttons are
 * connected by index. Model signals then drive the banner flashing, the mimic's switch blade and
 * the greying of stale values, and a trend recorder follows the tab shown.
 */
#include "remoteinstrumentationpage.h"

#include "monitorbinder.h"
#include "monitorpages.h"
#include "monitorwidgets.h"
#include "staleeffect.h"

#include "connection/moduleaddress.h"
#include "editors/optionlists.h"
#include "monitor/monitormodel.h"
#include "monitor/monitorpage.h"
#include "trends/trendrecorder.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/trends/trendswindow.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/statusline.h"
#include "ui/widgets/tabpanefill.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

RemoteInstrumentationPage::RemoteInstrumentationPage(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    auto *v = new QVBoxLayout(this);
    v->addWidget(statusFrame());

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab9"));
    m_tabs->addTab(MonitorPages::mimicPage(), tr("Mimic display"));
    m_tabs->addTab(MonitorPages::alarmsPage(), tr("Alarms"));
    m_tabs->addTab(MonitorPages::statusPage(), tr("status display"));
    m_tabs->addTab(MonitorPages::enginePage(), tr("Engine / Other"));
    m_tabs->addTab(MonitorPages::generatorPage(), tr("Generator / Mains"));
    // The event log is the sixth tab, index 5, after the five monitor pages.
    m_eventLog = new EventLogPage(context);
    m_tabs->addTab(m_eventLog, tr("Event log"));
    v->addWidget(m_tabs, 1);
    TabPaneFill::apply(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &RemoteInstrumentationPage::SSTab9_Click);

    // Runs after statusFrame and the pages exist, since the binding looks widgets up by name under
    // this page.
    bindAddress();
    // Without a monitor model there is no trend recorder, binding or greying, and openTrends then
    // does nothing.
    if (MonitorModel *model = m_context.monitor) {
        // Recording starts with the first measurements, whether the window is open or not.
        m_trends = new TrendRecorder(model, 0, this);
        // Given the current tab once, since currentChanged reports only later changes.
        m_trends->setPage(m_tabs->currentIndex());
        connect(m_tabs, &QTabWidget::currentChanged, m_trends, &TrendRecorder::setPage);
        model->setFunctionLists(OptionLists::inputFunctions(), OptionLists::outputFunctions());
        // The values grey while the module does not answer; the activity lamps show the
        // tool's own requests and stay as they are.
        for (QWidget *w : bindMonitorControls(this, model->controls())) {
            const QString name = w->objectName();
            if (name != QLatin1String("TXD_Lamp") && name != QLatin1String("RXD_Lamp"))
                m_values << w;
        }
        connect(model, &MonitorModel::bannerPhaseChanged, this,
                &RemoteInstrumentationPage::colourBanners);
        // Sets the banner colours for the current phase at once, rather than waiting for the next
        // bannerPhaseChanged.
        colourBanners(model->BannerPhase());
        auto *mimic = findChild<MimicWidget *>(QStringLiteral("Mimic"));
        connect(model, &MonitorModel::loadSwitchingChanged, mimic, &MimicWidget::setLoadSwitching);
        // The mimic greys as a whole, its lamps with it.
        m_values.erase(std::remove_if(m_values.begin(), m_values.end(),
                                      [mimic](QWidget *w) { return mimic->isAncestorOf(w); }),
                       m_values.end());
        m_values << mimic;
        connect(model, &MonitorModel::staleChanged, this, &RemoteInstrumentationPage::showStale);
        // Applies the model's current stale state once, since staleChanged fires only on later
        // changes.
        showStale(model->isStale());
    }
    for (const char *name : {"WARN_Text(1)", "SHUTDOWN_Text(1)", "TRIP_Text(1)", "WARN_Text(2)",
                             "SHUTDOWN_Text(2)", "TRIP_Text(2)"}) {
        // A name that is not found gives null, which the check below skips. The (1) banners
        // already sit on the alarm page itself.
        auto *banner = findChild<ClickableLabel *>(QLatin1String(name));
        // Only the banners of the status frame lead to the alarm page.
        if (banner && QByteArray(name).endsWith("(2)"))
            connect(banner, &ClickableLabel::clicked, this,
                    [this] { m_tabs->setCurrentIndex(MonitorPage::Alarms); });
    }
    // Indices 0 to 4 are the remote-control buttons, and 6 and 7 are the mimic's switch buttons.
    // Each click emits ModuleMode_Command_Click with its index. Only 0 to 4 are also registered
    // with the command registry, and only when one exists.
    for (int index : {0, 1, 2, 3, 4, 6, 7}) {
        auto *button =
            findChild<QPushButton *>(QStringLiteral("ModuleMode_Command(%1)").arg(index));
        m_moduleCommands.insert(index, button);
        connect(button, &QPushButton::clicked, this,
                [this, index] { emit ModuleMode_Command_Click(index); });
        if (index <= 4 && m_context.commands)
            m_context.commands->addModuleCommand(button);
    }
    m_remoteControlBox = findChild<QWidget *>(QStringLiteral("Remotecontrol_Box"));
    showPcTime();
}

QString RemoteInstrumentationPage::moduleCommandName(int index) const
{
    const QPushButton *button = m_moduleCommands.value(index);
    if (!button)
        return QString();
    // The tooltip names the button when it has one; otherwise its text is used, with spaces
    // simplified. Index 1 gives "Stop", and index 6, which has no tooltip, gives "MAINS SWITCH".
    // An index not in the map yields an empty string.
    return button->toolTip().isEmpty() ? button->text().simplified() : button->toolTip();
}

void RemoteInstrumentationPage::openTrends()
{
    if (!m_trends)
        return;
    // The window is made once and kept as a child of the page; later calls only show and raise it.
    if (!m_trendsWindow) {
        m_trendsWindow = new TrendsWindow(m_trends, this);
        QStringList pages;
        // Page names are taken when the window is first made, so they are the tab texts of that
        // moment.
        for (int i = 0; i < m_tabs->count(); ++i)
            pages << m_tabs->tabText(i);
        m_trendsWindow->setPageNames(pages);
        connect(m_trendsWindow, &TrendsWindow::message, this,
                [this](const QString &text) { StatusLine::show(this, text); });
    }
    m_trendsWindow->show();
    // raise and activateWindow bring an already open window to the front.
    m_trendsWindow->raise();
    m_trendsWindow->activateWindow();
}

int RemoteInstrumentationPage::currentPage() const
{
    return m_tabs->currentIndex();
}

QWidget *RemoteInstrumentationPage::statusFrame()
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("StatusFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *h = new QHBoxLayout(frame);

    h->addWidget(new QLabel(tr("Module address")));
    auto *address = new QLineEdit;
    address->setObjectName(QStringLiteral("Soft_ADDR_TextBox"));
    // The width is the sample text's advance plus 12 pixels for the frame.
    address->setFixedWidth(address->fontMetrics().horizontalAdvance(QStringLiteral("2540")) + 12);
    address->setToolTip(tr("Module Addr"));
    h->addWidget(address);
    // A vertical scroll bar, matched to the box's height, serves as an up/down spinner beside the
    // address box.
    auto *spinner = new QScrollBar(Qt::Vertical);
    spinner->setObjectName(QStringLiteral("Soft_ADDR_UpDown"));
    spinner->setFixedSize(16, address->sizeHint().height());
    spinner->setInvertedAppearance(true); // the upper arrow counts up
    spinner->setToolTip(tr("Module Addr"));
    h->addWidget(spinner);
    h->addSpacing(16);

    // The TXD and RXD lamps, each followed by its caption; the constructor keeps them out of the
    // stale greying.
    for (const char *name : {"TXD_Lamp", "RXD_Lamp"}) {
        h->addWidget(new LampWidget(QLatin1String(name), QColor(0, 200, 0)));
        h->addWidget(new QLabel(QByteArray(name).startsWith("TXD") ? QStringLiteral("TXD")
                                                                   : QStringLiteral("RXD")));
    }
    h->addSpacing(16);

    // Kept as members so showPcTime can write them without a lookup.
    m_pcDate =
        MonitorPages::valueLabel(QStringLiteral("PCDate_Label(1)"), QStringLiteral("2099-12-31"));
    m_pcTime =
        MonitorPages::valueLabel(QStringLiteral("PCTime_Label(1)"), QStringLiteral("23:59:59"));
    h->addWidget(new QLabel(tr("PC date")));
    h->addWidget(m_pcDate);
    h->addWidget(new QLabel(tr("PC time")));
    h->addWidget(m_pcTime);
    h->addSpacing(16);

    auto *model = new QLabel; // the module type: the monitor model's caption
    model->setObjectName(QStringLiteral("Label55(0)"));
    model->setToolTip(tr("Module type"));
    QFont bold = model->font();
    bold.setBold(true);
    model->setFont(bold);
    h->addWidget(model);
    h->addSpacing(16);
    auto *trends = new QPushButton(tr("Trends..."));
    trends->setObjectName(QStringLiteral("Trends_Command"));
    connect(trends, &QPushButton::clicked, this, &RemoteInstrumentationPage::openTrends);
    h->addWidget(trends);
    h->addStretch();

    const struct
    {
        const char *name;
        const char *style;
    } banners[] = {{"WARN_Text(2)", "background: #ffd800; color: black;"},
                   {"SHUTDOWN_Text(2)", ""},
                   {"TRIP_Text(2)", ""}};
    // NORMAL_Text(1) and the three (2) banners repeat the alarm page's names with another index.
    auto *normal = new QLabel;
    normal->setObjectName(QStringLiteral("NORMAL_Text(1)"));
    normal->setStyleSheet(
        QStringLiteral("background: #00a000; color: white; font-weight: bold; padding: 2px 8px;"));
    h->addWidget(normal);
    for (const auto &b : banners) {
        auto *banner = new ClickableLabel;
        banner->setObjectName(QLatin1String(b.name));
        banner->setStyleSheet(QLatin1String(b.style) +
                              QStringLiteral("font-weight: bold; padding: 2px 8px;"));
        // The pointing cursor marks the banners that lead to the alarm page.
        banner->setCursor(Qt::PointingHandCursor);
        h->addWidget(banner);
    }
    return frame;
}

void RemoteInstrumentationPage::bindAddress()
{
    ModuleAddress *address = m_context.address;
    auto *box = findChild<QLineEdit *>(QStringLiteral("Soft_ADDR_TextBox"));
    auto *spinner = findChild<QScrollBar *>(QStringLiteral("Soft_ADDR_UpDown"));
    if (!address || !box || !spinner)
        return;
    TextBox *text = address->Soft_ADDR_TextBox;
    ScrollBar *updown = address->Soft_ADDR_UpDown;
    // Box and spinner start from the address object's current values; afterwards each side follows
    // the other.
    box->setText(text->text());
    // The comparison avoids setting the box to its own text, which would move the cursor while the
    // user types.
    connect(text, &TextBox::changed, box, [box, text] {
        if (box->text() != text->text())
            box->setText(text->text());
    });
    // textEdited fires only for user edits, not for setText, so a change coming from the address
    // object is not written back to it.
    connect(box, &QLineEdit::textEdited, text, [text](const QString &t) { text->setText(t); });
    // editingFinished, on Return or on focus loss, hands over to the address object's own
    // focus-lost handling.
    connect(box, &QLineEdit::editingFinished, address, &ModuleAddress::textBoxFocusLost);

    // The range is copied once, at binding time.
    spinner->setRange(updown->minimum(), updown->maximum());
    spinner->setValue(updown->value());
    // This check, together with QScrollBar emitting nothing on an equal value, keeps the two
    // valueChanged connections from feeding each other endlessly.
    connect(updown, &ScrollBar::valueChanged, spinner, [spinner](int v) {
        if (spinner->value() != v)
            spinner->setValue(v);
    });
    connect(spinner, &QScrollBar::valueChanged, updown, [updown](int v) { updown->setValue(v); });
}

// phaseB true gives a coloured background with white text, and false a white background with
// coloured text. Since bannerPhaseChanged toggles it, the four banners flash. The whole style
// sheet is replaced, which is why the bold font and padding are restated.
void RemoteInstrumentationPage::colourBanners(bool phaseB)
{
    // Shutdown red and trip purple, alternating between text and background colour.
    const struct
    {
        const char *name;
        const char *colour;
    } flashing[] = {{"SHUTDOWN_Text(1)", "rgb(255, 0, 0)"},
                    {"SHUTDOWN_Text(2)", "rgb(255, 0, 0)"},
                    {"TRIP_Text(1)", "rgb(192, 0, 192)"},
                    {"TRIP_Text(2)", "rgb(192, 0, 192)"}};
    for (const auto &f : flashing) {
        auto *banner = findChild<QLabel *>(QLatin1String(f.name));
        if (!banner)
            continue;
        const QString colour = QLatin1String(f.colour);
        const QString colours = phaseB
                                    ? QStringLiteral("background: %1; color: white;").arg(colour)
                                    : QStringLiteral("background: white; color: %1;").arg(colour);
        banner->setStyleSheet(colours + QStringLiteral("font-weight: bold; padding: 2px 8px;"));
    }
}

void RemoteInstrumentationPage::showStale(bool stale)
{
    // setGraphicsEffect takes ownership and deletes the widget's previous effect. Each widget
    // therefore gets its own new StaleEffect while stale, and nullptr removes it.
    for (QWidget *w : std::as_const(m_values))
        w->setGraphicsEffect(stale ? new StaleEffect : nullptr);
}

void RemoteInstrumentationPage::showPcTime()
{
    // Reads the clock once, so the labels show the PC's local date and time as of this call.
    const QDateTime now = QDateTime::currentDateTime();
    m_pcDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    m_pcTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
}
