/*
 * Builds the titles and texts the configuration commands show, each passed through tr so it
 * follows the translation loaded at the time of the call. Most return a title-and-text Message; a
 * few return a plain string. The disambiguation arguments on "Error" and "Warning" let the same
 * word be translated differently for each use.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The texts the configuration commands show, shared by the window and the command line.
class ConfigMessages
{
    Q_DECLARE_TR_FUNCTIONS(ConfigMessages)
public:
    // A dialog's title and body text.
    struct Message
    {
        QString title;
        QString text;
    };

    static Message communicationFailure()
    {
        return {tr("Communication failure"), tr("The communication failure!")};
    }
    static Message readFailure()
    {
        return {tr("Read the config errer"), tr("Read the config errer!")};
    }
    static Message readComplete() { return {tr("Complete"), tr("Read the config complete!")}; }
    static Message portOpenFailure()
    {
        return {tr("Error", "port open title"), tr("The COM opens the mistake!")};
    }
    static Message confirmWrite()
    {
        return {tr("Warning", "write question title"), tr("Really write?")};
    }
    static Message wrongTag()
    {
        return {tr("Error", "wrong file title"), tr("Load in the mistake document!      ")};
    }
    // The detail becomes the text as given, with no wording added around it.
    static Message unreadableFile(const QString &detail)
    {
        return {tr("Error", "file title"), detail};
    }
    // The field number fills the %1 of the text.
    static Message badField(int field)
    {
        return {tr("Error", "file title"),
                tr("The configuration file is damaged: field %1 is not a number from 0 to 65535. "
                   "Nothing was loaded.")
                    .arg(field)};
    }
    static Message undecodableFile(const QString &detail)
    {
        return {tr("Error", "file title"),
                tr("The configuration file does not fit the editors (%1). Nothing was loaded.")
                    .arg(detail)};
    }
    // A file that loaded but was not a whole configuration alone; empty when it was.
    static QString incompleteFile(int firstMissing, int words, qsizetype trailingBytes)
    {
        // With 373 words, firstMissing 372 gives the one-word sentence, and firstMissing 300 gives
        // "words 300 to 372". A negative firstMissing adds nothing. With both notes the sentences
        // are joined by a space, and with neither the result is empty.
        QStringList notes;
        if (firstMissing >= 0)
            notes << (firstMissing == words - 1
                          ? tr("The configuration file ends before word %1, which was set to 0.")
                                .arg(firstMissing)
                          : tr("The configuration file ends before word %1: words %1 to %2 "
                               "were set to 0.")
                                .arg(firstMissing)
                                .arg(words - 1));
        // Only a positive count of bytes after the last word is reported.
        if (trailingBytes > 0)
            notes << tr("The configuration file has %1 more bytes after its last word, which "
                        "were not read.")
                         .arg(trailingBytes);
        return notes.join(QLatin1Char(' '));
    }
    // As with unreadableFile, the detail is shown as the text unchanged.
    static Message saveFailure(const QString &detail)
    {
        return {tr("Error", "file title"), detail};
    }
    static QString moduleConfigCurrent() { return tr("Module config current"); }
    // The filter string for file dialogs.
    static QString fileFilter() { return tr("Config Files (*.Vrn)"); }
};
