/*
 * Checks the include rules of the source tree. Each file under src is placed in a layer through
 * the table of its top folder, and its quoted includes are read with one regular expression.
 * Includes that point to the same or a higher layer, or that climb out by "../", are reported. A
 * second scan over the folders beside src reports only climbing includes. The tests run both scans
 * on the real tree and on small temporary trees, comparing the sorted list of "path:line: why"
 * messages exactly.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The folders of src/ from the bottom up. A file may include headers of its own folder and of
// folders on a lower layer; folders on one layer stay apart. A new folder gets its row here.
struct Layer
{
    const char *folder;
    // Lower numbers sit lower; folders sharing a number are on one layer and may not include each
    // other.
    int layer;
};
// clang-format off
constexpr Layer layers[] = {
    {"link", 0},    {"controls", 0},    {"curves", 0},   {"access", 0},   {"platform", 0},
    {"module", 1},  {"connection", 1},  {"editors", 1},
    {"monitor", 2}, {"eventlog", 2},    {"config", 2},   {"printing", 2}, {"maintenance", 2},
    {"trends", 3},  {"compare", 3},
    {"history", 4},
    {"fleet", 5},
    {"ui", 6},
    {"app", 7},
};
// clang-format on

std::optional<int> layerOf(const QString &folder)
{
    // Linear search of the table; a folder that is not listed gives nullopt, which callers report
    // instead of skipping.
    for (const Layer &l : layers) {
        if (folder == QLatin1String(l.folder))
            return l.layer;
    }
    return std::nullopt;
}

const QRegularExpression &includeLine()
{
    // Matches only quoted includes, allowing spaces around "#", and captures the text between the
    // quotes; includes in angle brackets never match, so Qt and system headers are ignored.
    // Static, so it is compiled once.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)\")"));
    return include;
}

bool climbsOut(const QString &target)
{
    // Catches "../" at the start or anywhere after a slash, so "link/../link/link.h" counts as
    // climbing even though it ends up in the same folder.
    return target.startsWith(QLatin1String("../")) || target.contains(QLatin1String("/../"));
}

// Every include under src that points up or sideways, or leaves its folder by "../", as
// "path:line: why" with path relative to src's parent. includesSeen counts the folder includes.
QStringList upwardIncludes(const QString &srcDir, int *includesSeen)
{
    const QRegularExpression &include = includeLine();
    const QDir src(srcDir);
    // Paths are reported relative to src's parent so that they start with "src/", as in
    // "src/module/a.cpp:3: ...".
    const QDir root(src.filePath(QStringLiteral("..")));
    QStringList found;
    *includesSeen = 0;
    QDirIterator it(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString where = QDir::cleanPath(root.relativeFilePath(path));
        // Only the first component counts: "ui/monitor/a.cpp" belongs to ui, so subfolders share
        // their top folder's layer.
        const QString folder = src.relativeFilePath(path).section(QLatin1Char('/'), 0, 0);
        const std::optional<int> own = layerOf(folder);
        // A folder missing from the table is reported once per file and its includes are not read,
        // as the "new folder without a layer" row expects.
        if (!own) {
            found << QStringLiteral("%1: folder %2 has no layer in the table").arg(where, folder);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << QStringLiteral("%1: cannot be read").arg(where);
            continue;
        }
        int lineNo = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            // Numbers are 1-based and count every line, so an include on the third line is
            // reported as ":3".
            ++lineNo;
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const QString target = m.captured(1);
            const QString at = QStringLiteral("%1:%2: ").arg(where).arg(lineNo);
            // The climb is checked before any layer lookup, so "../../app/frmmain.h" gives only
            // the climbing message.
            if (climbsOut(target)) {
                found
                    << at + QStringLiteral("\"%1\" leaves its folder; name the folder").arg(target);
                continue;
            }
            if (!target.contains(QLatin1Char('/')))
                continue; // a header of the same folder
            const QString to = target.section(QLatin1Char('/'), 0, 0);
            const std::optional<int> theirs = layerOf(to);
            // A first component that is neither in the table nor a folder under src is not src
            // code and is skipped, for example "sim/modulesimulator.h" included from app.
            if (!theirs && !src.exists(to))
                continue; // not a folder of src (the simulator, generated headers)
            // Includes of the file's own folder are counted too, because the count only shows that
            // the scan found sources.
            ++*includesSeen;
            if (to == folder)
                continue;
            // A real folder under src that lacks a table row is reported at each include that
            // names it. Otherwise ">=" rejects both up and sideways: monitor (2) including
            // eventlog (2) is reported, while monitor including module (1) passes.
            if (!theirs)
                found << at + QStringLiteral("folder %1 has no layer in the table").arg(to);
            else if (*theirs >= *own)
                found << at + QStringLiteral("%1 (layer %2) includes \"%3\" (layer %4)")
                                  .arg(folder)
                                  .arg(*own)
                                  .arg(target)
                                  .arg(*theirs);
        }
    }
    // Sorting makes the result independent of directory iteration order, which the exact QCOMPARE
    // in checkerReports needs.
    found.sort();
    return found;
}

// The folders beside src. Their files reach shared code through the include folders of a target
// they link (tests/support's vrn_test_support, the bench helpers), not by climbing out.
constexpr const char *besideSrc[] = {"tests", "bench", "cli", "sim", "fuzz"};

// Every include in those folders under root that leaves its folder by "../", as "path:line: why"
// with path relative to root. filesSeen counts the files read.
QStringList climbingIncludes(const QString &rootDir, int *filesSeen)
{
    const QDir root(rootDir);
    QStringList found;
    *filesSeen = 0;
    // Only these folders are walked; any other folder, such as packaging, is never read.
    for (const char *folder : besideSrc) {
        QDirIterator it(root.filePath(QLatin1String(folder)),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Here paths are relative to the root itself, so messages start with the folder name,
            // as in "tests/cli/tst_a.cpp:3".
            const QString where = root.relativeFilePath(path);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                found << QStringLiteral("%1: cannot be read").arg(where);
                continue;
            }
            // Only files that opened are counted; unreadable ones are reported instead.
            ++*filesSeen;
            int lineNo = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                ++lineNo;
                const QRegularExpressionMatch m = includeLine().match(line);
                // Only climbing is checked here; folder-qualified includes such as "link/link.h"
                // pass, since these folders have no layer.
                if (m.hasMatch() && climbsOut(m.captured(1)))
                    found << QStringLiteral("%1:%2: \"%3\" leaves its folder; link the target "
                                            "that holds it")
                                 .arg(where)
                                 .arg(lineNo)
                                 .arg(m.captured(1));
            }
        }
    }
    found.sort();
    return found;
}

} // namespace

class TstIncludeLayers : public QObject
{
    Q_OBJECT

private slots:
    void sourcesIncludeOnlyLowerLayers()
    {
        int seen = 0;
        // VRN_SOURCE_DIR must be a string literal, because it is joined to "/src" at compile time.
        const QStringList up = upwardIncludes(QStringLiteral(VRN_SOURCE_DIR "/src"), &seen);
        QVERIFY2(up.isEmpty(), qPrintable(up.join(QLatin1Char('\n'))));
        // The scan found the sources: the folders include each other many times.
        QVERIFY(seen > 100);
    }

    // The checker on a small tree: each row writes one file and names what it must report.
    void checkerReports_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        const QStringList none;
        QTest::newRow("down") << "monitor/a.cpp"
                              << "#include \"module/addresses.h\"\n"
                              << none;
        QTest::newRow("own folder, both ways") << "module/a.cpp"
                                               << "#include \"b.h\"\n#include \"module/b.h\"\n"
                                               << none;
        // The temporary src has no sim folder and sim is not in the table, so the include is
        // skipped; "<QObject>" does not match the regular expression.
        QTest::newRow("outside src, system")
            << "app/a.cpp"
            << "#include \"sim/modulesimulator.h\"\n#include <QObject>\n"
            << none;
        QTest::newRow("up, named by line")
            << "module/a.cpp"
            << "// reads\n\n#include \"monitor/registers.h\"\n"
            << QStringList{"src/module/a.cpp:3: module (layer 1) includes \"monitor/registers.h\" "
                           "(layer 2)"};
        QTest::newRow("sideways") << "monitor/a.h"
                                  << "  #  include \"eventlog/eventrecord.h\"\n"
                                  << QStringList{"src/monitor/a.h:1: monitor (layer 2) includes "
                                                 "\"eventlog/eventrecord.h\" (layer 2)"};
        QTest::newRow("core includes a view")
            << "link/a.cpp"
            << "#include \"ui/widgets/x.h\"\n"
            << QStringList{
                   "src/link/a.cpp:1: link (layer 0) includes \"ui/widgets/x.h\" (layer 6)"};
        // The climbing message replaces any layer message for the same include.
        QTest::newRow("out of its folder")
            << "ui/monitor/a.cpp"
            << "#include \"../../app/frmmain.h\"\n"
            << QStringList{"src/ui/monitor/a.cpp:1: \"../../app/frmmain.h\" leaves its folder; "
                           "name the folder"};
        QTest::newRow("new folder without a layer")
            << "network/a.cpp"
            << "#include \"link/link.h\"\n"
            << QStringList{"src/network/a.cpp: folder network has no layer in the table"};
    }

    void checkerReports()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file goes under "src/" in the temporary folder, and the scan is pointed at that src,
        // so its parent is the temporary folder and paths start with "src/".
        const QString path = dir.filePath(QStringLiteral("src/") + file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();

        int seen = 0;
        QCOMPARE(upwardIncludes(dir.filePath(QStringLiteral("src")), &seen), expected);
    }

    void testsToolsAndProgramsStayInTheirFolders()
    {
        int seen = 0;
        const QStringList climbing = climbingIncludes(QStringLiteral(VRN_SOURCE_DIR), &seen);
        QVERIFY2(climbing.isEmpty(), qPrintable(climbing.join(QLatin1Char('\n'))));
        QVERIFY(seen > 100);
    }

    // The same on a small tree: each row writes one file (a path from the root).
    void climbingReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a test reaches into support")
            << "tests/cli/tst_a.cpp"
            << "#include <QTest>\n\n#include \"../support/memoryport.h\"\n"
            << QStringList{"tests/cli/tst_a.cpp:3: \"../support/memoryport.h\" leaves its "
                           "folder; link the target that holds it"};
        QTest::newRow("a benchmark, deeper")
            << "bench/link/x/b.h"
            << "#include \"../../cputime.h\"\n"
            << QStringList{"bench/link/x/b.h:1: \"../../cputime.h\" "
                           "leaves its folder; link the target "
                           "that holds it"};
        // Climbing that returns to the same folder is still reported.
        QTest::newRow("the simulator") << "sim/a.cpp"
                                       << "#include \"link/../link/link.h\"\n"
                                       << QStringList{"sim/a.cpp:1: \"link/../link/link.h\" leaves "
                                                      "its folder; link the target that holds it"};
        // A bare name, reached through a linked target's include folders, and a folder-qualified
        // include both pass.
        QTest::newRow("named through a target") << "cli/a.cpp"
                                                << "#include \"memoryport.h\"\n#include "
                                                   "\"link/link.h\"\n"
                                                << QStringList{};
        QTest::newRow("a folder not checked") << "packaging/a.cpp"
                                              << "#include \"../src/link/link.h\"\n"
                                              << QStringList{};
    }
    void climbingReported()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();
        int seen = 0;
        QCOMPARE(climbingIncludes(dir.path(), &seen), expected);
        // A file in a checked folder is read once, giving a count of 1; packaging is never walked,
        // giving 0.
        QCOMPARE(seen, file.startsWith(QLatin1String("packaging/")) ? 0 : 1);
    }
};

// Runs the tests under a QCoreApplication; nothing here needs widgets.
QTEST_GUILESS_MAIN(TstIncludeLayers)
#include "tst_includelayers.moc"
