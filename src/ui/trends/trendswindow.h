// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class TrendChart;
class TrendRecorder;

// "Trends": the measurements the monitoring pages poll, recorded and plotted. Tick the series
// to plot; pause holds the view while the recording goes on.
class TrendsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TrendsWindow(TrendRecorder *recorder, QWidget *parent = nullptr);

    TrendChart *chart() const { return m_chart; }
    QListWidget *seriesList() const { return m_list; }
    void setSeriesShown(const QVector<int> &series);
    void togglePause();

    // The captions of the monitoring pages, in their order, for saying which page records.
    void setPageNames(const QStringList &names);
    // What is and is not being recorded, in words.
    QString recordingText() const;

    bool saveCsv(const QString &path, QString *error) const;
    // PNG (or any image format Qt writes) by the file's suffix; SVG for ".svg".
    bool savePicture(const QString &path, QString *error) const;

    // The file dialogs; tests put their own choice here. An empty name is a cancelled dialog.
    std::function<QString()> chooseCsvFile;
    std::function<QString()> choosePictureFile;

signals:
    // Shown in the main window's status bar.
    void message(const QString &text);

private:
    void seriesTicked();
    void showCount();
    void showRecording();
    void showSeriesValues();
    void showReadout(const QString &text);

    TrendRecorder *m_recorder;
    TrendChart *m_chart;
    QListWidget *m_list;
    QPushButton *m_pause;
    QLabel *m_readout;
    QLabel *m_count;
    QLabel *m_recording;
    QStringList m_pageNames;
    int m_withoutValue = 0; // series the last sample has no number for
};
