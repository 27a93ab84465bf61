#pragma once

#include "editors/editorstate.h"
#include "printing/page.h"

#include <memory>

// The editors as the window has them after start-up.
inline std::unique_ptr<EditorState> startedEditors(bool chinese)
{
    auto state = std::make_unique<EditorState>(chinese);
    state->startUp();
    state->Module_Option_Click();
    return state;
}

// The texts on the line of `caption`, left to right, after the caption itself.
inline QStringList rowValues(const Page &page, const QString &caption)
{
    const PageText *c = page.find(caption);
    if (!c)
        return {QStringLiteral("<no row %1>").arg(caption)};
    QVector<const PageText *> row;
    for (const PageText &t : page.texts) {
        if (&t != c && qFuzzyCompare(t.y + 1, c->y + 1) && t.x > c->x)
            row.append(&t);
    }
    std::sort(row.begin(), row.end(), [](auto *a, auto *b) { return a->x < b->x; });
    QStringList values;
    for (const PageText *t : row)
        values << t->text;
    return values;
}
