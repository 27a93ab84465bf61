// SPDX-License-Identifier: GPL-3.0-or-later
// bench_compare [ROUNDS]: compares the factory defaults with a configuration that differs in a
// dozen settings, every row listed, ROUNDS times (default 200) in English and again with the
// Chinese texts loaded; prints milliseconds per comparison and the rows and differences found.

#include "compare/configcomparison.h"
#include "config/registermap.h"
#include "editors/editorstate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QVector<quint16> defaults()
{
    EditorState s(false);
    s.startUp();
    return RegisterMap(s).fileWords();
}

void run(const char *language, bool chinese, int rounds, const QVector<quint16> &a,
         const QVector<quint16> &b)
{
    QVector<double> ms;
    QVector<ConfigComparison::Row> rows;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        QString error;
        if (!ConfigComparison::compare(a, b, chinese, &rows, &error)) {
            QTextStream(stdout) << language << ": refused: " << error << '\n';
            return;
        }
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    QTextStream(stdout) << language << ": " << rows.size() << " rows, "
                        << ConfigComparison::differences(rows) << " differ; mean "
                        << QString::number(sum / ms.size(), 'f', 2) << " ms, median "
                        << QString::number(ms.at(ms.size() / 2), 'f', 2) << " ms, max "
                        << QString::number(ms.last(), 'f', 2) << " ms per comparison\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = std::max(app.arguments().value(1, QStringLiteral("200")).toInt(), 1);
    const QVector<quint16> a = defaults();
    QVector<quint16> b = a;
    // A dozen settings of every kind: timers, thresholds, a list, a switch, a threshold's own
    // switch, a curve point, SMS selections.
    for (int k : {13, 14, 15, 17, 20})
        b[k] += 1;
    b[32] += 5;
    b[186] = b[186] == 0 ? 1 : 0;
    b[1] ^= 1;
    b[29] ^= 0x8000;
    b[55 + 4] += 30;
    b[367] ^= 0x0F;
    run("English", false, rounds, a, b);

    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString &qm : QDir(QStringLiteral(":/i18n/")).entryList({QStringLiteral("*.qm")})) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QStringLiteral(":/i18n/") + qm)) {
            QCoreApplication::installTranslator(t.get());
            translators.push_back(std::move(t));
        }
    }
    run("Chinese", true, rounds, a, b);
    return 0;
}
