/*
 * Turns a configuration file or an insert-card file into a PDF from the command line. Both
 * commands read their shared options through parsePrint and build only the distinct pages. They
 * then pass writePages a function that maps each output page number to one of those pages, so a
 * page that repeats is drawn once however many times it appears. With --chinese the translators
 * are installed before any page is drawn.
 */
#include "printcommands.h"

#include "cliport.h"

#include "config/configfile.h"
#include "editors/editorstate.h"
#include "platform/inputfile.h"
#include "platform/outputfile.h"
#include "printing/configprintout.h"
#include "printing/insertcard.h"
#include "printing/pagerenderer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTranslator>

#include <unistd.h>

namespace {

const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                      QStringLiteral("PDF file to write (- for standard output)."),
                                      QStringLiteral("file"));
const QCommandLineOption chineseOption(QStringLiteral("chinese"),
                                       QStringLiteral("Print as the Chinese user interface does."));

// Parses the options shared by the print commands; false with exitCode set on wrong usage.
bool parsePrint(QCommandLineParser &parser, const QStringList &args, const QString &copiesHelp,
                QString *input, QString *output, int *copies, int &exitCode)
{
    // The options are added to the caller's parser, so the caller can still test them afterwards,
    // as runPrintConfig does with chineseOption.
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
    // Negative counts inside the range pass here. runPrintConfig turns any count below 1 into zero
    // pages, while runInsertCards takes the absolute value, so --copies -3 prints three cards but
    // no configuration.
    if (!ok || *copies < -MaxCopies || *copies > MaxCopies) {
        err << "--copies needs a whole number from -" << MaxCopies << " to " << MaxCopies << "\n";
        exitCode = 2;
        return false;
    }
    // This runs before the pages are built, so their texts come out translated.
    if (parser.isSet(chineseOption))
        installChineseTexts();
    return true;
}

// Writes `count` pages, page i being distinct[at(i)], each drawn once however many copies.
int writePages(const Pages &distinct, qint64 count, const PdfPageRepeat::PageAt &at,
               const QString &path)
{
    QTextStream err(stderr);
    // A zero count or an empty page list writes no file and gives exit status 1, not the usage
    // status 2.
    if (count <= 0 || distinct.isEmpty()) {
        err << "Nothing to print: no copies asked for; no PDF written.\n";
        return 1;
    }
    // Progress on a terminal only: a script reading stderr gets no carriage returns.
    const bool terminal = isatty(STDERR_FILENO);
    const auto progress = [&err, terminal](qint64 written, qint64 total) {
        // Progress is shown only for runs of 1000 pages or more, so short runs print nothing but
        // the final report.
        if (terminal && total >= 1000)
            err << "\rWriting page " << written << " of " << total << Qt::flush;
    };
    QString error;
    const bool ok = PageRenderer::writePdf(distinct, count, at, path, &error, progress);
    // This uses the same 1000-page threshold as the progress lambda and ends the carriage-return
    // line, so the next message starts on a fresh line.
    if (terminal && count >= 1000)
        err << '\n';
    if (!ok) {
        err << "The PDF could not be written: " << error << '\n';
        return 1;
    }
    // With the PDF on standard output, the report goes beside it.
    QTextStream report(OutputFile::namesStandardOutput(path) ? stderr : stdout);
    report << count << (count == 1 ? " page" : " pages") << " written to " << path << '\n';
    return 0;
}

} // namespace

bool drawsPages(const QString &command)
{
    return command == QLatin1String("print-config") || command == QLatin1String("insert-cards");
}

void installChineseTexts()
{
    // Every .qm file under :/i18n is tried. A translator that loads is parented to the application
    // so it stays alive until exit, and one that fails is deleted.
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
    QString notice;
    // On failure only the message's title and trimmed text are printed, and the exit status is 1.
    if (!ConfigFile::load(state, input, &failure, &notice)) {
        QTextStream(stderr) << failure.title << ": " << failure.text.trimmed()
                            << "; no PDF written.\n";
        return 1;
    }
    // A notice does not stop printing; it is printed with the file name and the PDF is still
    // written.
    if (!notice.isEmpty())
        QTextStream(stderr) << input << ": " << notice << '\n';
    const Pages one = ConfigPrintout::pages(state, QDateTime::currentDateTime());
    const qint64 perCopy = one.size();
    // Copies are collated: with 3 pages per copy and --copies 2, the count is 6 and pages 0 to 5
    // map to 0, 1, 2, 0, 1, 2.
    return writePages(
        one, copies < 1 ? 0 : copies * perCopy, [perCopy](qint64 i) { return int(i % perCopy); },
        output);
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

    QByteArray bytes;
    QString why;
    // Reading stops with an error for a file larger than InsertCard::MaxFileBytes.
    if (!InputFile::read(input, InsertCard::MaxFileBytes, &bytes, &why)) {
        QTextStream(stderr) << input << ": " << why << "; no PDF written.\n";
        return 1;
    }
    InsertCard card;
    if (!card.LoadInsert(QString::fromUtf8(bytes), &why)) {
        QTextStream(stderr) << input << ": " << why << " No PDF written.\n";
        return 1;
    }
    // The full pages are all the same: one is drawn, then the last one with the rest.
    const QSizeF size = PageRenderer::pdfPageTwips();
    const int cards = std::abs(count);
    // For example, with perPage 9 and 20 cards, the first distinct page holds 9 cards and full is
    // 2. The remainder of 2 adds a second distinct page, pages is 3 and last is 1, so pages 0 and
    // 1 draw the full page and page 2 the partial one.
    const int perPage = InsertCardPrintout::cardsPerPage(size.width(), size.height());
    Pages distinct =
        InsertCardPrintout::pages(card, std::min(cards, perPage), size.width(), size.height());
    const int full = cards / perPage;
    // With 18 cards the remainder is 0, so only the full page exists and last is 0. With 5 cards,
    // full is 0 and the single page already holds all five.
    if (full > 0 && cards % perPage > 0)
        distinct += InsertCardPrintout::pages(card, cards % perPage, size.width(), size.height());
    // This is ceiling division in 64 bits: 20 cards at 9 a page give (20 + 8) / 9 = 3. With zero
    // cards it gives 0, which writePages reports as nothing to print.
    const qint64 pages = (qint64(cards) + perPage - 1) / perPage;
    const int last = int(distinct.size()) - 1;
    return writePages(
        distinct, pages, [full, last](qint64 i) { return i < full ? 0 : last; }, output);
}
