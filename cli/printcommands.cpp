#include "printcommands.h"

#include "cliport.h"

#include "config/configfile.h"
#include "editors/editorstate.h"
#include "printing/configprintout.h"
#include "printing/insertcard.h"
#include "printing/pagerenderer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTranslator>

namespace {

const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                      QStringLiteral("PDF file to write."), QStringLiteral("file"));
const QCommandLineOption chineseOption(QStringLiteral("chinese"),
                                       QStringLiteral("Print as the Chinese user interface does."));

// Parses the options shared by the print commands; false with exitCode set on wrong usage.
bool parsePrint(QCommandLineParser &parser, const QStringList &args, const QString &copiesHelp,
                QString *input, QString *output, int *copies, int &exitCode)
{
    parser.addOption(outputOption);
    parser.addOption(chineseOption);
    parser.addOption(
        {QStringLiteral("copies"), copiesHelp, QStringLiteral("n"), QStringLiteral("1")});
    parser.addHelpOption();
    if (!parseArguments(parser, args, exitCode))
        return false;
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "exactly one input file is required\n";
        exitCode = 2;
        return false;
    }
    *input = parser.positionalArguments().first();
    *output = parser.value(outputOption);
    if (output->isEmpty()) {
        err << "-o OUT.pdf is required\n";
        exitCode = 2;
        return false;
    }
    bool ok = false;
    *copies = parser.value(QStringLiteral("copies")).toInt(&ok);
    if (!ok || *copies < -MaxCopies || *copies > MaxCopies) {
        err << "--copies needs a whole number from -" << MaxCopies << " to " << MaxCopies << "\n";
        exitCode = 2;
        return false;
    }
    if (parser.isSet(chineseOption))
        installChineseTexts();
    return true;
}

int writePages(const Pages &pages, const QString &path)
{
    QTextStream err(stderr);
    if (pages.isEmpty()) {
        err << "Nothing to print: no copies asked for; no PDF written.\n";
        return 1;
    }
    QString error;
    if (!PageRenderer::writePdf(pages, path, &error)) {
        err << "The PDF could not be written: " << error << '\n';
        return 1;
    }
    QTextStream(stdout) << pages.size() << (pages.size() == 1 ? " page" : " pages")
                        << " written to " << path << '\n';
    return 0;
}

} // namespace

bool drawsPages(const QString &command)
{
    return command == QLatin1String("print-config") || command == QLatin1String("insert-cards");
}

void installChineseTexts()
{
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &name : files) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/i18n/") + name))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

int runPrintConfig(QStringList args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print a configuration file as the three pages of the printout, to PDF."));
    QString input, output;
    int copies = 1;
    int exitCode = 0;
    if (!parsePrint(parser, args, QStringLiteral("Number of copies, collated (default 1)."), &input,
                    &output, &copies, exitCode))
        return exitCode;

    // The editors as the window has them after start-up, then the file loaded into them.
    EditorState state(parser.isSet(chineseOption));
    state.startUp();
    state.Module_Option_Click();
    ConfigMessages::Message failure;
    if (!ConfigFile::load(state, input, &failure)) {
        QTextStream(stderr) << failure.title << ": " << failure.text.trimmed()
                            << "; no PDF written.\n";
        return 1;
    }
    return writePages(ConfigPrintout::pages(state, QDateTime::currentDateTime(), copies), output);
}

int runInsertCards(QStringList args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print insert cards of an .ert file, up to nine a page, to PDF."));
    QString input, output;
    int count = 1;
    int exitCode = 0;
    if (!parsePrint(parser, args, QStringLiteral("Number of cards (default 1)."), &input, &output,
                    &count, exitCode))
        return exitCode;

    QTextStream err(stderr);
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        err << input << ": " << file.errorString() << "; no PDF written.\n";
        return 1;
    }
    if (file.size() > InsertCard::MaxFileBytes) {
        err << input << ": not an insert file (too large); no PDF written.\n";
        return 1;
    }
    InsertCard card;
    card.LoadInsert(QString::fromUtf8(file.readAll()));
    const QSizeF page = PageRenderer::pdfPageTwips();
    return writePages(InsertCardPrintout::pages(card, count, page.width(), page.height()), output);
}
