#pragma once

#include "curves/curveset.h"

#include <QDialog>

class CurveChart;
class CurveEdit;
class EditorState;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ResistanceValidator;

// The curve editors: `OPCurve` for the two oil-pressure inputs, `TemFuelCurve` for the two
// temperature inputs and the fuel level. Opening runs the input's sender click and shows the
// curve of the sender chosen; OK stores the edit as the "User defined" curve and chooses it,
// Cancel copies the chosen sender's curve into the user column. Enter and Esc are Cancel;
// Left/Right select a point and Up/Down change it wherever the focus is.
class CurveDialog : public QDialog
{
    Q_OBJECT
public:
    CurveDialog(EditorState &state, CurveInput input, QWidget *parent = nullptr);
    ~CurveDialog() override;

    // The opening command: the main window is disabled while the dialog is open.
    static void run(EditorState &state, CurveInput input, QWidget *mainWindow);

    CurveEdit &edit() const { return *m_edit; }
    CurveChart *chart() const { return m_chart; }

    void pressOk();
    void pressCancel();

    // "Beyond": the edited curve to and from a CSV file; false with the reason on failure.
    bool exportCsv(const QString &path, QString *why) const;
    bool importCsv(const QString &path, QString *why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void reject() override;

private:
    void build();
    void refresh();
    void setBoxText(int p, const QString &text);
    void fitBoxFont(int p);
    bool previewKey(QObject *watched, QKeyEvent *event);
    int boxIndex(QObject *watched) const;
    void chooseExport();
    void chooseImport();

    EditorState &m_state;
    CurveInput m_input;
    CurveEdit *m_edit;
    CurveChart *m_chart = nullptr;
    QLineEdit *m_boxes[16] = {};
    ResistanceValidator *m_validators[16] = {};
    QLabel *m_ohms = nullptr;
    QSpinBox *m_spin = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    bool m_done = false;
};
