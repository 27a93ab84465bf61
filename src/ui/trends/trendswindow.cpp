// SPDX-License-Identifier: GPL-3.0-or-later
#include "trendswindow.h"

#include "trendchart.h"

#include "trends/trendcsv.h"
#include "trends/trendrecorder.h"
#include "trends/trendseries.h"
#include "ui/widgets/filedialogs.h"

#include "monitor/monitorpage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Gives each list row a 14×14 square in its series' plot colour, so a row matches its line on the
// chart.
QIcon swatch(const QColor &c)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(c);
    return QIcon(pixmap);
}

} // namespace

// Everything is built before any connection is made. The recorder's sampled signal then drives the
// chart, the sample count and the grey marking of series, so each new sample refreshes all three.
// The two file choosers are public function members that tests can replace.
TrendsWindow::TrendsWindow(TrendRecorder *recorder, QWidget *parent)
    : QWidget(parent, Qt::Window), m_recorder(recorder)
{
    setObjectName(QStringLiteral("TrendsWindow"));
    setWindowTitle(tr("Trends"));
    chooseCsvFile = [this] {
        return FileDialogs::saveFileName(this, QString(), QString(), tr("CSV files (*.csv)"));
    };
    choosePictureFile = [this] {
        return FileDialogs::saveFileName(this, QString(), QString(), tr("Pictures (*.png *.svg)"));
    };

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("TrendSeries_List"));
    // There is one checkable row per series, in TrendSeries order. A row number is a series index
    // everywhere below: in seriesTicked, setSeriesShown and showSeriesValues.
    for (int s = 0; s < TrendSeries::count(); ++s) {
        auto *item = new QListWidgetItem(swatch(TrendChart::colour(s)), TrendSeries::header(s));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        m_list->addItem(item);
    }
    // The chart draws from the recorder's buffer through a const pointer, so the recorder must
    // outlive this window.
    m_chart = new TrendChart(&recorder->buffer());

    m_pause = new QPushButton(tr("Pause"));
    m_pause->setObjectName(QStringLiteral("TrendPause_Command"));
    auto *all = new QPushButton(tr("Show all"));
    auto *csv = new QPushButton(tr("Save as CSV..."));
    csv->setObjectName(QStringLiteral("TrendCsv_Command"));
    auto *picture = new QPushButton(tr("Save picture..."));
    picture->setObjectName(QStringLiteral("TrendPicture_Command"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("TrendCount_Label"));
    auto *bar = new QHBoxLayout;
    for (QPushButton *b : {m_pause, all, csv, picture})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(m_count);

    m_recording = new QLabel;
    m_recording->setObjectName(QStringLiteral("TrendRecording_Label"));
    m_recording->setWordWrap(true);
    m_readout = new QLabel;
    m_readout->setObjectName(QStringLiteral("TrendReadout_Label"));
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_list);
    splitter->addWidget(m_chart);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 900});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_recording);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_readout);
    resize(1180, 640);

    // Besides check changes, itemChanged also fires for setData, setForeground and setToolTip. The
    // code that changes those blocks the list's signals, so only a user's tick reaches
    // seriesTicked.
    connect(m_list, &QListWidget::itemChanged, this, &TrendsWindow::seriesTicked);
    connect(m_recorder, &TrendRecorder::sampled, m_chart, &TrendChart::refresh);
    connect(m_recorder, &TrendRecorder::sampled, this, &TrendsWindow::showCount);
    connect(m_recorder, &TrendRecorder::sampled, this, &TrendsWindow::showSeriesValues);
    connect(m_chart, &TrendChart::readoutChanged, this, &TrendsWindow::showReadout);
    connect(m_recorder, &TrendRecorder::activityChanged, this, &TrendsWindow::showRecording);
    // The caption follows every change of the chart's following state, including one the chart
    // makes itself, such as a drag that stops following.
    connect(m_chart, &TrendChart::followingChanged, this,
            [this](bool follow) { m_pause->setText(follow ? tr("Pause") : tr("Resume")); });
    connect(m_pause, &QPushButton::clicked, this, &TrendsWindow::togglePause);
    connect(all, &QPushButton::clicked, m_chart, &TrendChart::showAll);
    connect(csv, &QPushButton::clicked, this, [this] {
        const QString path = chooseCsvFile();
        // An empty name is a cancelled dialog: nothing is saved and no message is sent.
        if (path.isEmpty())
            return;
        QString error;
        // On failure, saveCsv fills error, and error is used only in that case.
        emit message(saveCsv(path, &error) ? tr("Trends saved to %1.").arg(path)
                                           : tr("The trends were not saved: %1").arg(error));
    });
    connect(picture, &QPushButton::clicked, this, [this] {
        const QString path = choosePictureFile();
        if (path.isEmpty())
            return;
        QString error;
        emit message(savePicture(path, &error) ? tr("Picture saved to %1.").arg(path)
                                               : tr("The picture was not saved: %1").arg(error));
    });

    // What a start of the genset shows first.
    QVector<int> start;
    // The labels become series indices. setSeriesShown ticks only rows whose index appears in the
    // resulting list.
    for (const char *label :
         {"Spe_lable", "Gen_ULN_Label(0)", "Gen_Freq_Label", "Oil_Label(0)", "Water_Temp_label(0)"})
        start << TrendSeries::indexOf(QLatin1String(label));
    setSeriesShown(start);
    // These calls fill every label once, before the first sample arrives.
    showCount();
    showSeriesValues();
    showRecording();
    showReadout(QString());
}

