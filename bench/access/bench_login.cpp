// Time from OK to the access level, per level reached: each stored line tried costs one key
// derivation, and a wrong password tries all four.
#include "access/accesslevel.h"
#include "access/passwordhash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <limits>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // The stored lines and the superuser's hash are made once, before any timer starts, so each
    // timed run measures only the check of a typed password against them.
    const QList<QByteArray> lines{PasswordHash::hash(QStringLiteral("op")),
                                  PasswordHash::hash(QStringLiteral("tech")),
                                  PasswordHash::hash(QStringLiteral("eng"))};
    const QByteArray superuser = PasswordHash::hash(QStringLiteral("su"));
    const struct
    {
        const char *typed;
        const char *outcome;
    } cases[] = {{"eng", "Engineer"},
                 {"tech", "Technician"},
                 {"op", "Operator"},
                 {"su", "Superuser"},
                 {"wrong", "refused"}};

    out << "iterations per stored line: " << PasswordHash::defaultIterations << '\n';
    constexpr int runs = 5;
    for (const auto &c : cases) {
        // Starting at the largest value lets the first run always replace it, and keeping the
        // minimum of five runs leaves out those slowed by other work on the machine.
        qint64 best = std::numeric_limits<qint64>::max();
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            AccessLevels::forPassword(QString::fromLatin1(c.typed), lines, superuser);
            // elapsed() counts whole milliseconds, so a check faster than one millisecond prints
            // as 0.
            best = std::min(best, timer.elapsed());
        }
        out << c.outcome << ": " << best << " ms (best of " << runs << ")\n";
    }
    return 0;
}
