/*
 * Answers the next modal message box by pressing its OK button after copying its object name,
 * title and text into a caller-owned MessageBoxSeen, so a test can check a box that would
 * otherwise block it.
 */
#pragma once

#include "modalanswerer.h"

#include <QMessageBox>

// Answers the next message box with OK and remembers what it said.
struct MessageBoxSeen
{
    QString objectName;
    QString title;
    QString text;
    bool seen = false;
};

inline void answerNextMessageBox(MessageBoxSeen *seen)
{
    ModalAnswerer::answerNext([seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Returning false leaves a modal that is not a message box unanswered.
        if (!box)
            return false;
        seen->objectName = box->objectName();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->seen = true;
        box->button(QMessageBox::Ok)->click();
        return true;
    });
}