void TrendsWindow::setPageNames(const QStringList &names)
{
    m_pageNames = names;
    showRecording();
}

// The sentence is chosen by the recorder's activity. QStringList::value returns an empty string
// for an index it lacks. So before setPageNames, the page-free wording is used, and the page names
// quoted in the second case come out empty.
QString TrendsWindow::recordingText() const
{
    const int page = m_recorder->page();
    const QString shown = m_pageNames.value(page);
    switch (m_recorder->activity()) {
    case TrendRecorder::Activity::Recording: {
        const QString text = shown.isEmpty() ? tr("Recording every series listed, at each poll.")
                                             : tr("Recording every series listed, at each poll "
                                                  "of the \"%1\" page.")
                                                   .arg(shown);
        // The grey-series note is added only while the last sample lacks at least one value.
        return m_withoutValue == 0
                   ? text
                   : text + QLatin1Char(' ') + tr("The series in grey have no value in the poll.");
    }
    case TrendRecorder::Activity::PageWithoutMeasurements:
        return tr("Not recording: the poll of the \"%1\" page reads no measurements. Show "
                  "\"%2\" or \"%3\" to record.")
            .arg(shown, m_pageNames.value(MonitorPage::Engine),
                 m_pageNames.value(MonitorPage::Generator));
    case TrendRecorder::Activity::Waiting:
        break;
    }
    // The Waiting case falls through to here. It tells "never sampled" apart from "stalled" by
    // looking at the time of the newest sample, which is at index size() - 1.
    const TrendBuffer &b = m_recorder->buffer();
    if (b.isEmpty())
        return tr("Not recording: no measurements have come from the poll yet.");
    return tr("Not recording: no measurements since %1 (the module does not answer or the poll "
              "has stopped).")
        .arg(QDateTime::fromMSecsSinceEpoch(b.time(b.size() - 1))
                 .toString(QStringLiteral("HH:mm:ss")));
}

// A series counts as having no value when the newest sample holds NaN for it. With an empty
// buffer, no series is greyed.
void TrendsWindow::showSeriesValues()
{
    // A sender not fitted, a phase the wiring does not have: the label shows no number, and
    // nothing of that series is recorded.
    const TrendBuffer &b = m_recorder->buffer();
    int without = 0;
    // Without this blocker, each change of style would emit itemChanged, and seriesTicked would
    // reset the chart's series on every sample.
    const QSignalBlocker block(m_list);
    for (int s = 0; s < m_list->count(); ++s) {
        const bool none = !b.isEmpty() && std::isnan(b.value(b.size() - 1, s));
        without += none ? 1 : 0;
        QListWidgetItem *item = m_list->item(s);
        // The last state is stored in UserRole. A row is restyled only when its state flips, so a
        // steady poll touches no item.
        if (item->data(Qt::UserRole).toBool() == none)
            continue;
        item->setData(Qt::UserRole, none);
        item->setForeground(none ? QBrush(Qt::gray) : QBrush());
        item->setToolTip(none ? tr("No value in the last poll: not being recorded.") : QString());
    }
    // recordingText depends on m_withoutValue, so the text is rebuilt only when that count
    // changes.
    if (without != m_withoutValue) {
        m_withoutValue = without;
        showRecording();
    }
}

