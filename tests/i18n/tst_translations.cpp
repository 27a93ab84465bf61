/*
 * Checks the Qt Linguist files under the translations folder in three ways. First, lupdate
 * collects every text of the source tree into a temporary file, and each of those texts must have
 * a finished translation in some translation file. Second, captions that share one English word
 * must each have exactly the expected Chinese. Third, no text may appear in two files. readTs
 * parses a file into Message records, and key joins context, source and comment into the identity
 * that every test compares on.
 */
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;
};

// Every message of a Qt Linguist file; finished means a translation that is neither marked
// unfinished nor left over from removed code, and has text in every form.
bool readTs(const QString &path, QList<Message> *messages, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    bool inMessage = false;
    // The reader is pulled token by token, and each message is appended when its end tag arrives,
    // so the current message has to live across loop turns in m and inMessage.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A new context starts with an empty name until its own name element is read, so
            // messages never inherit the previous context's name.
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                // Each message is reset to the current context with empty fields, so nothing
                // carries over from the message before it.
                m = Message{context, QString(), QString(), QString(), false};
            } else if (inMessage && name == QLatin1String("source")) {
                m.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                m.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                bool allForms = true;
                QString text;
                bool numerus = false;
                // Reads up to the closing translation tag. readElementText consumes each
                // numerusform whole, so for plural messages text only gathers what lies between
                // the forms.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) &&
                       !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        numerus = true;
                        allForms = allForms && !xml.readElementText().isEmpty();
                    } else if (xml.isCharacters()) {
                        text += xml.text();
                    }
                }
                m.translation = text;
                // For example, type="unfinished" or type="vanished" gives false, a plural with one
                // empty form gives false, and a plain translation with no text gives false.
                m.finished = type.isEmpty() && (numerus ? allForms : !text.isEmpty());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            // A message with no translation element is appended unfinished, with an empty
            // translation.
            messages->append(m);
        }
    }
    // Messages read before the XML error stay in the list, but the caller gets false together with
    // the line of the error.
    if (xml.hasError()) {
        *error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
        return false;
    }
    return true;
}

QString key(const Message &m)
{
    // The QChar(0) separators keep ("ab", "c") and ("a", "bc") apart, and including the comment
    // makes one source with two disambiguating comments two separate texts.
    return m.context + QChar(0) + m.source + QChar(0) + m.comment;
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everySourceTextHasAFinishedChineseTranslation();
    void chineseOfCaptionsSharingTheirEnglish_data();
    void chineseOfCaptionsSharingTheirEnglish();
    void everyTextLivesInOneFile();
};

// Collects the texts of the whole source tree afresh, so a text added without its Chinese
// counterpart shows up here whichever area it belongs to.
void TstTranslations::everySourceTextHasAFinishedChineseTranslation()
{
    QTemporaryDir tmp;
    const QString collected = tmp.filePath(QStringLiteral("all_zh_CN.ts"));
    // Channels are merged so that a failing run's whole output can become the failure message
    // below.
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete leaves out texts no longer in the code, and only .cpp and .h files are scanned.
    lupdate.start(QStringLiteral(VRN_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral("-target-language"), QStringLiteral("zh_CN"),
                   QStringLiteral(VRN_SOURCE_DIR "/src"), QStringLiteral("-ts"), collected});
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QList<Message> sources;
    QString error;
    QVERIFY2(readTs(collected, &sources, &error), qPrintable(error));
    // An empty result would otherwise pass trivially, for example if lupdate scanned a wrong
    // folder.
    QVERIFY2(!sources.isEmpty(), "lupdate found no texts at all");

    // This is the union of finished keys over all files: a text passes if any one file finishes
    // it.
    QSet<QString> translated;
    const QDir translations(QStringLiteral(VRN_SOURCE_DIR "/translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files);
    QVERIFY2(!files.isEmpty(), "no translation files");
    for (const QString &name : files) {
        QList<Message> messages;
        QVERIFY2(readTs(translations.filePath(name), &messages, &error),
                 qPrintable(name + QStringLiteral(": ") + error));
        for (const Message &m : std::as_const(messages)) {
            if (m.finished)
                translated.insert(key(m));
        }
    }

    QStringList missing;
    for (const Message &m : std::as_const(sources)) {
        // Only the key is compared; the content of the translation is not checked here.
        if (!translated.contains(key(m))) {
            QString line = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            if (!m.comment.isEmpty())
                line += QStringLiteral(" (") + m.comment + QLatin1Char(')');
            missing.append(line);
        }
    }
    // Keys that differ only in ways the printed line hides would print identical lines, so
    // duplicates are shown once.
    missing.removeDuplicates();
    // One line each: a single failure message would be cut short.
    for (const QString &line : std::as_const(missing))
        qWarning().noquote() << "untranslated:" << line;
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) without a finished Chinese translation, "
                                       "listed above")
                            .arg(missing.size())));
}

