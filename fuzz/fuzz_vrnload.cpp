// The load command's path for a configuration file: the file as it arrives, read, checked and
// decoded into the editors. A refused file must leave the editors exactly as they were (their
// save is the same before and after) and name what it refused; an accepted one must save and
// load again to the same text, and be told as cut short or padded unless it is whole.
#include "fuzzsupport.h"

#include "config/configfile.h"
#include "editors/editorstate.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct StartupEditors
{
    StartupEditors() : s(false) { s.startUp(); }
    EditorState s;
};

QByteArray saved(EditorState &state, const QString &path)
{
    ConfigMessages::Message failure;
    FUZZ_CHECK(ConfigFile::save(state, path, &failure));
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("input.Vrn"));
    {
        QFile f(input);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }

    // Building the editors costs more than a load, so one set serves every input: it starts
    // each input from the factory defaults, put back by loading their file.
    static StartupEditors e, again;
    static const QString defaults = dir.filePath(QStringLiteral("defaults.Vrn"));
    static const QByteArray defaultText = saved(e.s, defaults);
    ConfigMessages::Message reset;
    FUZZ_CHECK(ConfigFile::load(e.s, defaults, &reset));
    const QByteArray before = saved(e.s, dir.filePath(QStringLiteral("before.Vrn")));
    FUZZ_CHECK(before == defaultText);
    const QString captionBefore = e.s.FileLoad_Label->caption();

    ConfigMessages::Message failure;
    QString notice;
    if (!ConfigFile::load(e.s, input, &failure, &notice)) {
        FUZZ_CHECK(!failure.text.isEmpty());
        FUZZ_CHECK(!failure.text.contains(QLatin1String("()"))); // a refusal names its word
        FUZZ_CHECK(e.s.FileLoad_Label->caption() == captionBefore);
        FUZZ_CHECK(saved(e.s, dir.filePath(QStringLiteral("after.Vrn"))) == before);
        return 0;
    }
    FUZZ_CHECK(e.s.FileLoad_Label->caption() == QLatin1String("input.Vrn"));
    // Loaded without a word only when the file is a whole configuration, with at most a line
    // end after it.
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray rest = file.mid(1873);
    const bool whole =
        file.size() >= 1873 && (rest.isEmpty() || rest == "\r\n" || rest == "\n" || rest == "\r");
    FUZZ_CHECK(notice.isEmpty() == whole);
    const QString first = dir.filePath(QStringLiteral("first.Vrn"));
    const QByteArray text = saved(e.s, first);
    FUZZ_CHECK(text.size() == 1873 && text.startsWith("VRN4750A"));

    FUZZ_CHECK(ConfigFile::load(again.s, first, &failure));
    FUZZ_CHECK(saved(again.s, dir.filePath(QStringLiteral("second.Vrn"))) == text);
    return 0;
}
