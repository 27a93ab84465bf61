/*
 * Builds the module settings page, which sets the module's front-panel password digit by digit and
 * its display language, and reads both back from the module. The constructor pairs each
 * single-character digit box with a vertical scroll bar that steps 0 to 9, and adds a language
 * combo that is bound to the editor's list when an editor exists. Every module access
 * (readFromModule and the two Set handlers) runs as a callback handed to the link's whenFree. Key
 * presses in the digit boxes are caught by eventFilter and passed to ModulePassword::keyPressed,
 * which decides the box text and whether focus moves on.
 */
#include "modulepasswordpage.h"

#include "access/session.h"
#include "connection/moduleaddress.h"
#include "editors/editorstate.h"
#include "editors/optionlists.h"
#include "history/trailtexts.h"
#include "link/link.h"
#include "maintenance/modulepassword.h"
#include "maintenance/modulesettings.h"
#include "ui/widgets/broadcastwrite.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/controlbinder.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/statusline.h"
#include "ui/widgets/windowarchive.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

ModulePasswordPage::ModulePasswordPage(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("ModulePasswordPage"));

    auto *passFrame = new QGroupBox(tr("Module Config password"));
    auto *passRow = new QHBoxLayout(passFrame);
    passRow->addWidget(new QLabel(tr("Change password to")));
    passRow->addSpacing(8);
    for (int i = 0; i < ModulePassword::Digits; ++i) {
        auto *box = new QLineEdit;
        box->setObjectName(QStringLiteral("ModulePass_text(%1)").arg(i));
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        // Wide enough for two digit characters plus 14 pixels, so the single centred digit has
        // room around it.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 14);
        // The page sees each key press before the box does, so eventFilter can decide the text
        // instead of the line edit.
        box->installEventFilter(this);
        auto *spinner = new QScrollBar(Qt::Vertical);
        spinner->setObjectName(QStringLiteral("UpDown12(%1)").arg(i));
        spinner->setRange(0, 9);
        spinner->setInvertedAppearance(true); // the upper arrow counts up
        // Same height as the box, so the arrows line up with the digit beside them.
        spinner->setFixedSize(16, box->sizeHint().height());
        // Stepping the spinner rewrites the digit text, which fires textChanged below.
        connect(spinner, &QScrollBar::valueChanged, box,
                [box](int v) { box->setText(QString::number(v)); });
        connect(box, &QLineEdit::textChanged, spinner, [spinner](const QString &t) {
            // Without the blocker, the value set here would fire valueChanged and rewrite the box.
            // For example, a box emptied by Delete gives toInt() 0, and the box would be filled
            // with "0" instead of staying empty.
            const QSignalBlocker block(spinner);
            spinner->setValue(t.toInt());
        });
        // Kept so that showPassword, eventFilter and the Set handler can reach each digit by its
        // index.
        m_digits[size_t(i)] = box;
        m_spinners[size_t(i)] = spinner;
        passRow->addWidget(box);
        passRow->addWidget(spinner);
        passRow->addSpacing(4);
    }
    m_passSet = new QPushButton(tr("Set"));
    m_passSet->setObjectName(QStringLiteral("ModulePassSet_Command"));
    passRow->addSpacing(8);
    passRow->addWidget(m_passSet);
    passRow->addStretch();
    connect(m_passSet, &QPushButton::clicked, this,
            &ModulePasswordPage::ModulePassSet_Command_Click);

    auto *languageFrame = new QGroupBox(tr("Module language"));
    auto *languageRow = new QHBoxLayout(languageFrame);
    m_language = new QComboBox;
    // Word 50 of the configuration: the editors' list, so that a read, a load, a write and a
    // save all see the language chosen here.
    if (m_context.editor) {
        ControlBinder::bindComboBox(m_language, m_context.editor->Modulelanguage_Combo);
    } else {
        m_language->setObjectName(QStringLiteral("Modulelanguage_Combo"));
        // Without an editor, the combo keeps its own copy of the language list under the same
        // object name.
        m_language->addItems(OptionLists::moduleLanguages());
    }
    m_languageSet = new QPushButton(tr("Set"));
    m_languageSet->setObjectName(QStringLiteral("ModLanguage_Command"));
    languageRow->addWidget(m_language);
    languageRow->addSpacing(8);
    languageRow->addWidget(m_languageSet);
    languageRow->addStretch();
    connect(m_languageSet, &QPushButton::clicked, this,
            &ModulePasswordPage::ModLanguage_Command_Click);

    auto *frames = new QWidget;
    frames->setMaximumWidth(560);
    auto *v = new QVBoxLayout(frames);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(passFrame);
    v->addWidget(languageFrame);
    v->addStretch();
    auto *h = new QHBoxLayout(this);
    h->addWidget(frames);
    h->addStretch();

    // The form's digits until the module is read: the password the tool holds.
    showPassword(m_context.editor ? m_context.editor->ModulePassword : 0);
    // Both Set buttons are handed to the command registry only when the context has one.
    if (CommandRegistry *commands = m_context.commands) {
        commands->addModuleCommand(m_passSet);
        commands->addModuleCommand(m_languageSet);
    }
}

