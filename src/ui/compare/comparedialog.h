// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compare/configcomparison.h"
#include "ui/widgets/appcontext.h"

#include <QDialog>

#include <functional>

class ComparisonTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

// "Compare...": two configurations side by side, each the editors', a file or the module
// (read as "Read from controller" reads it, without changing the editors). Not modal.
class CompareDialog : public QDialog
{
    Q_OBJECT
public:
    enum Source { Editors, File, Module };

    explicit CompareDialog(AppContext &context, QWidget *parent = nullptr);

    // The two sources; a file source asks for its file when chosen (chooseFile).
    void setSource(int side, Source source, const QString &path = {});
    // Reads both sources and fills the table; false (with the reason shown) when one fails.
    bool compare();
    void cancel() { m_cancelled = true; }

    const QVector<ConfigComparison::Row> &rows() const { return m_rows; }
    ComparisonTable *table() const { return m_table; }
    bool saveCsv(const QString &path, QString *error);
    // Two configurations given with their names (the History window's): compared and shown
    // as the sources are.
    bool compareWords(const QVector<quint16> &a, const QString &nameA, const QVector<quint16> &b,
                      const QString &nameB);

    // The file dialogs; tests put their own choice here. An empty name is a cancelled dialog.
    std::function<QString()> chooseFile;
    std::function<QString()> chooseCsvFile;

signals:
    // Shown in the main window's status bar.
    void message(const QString &text);

private:
    bool load(int side, QVector<quint16> *words, QString *error);
    QString sourceName(int side) const;
    QVector<ConfigComparison::Row> shownRows() const;
    void showRows();
    void goTo(const ConfigComparison::Row &row);
    void setBusy(bool busy);
    // The sources now chosen head the table; a result of other sources is cleared.
    void showSources();

    AppContext &m_context;
    QComboBox *m_source[2] = {};
    QLabel *m_file[2] = {};
    QString m_path[2];
    Source m_shown[2] = {Editors, Module};
    QCheckBox *m_onlyDifferences = nullptr;
    QLabel *m_summary = nullptr;
    ComparisonTable *m_table = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_compare = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_csv = nullptr;
    QPushButton *m_print = nullptr;
    QStatusBar *m_status = nullptr;
    QVector<ConfigComparison::Row> m_rows;
    QString m_names[2];
    bool m_cancelled = false;
};
