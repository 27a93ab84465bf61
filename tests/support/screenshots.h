#pragma once

// What every screenshot program does: read its arguments, load the Chinese texts, wait while
// the event loop runs, and save a widget as a picture.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <vector>

// The compiled texts every area embeds, as the login loads them.
inline QStringList embeddedTranslations()
{
    QStringList files;
    const QString dir = QStringLiteral(":/i18n/");
    for (const QString &qm : QDir(dir).entryList({QStringLiteral("*.qm")}))
        files << dir + qm;
    return files;
}

// <program> [OUTDIR] [--chinese] ...
struct ScreenOptions
{
    QString outDir;
    bool chinese = false;
    std::vector<std::unique_ptr<QTranslator>> translators;

    explicit ScreenOptions(const QStringList &args)
        : outDir(args.value(1, QStringLiteral("/work/screens"))),
          chinese(args.contains(QStringLiteral("--chinese")))
    {
        QDir().mkpath(outDir);
    }
    QString suffix() const { return chinese ? QStringLiteral("_zh") : QString(); }

    // With --chinese, installs each of the files that loads; they hold while this lives.
    void translate(const QStringList &qmFiles)
    {
        for (const QString &file : qmFiles) {
            auto t = std::make_unique<QTranslator>();
            if (chinese && t->load(file)) {
                QCoreApplication::installTranslator(t.get());
                translators.push_back(std::move(t));
            }
        }
    }
};

// Lets timers and the link run for a while.
inline void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void showAndSave(QWidget *w, const QString &path)
{
    w->show();
    QApplication::processEvents();
    if (!w->grab().save(path))
        qWarning("cannot save %s", qPrintable(path));
}