// ModulePassword::digits must return at least Digits texts, because each one is read by index.
// Setting a box's text also moves its spinner through textChanged.
void ModulePasswordPage::showPassword(int password)
{
    const QStringList digits = ModulePassword::digits(password);
    for (int i = 0; i < ModulePassword::Digits; ++i)
        m_digits[size_t(i)]->setText(digits.at(i));
}

// The language is read first and then the password. The slave address is taken when the callback
// runs, so it is the address current at that moment.
void ModulePasswordPage::readFromModule()
{
    m_context.link->whenFree(this, nullptr, [this] {
        ModuleSettings settings(*m_context.link);
        const quint8 slave = m_context.address->current();
        const int language = settings.readLanguage(slave);
        // Only an index inside the combo's range is applied. A negative or out-of-range result
        // leaves the shown language as it is.
        if (language >= 0 && language < m_language->count()) {
            // With an editor, the index goes to the editor's list that the combo is bound to,
            // rather than to the combo directly.
            if (m_context.editor)
                m_context.editor->Modulelanguage_Combo->setIndex(language);
            else
                m_language->setCurrentIndex(language);
        }
        const int password = settings.readPassword(slave);
        // A negative result leaves both the stored password and the boxes unchanged.
        if (password >= 0) {
            if (m_context.editor)
                m_context.editor->ModulePassword = quint16(password);
            showPassword(password);
        }
    });
}

bool ModulePasswordPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled here; every other event goes on to the base class.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Focus keys move on and Delete empties the box as usual; every other character key sets the
    // box and is then dropped.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Delete || key->text().isEmpty())
        return QWidget::eventFilter(watched, event);
    // The key is handled only if it was meant for one of the digit boxes. Returning true drops the
    // event, so the line edit never inserts the character itself. The box text then comes only
    // from keyPressed.
    for (int i = 0; i < ModulePassword::Digits; ++i) {
        if (watched == m_digits[size_t(i)]) {
            ModulePass_text_KeyPress(i, key->text().at(0).unicode());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// keyPressed gives the new text of the box and whether to move on. When it does, focus goes to the
// next box, and after the last box it goes to Set. With four digits, an advancing key in box 3
// focuses Set.
void ModulePasswordPage::ModulePass_text_KeyPress(int index, int charCode)
{
    const ModulePassword::KeyOutcome outcome = ModulePassword::keyPressed(charCode);
    m_digits[size_t(index)]->setText(outcome.text);
    if (!outcome.advance)
        return;
    if (index + 1 < ModulePassword::Digits)
        m_digits[size_t(index + 1)]->setFocus();
    else
        m_passSet->setFocus();
}

void ModulePasswordPage::ModulePassSet_Command_Click()
{
    // A refused write stops here, before the button is disabled.
    if (BroadcastWrite::refused(this, m_context))
        return;
    // The button stays disabled until the callback ends, whether the write succeeded or failed, so
    // a second click cannot queue another write.
    m_passSet->setEnabled(false);
    m_context.link->whenFree(this, nullptr, [this] {
        // The digits are read when the callback runs, not when the button was clicked.
        QStringList texts;
        for (QLineEdit *box : m_digits)
            texts.append(box->text());
        const int password = ModulePassword::value(texts);
        // The editor's copy of the password is updated before the write and is kept even if the
        // write fails.
        if (m_context.editor)
            m_context.editor->ModulePassword = quint16(password);
        const bool set = ModuleSettings(*m_context.link).setPassword(password);
        StatusLine::show(this, set ? tr("Module password set.")
                                   : BroadcastWrite::failureText(
                                         m_context, tr("The module password was not set.")));
        // A trail entry is recorded only when the write succeeded and the context has an archive.
        if (set && m_context.archive)
            m_context.archive->recordTrail(this, TrailTexts::modulePasswordChanged());
        // On failure, a message box is shown as well as the status line text.
        if (!set) {
            MessageBoxes::show(this, QMessageBox::Information, tr("Error"),
                               tr("Setting failure!      "), QMessageBox::Ok,
                               QStringLiteral("ModulePassFailure"));
        }
        m_passSet->setEnabled(true);
    });
}

void ModulePasswordPage::ModLanguage_Command_Click()
{
    if (BroadcastWrite::refused(this, m_context))
        return;
    m_languageSet->setEnabled(false);
    m_context.link->whenFree(this, nullptr, [this] {
        // The combo's current index is the value written to the module. The status text and the
        // trail entry also read the combo when the callback runs.
        const bool set = ModuleSettings(*m_context.link).setLanguage(m_language->currentIndex());
        StatusLine::show(this, set ? tr("Module language set to %1.").arg(m_language->currentText())
                                   : BroadcastWrite::failureText(
                                         m_context, tr("The module language was not set.")));
        if (set && m_context.archive) {
            m_context.archive->recordTrail(
                this, TrailTexts::moduleLanguageSet(m_language->currentIndex()));
        }
        m_languageSet->setEnabled(true);
    });
}
