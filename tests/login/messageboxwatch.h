#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
    QTimer::singleShot(0, [seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextMessageBox(seen);
            return;
        }
        seen->objectName = box->objectName();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->seen = true;
        box->button(QMessageBox::Ok)->click();
    });
}