void TrendsWindow::showRecording()
{
    const bool recording = m_recorder->activity() == TrendRecorder::Activity::Recording;
    m_recording->setText(recordingText());
    // The text turns orange-brown while not recording. An empty style sheet restores the default
    // colour.
    m_recording->setStyleSheet(recording ? QString() : QStringLiteral("color: #a04000;"));
}

void TrendsWindow::showReadout(const QString &text)
{
    // An empty readout, from the pointer off the plot or no sample near it, shows the usage hint
    // instead.
    m_readout->setText(text.isEmpty() ? tr("Wheel: zoom the time axis. Drag: pan. Point at "
                                           "the plot for its values.")
                                      : text);
}

void TrendsWindow::setSeriesShown(const QVector<int> &series)
{
    // The signals are blocked so each setCheckState does not push a partial selection to the
    // chart. seriesTicked then runs once at the end.
    const QSignalBlocker block(m_list);
    for (int s = 0; s < m_list->count(); ++s)
        m_list->item(s)->setCheckState(series.contains(s) ? Qt::Checked : Qt::Unchecked);
    seriesTicked();
}

void TrendsWindow::seriesTicked()
{
    QVector<int> shown;
    // The indices are collected in row order, whatever the order of the ticks or of the list
    // passed to setSeriesShown. For example, {4, 1} is shown as {1, 4}.
    for (int s = 0; s < m_list->count(); ++s) {
        if (m_list->item(s)->checkState() == Qt::Checked)
            shown << s;
    }
    m_chart->setSeries(shown);
}

void TrendsWindow::togglePause()
{
    // The chart's followingChanged signal then relabels the button as Pause or Resume.
    m_chart->setFollowing(!m_chart->isFollowing());
}

void TrendsWindow::showCount()
{
    const TrendBuffer &b = m_recorder->buffer();
    // Index 0 is the oldest sample kept, so "since" is its time.
    m_count->setText(b.isEmpty() ? tr("No samples")
                                 : tr("Samples: %1 since %2")
                                       .arg(b.size())
                                       .arg(QDateTime::fromMSecsSinceEpoch(b.time(0)).toString(
                                           QStringLiteral("HH:mm:ss"))));
}

bool TrendsWindow::saveCsv(const QString &path, QString *error) const
{
    QVector<int> all;
    for (int s = 0; s < TrendSeries::count(); ++s)
        all << s;
    // The columns plotted, or every series when none is ticked.
    const QVector<int> series = m_chart->series().isEmpty() ? all : m_chart->series();
    return TrendCsv::save(path, m_recorder->buffer(), series, error);
}

bool TrendsWindow::savePicture(const QString &path, QString *error) const
{
    // The picture is at least 960×540 and grows with the chart. For example, an 800×600 chart
    // gives a 960×600 picture.
    const QSize size = m_chart->size().expandedTo(QSize(960, 540));
    // The suffix is compared without regard to case, so ".SVG" also takes the vector path.
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        // Through a temporary file, as every save: a failure leaves the old file.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            *error = file.errorString();
            return false;
        }
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(tr("Trends"));
        {
            QPainter p(&svg);
            m_chart->render(p, QRect(QPoint(0, 0), size));
        }
        // Only commit replaces the target file. A QSaveFile destroyed without commit discards its
        // temporary file.
        if (!file.commit()) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    // Every suffix other than svg is drawn into a raster image first.
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter p(&image);
        m_chart->render(p, image.rect());
    }
    const QString suffix = QFileInfo(path).suffix().toUpper();
    // The format comes from the upper-cased suffix: "chart.jpg" gives "JPG", and no suffix gives
    // PNG. A suffix Qt cannot write makes image.save fail.
    const QByteArray format = suffix.isEmpty() ? QByteArray("PNG") : suffix.toLatin1();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData()) ||
        !file.commit()) {
        *error = file.errorString().isEmpty() ? tr("the picture could not be written")
                                              : file.errorString();
        return false;
    }
    return true;
}
