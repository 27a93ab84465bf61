// Long runs of the editor walks (tests/invariants/editorwalk.h): the first byte picks the
// access level, every five after it one step. A broken check prints the shrunk sequence and
// stops the run, so libFuzzer keeps the input.
#include "fuzzsupport.h"

#include "editorwalk.h"

#include <QTemporaryDir>

namespace {

// Longer inputs add little but time: the checks run after every step.
constexpr int MaxSteps = 300;
constexpr int ShrinkReplays = 300;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    if (size < 1)
        return 0;
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const int level = 1 + data[0] % 4;
    const QVector<WalkStep> steps =
        EditorWalk::fromBytes(
            QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)))
            .mid(0, MaxSteps);
    const EditorWalk walk(level, dir.path());
    const WalkOutcome outcome = walk.run(steps);
    if (outcome.failedStep >= 0) {
        const WalkOutcome shrunk = walk.run(walk.shrink(steps, ShrinkReplays));
        std::fprintf(stderr, "access level %d, shrunk from %d to %d steps:\n%s", level,
                     outcome.failedStep + 1, int(shrunk.log.size()),
                     qPrintable(EditorWalk::report(shrunk)));
    }
    FUZZ_CHECK(outcome.failedStep < 0);
    return 0;
}
