#include "comparecommand.h"
#include "configcommands.h"
#include "eventcommands.h"
#include "maintenancecommands.h"
#include "printcommands.h"
#include "probecommand.h"
#include "statuscommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>
#include <map>
#include <memory>

namespace {

// A command that draws pages (or is asked for a PDF) needs fonts, so a GUI application.
bool needsFonts(int argc, char *argv[])
{
    if (drawsPages(QString::fromLocal8Bit(argv[1])))
        return true;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("--pdf"))
            return true;
    }
    return false;
}

// Qt notes a missing XDG_RUNTIME_DIR when a GUI application starts without a session (as
// under cron or ssh); stderr carries this tool's messages only, so that note is dropped.
QtMessageHandler defaultHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
}

} // namespace

// vrn4750-cli COMMAND [options]: the tool's functions without a window, on the same core.
int main(int argc, char *argv[])
{
    // Without a screen: the offscreen platform unless one is chosen.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && needsFonts(argc, argv)) {
        defaultHandler = qInstallMessageHandler(quietMessages);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("vrn4750-cli"));

    const std::map<QString, std::function<int(const QStringList &)>> commands = {
        {QStringLiteral("probe"), runProbe},
        {QStringLiteral("read-config"), runReadConfig},
        {QStringLiteral("write-config"), runWriteConfig},
        {QStringLiteral("defaults"), runDefaults},
        {QStringLiteral("status"), runStatus},
        {QStringLiteral("events"), runEvents},
        {QStringLiteral("clear-events"), runClearEvents},
        {QStringLiteral("clock"), runClock},
        {QStringLiteral("counters"), runCounters},
        {QStringLiteral("calibration"), runCalibration},
        {QStringLiteral("remote"), runRemote},
        {QStringLiteral("module-password"), runModulePassword},
        {QStringLiteral("module-language"), runModuleLanguage},
        {QStringLiteral("print-config"), runPrintConfig},
        {QStringLiteral("insert-cards"), runInsertCards},
        {QStringLiteral("compare"), runCompare},
    };

    QStringList args = QCoreApplication::arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    const auto it = commands.find(command);
    if (it == commands.end()) {
        QTextStream err(stderr);
        err << "usage: vrn4750-cli COMMAND [options]\ncommands:";
        for (const auto &c : commands)
            err << ' ' << c.first;
        err << '\n';
        return 2;
    }
    return it->second(args);
}