// Each row names one message by context and source, together with the single Chinese text it must
// have.
void TstTranslations::chineseOfCaptionsSharingTheirEnglish_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("chinese");

    // One English word captions different things on different pages; each keeps its own
    // Chinese.
    QTest::newRow("generator current frame") << "GeneratorPage"
                                             << "Current"
                                             << "电流";
    QTest::newRow("generator editor page") << "EditConfigPage"
                                           << "Generator"
                                           << "发电";
    QTest::newRow("mains editor page") << "EditConfigPage"
                                       << "Mains"
                                       << "市电";
    QTest::newRow("operator password button") << "ChangePasswordFrame"
                                              << "Operator"
                                              << "操作员";
    // The same English under another context is its own message and needs its own row, even when
    // its Chinese is the same.
    QTest::newRow("operator access caption") << "AccessLevel"
                                             << "Operator"
                                             << "操作员";
    // The duplicate-input box is titled as an error.
    QTest::newRow("duplicate input box title") << "InputRules"
                                               << "Warning"
                                               << "错误";
}

// Every message matching context and source in any file is gathered, whatever its comment. The
// list must be exactly the expected text, so a message missing from all files, or present in two,
// fails as well as a wrong translation.
void TstTranslations::chineseOfCaptionsSharingTheirEnglish()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, chinese);

    const QDir translations(QStringLiteral(VRN_SOURCE_DIR "/translations"));
    QStringList found;
    for (const QString &name : translations.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QList<Message> messages;
        QString error;
        QVERIFY2(readTs(translations.filePath(name), &messages, &error), qPrintable(error));
        for (const Message &m : std::as_const(messages)) {
            if (m.context == context && m.source == source)
                found << m.translation.trimmed();
        }
    }
    QCOMPARE(found, QStringList{chinese});
}

// The login installs every file; a text found in two of them shows whichever Chinese was
// installed last, so each text belongs to one file alone.
void TstTranslations::everyTextLivesInOneFile()
{
    const QDir translations(QStringLiteral(VRN_SOURCE_DIR "/translations"));
    // Maps each key to the first file that held it; files are visited in entryList order.
    QHash<QString, QString> fileOf;
    QStringList twice;
    for (const QString &name : translations.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QList<Message> messages;
        QString error;
        QVERIFY2(readTs(translations.filePath(name), &messages, &error), qPrintable(error));
        for (const Message &m : std::as_const(messages)) {
            // An absent key yields an empty name, which marks it as first seen. A key repeated
            // within one file is also reported, as "in X and X".
            const QString first = fileOf.value(key(m));
            if (first.isEmpty()) {
                fileOf.insert(key(m), name);
                continue;
            }
            QString line = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            if (!m.comment.isEmpty())
                line += QStringLiteral(" (") + m.comment + QLatin1Char(')');
            twice << line + QStringLiteral(" in ") + first + QStringLiteral(" and ") + name;
        }
    }
    for (const QString &line : std::as_const(twice))
        qWarning().noquote() << "translated twice:" << line;
    QVERIFY2(twice.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) in two files, listed above").arg(twice.size())));
}

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
