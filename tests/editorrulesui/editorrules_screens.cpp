// Pictures of the generator, engine and scheduler pages with their protections switched on and
// off, for a person to look at: editorrules_screens <folder> [chinese].

#include "editors/editorstate.h"
#include "ui/editconfig/editconfigpage.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

namespace {

// Indices into hide_Check that switchAll sets together; every other check box keeps its start-up
// state in both the on and the off pictures, and the boxes are set one by one in this order.
const int protections[] = {10, 11, 12, 13, 14, 15, 16, 28, 17, 19, 20, 21, 22, 23, 29, 24, 25};

void switchAll(EditorState &s, bool on)
{
    for (int n : protections)
        s.hide_Check[n]->setChecked(on);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Only the folder is required, so a missing argument exits with 2, while failed saves later
    // exit with 1.
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: editorrules_screens <folder>\n";
        return 2;
    }
    const QDir dir(args.at(1));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        QTextStream(stderr) << "cannot create " << dir.path() << '\n';
        return 1;
    }
    // The page is built on the state before startUp runs, in the same order the UI test's init
    // uses.
    EditorState state(false);
    AppContext context;
    context.editor = &state;
    EditConfigPage page(context);
    state.startUp();
    page.resize(1000, 700);
    page.show();

    int failed = 0;
    const struct
    {
        int tab;
        const char *name;
    } pages[] = {{7, "generator"}, {8, "engine"}, {9, "scheduler"}};
    for (bool on : {true, false}) {
        switchAll(state, on);
        for (const auto &p : pages) {
            page.SSTab2()->setCurrentIndex(p.tab);
            QWidget *current = page.SSTab2()->currentWidget();
            const QList<QTabWidget *> inner = current->findChildren<QTabWidget *>();
            // A page that holds a tab widget is pictured once per inner tab, for example three
            // inner tabs on the engine page give engine-0-on.png to engine-2-on.png; a page
            // without one gives a single picture numbered 0.
            const int subpages = inner.isEmpty() ? 1 : inner.first()->count();
            for (int j = 0; j < subpages; ++j) {
                if (!inner.isEmpty())
                    inner.first()->setCurrentIndex(j);
                // Lets the pending show, hide and layout events from the switches and the tab
                // change run before the page is grabbed.
                QApplication::processEvents();
                const QString file = dir.filePath(QStringLiteral("%1-%2-%3.png")
                                                      .arg(QLatin1String(p.name))
                                                      .arg(j)
                                                      .arg(on ? "on" : "off"));
                // A picture that cannot be saved is counted and not printed, and the loop still
                // goes on to the next one.
                if (!page.grab().save(file))
                    ++failed;
                else
                    QTextStream(stdout) << file << '\n';
            }
        }
    }
    // Without a magnetic pickup the speed frames go; without generator sensing the page goes.
    switchAll(state, true);
    state.box(ProtectionBox::MagneticPickup)->setChecked(false);
    state.box(ProtectionBox::GeneratorFitted)->setChecked(false);
    // Tab 8 is saved as engine and tab 1 as misc; on each, the first inner tab widget found is
    // moved to its second tab.
    for (int tab : {8, 1}) {
        page.SSTab2()->setCurrentIndex(tab);
        if (auto *inner = page.SSTab2()->currentWidget()->findChild<QTabWidget *>())
            inner->setCurrentIndex(1);
        QApplication::processEvents();
        const QString file =
            dir.filePath(QStringLiteral("%1-sensing-off.png").arg(tab == 8 ? "engine" : "misc"));
        if (!page.grab().save(file))
            ++failed;
        else
            QTextStream(stdout) << file << '\n';
    }
    return failed == 0 ? 0 : 1;
}
