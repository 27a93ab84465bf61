/*
 * Loads QTranslator objects it owns into m_translators and installs them in the application;
 * remove() uninstalls and deletes them, and the destructor does the same.
 */
#include "uitranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

UiTranslation::UiTranslation(QObject *parent) : QObject(parent)
{
}

UiTranslation::~UiTranslation()
{
    remove();
}

int UiTranslation::installChinese()
{
    // A second call installs nothing again; when no file loaded, the list stays empty and the next
    // call tries again.
    if (isInstalled())
        return int(m_translators.size());
    const QString resources = QStringLiteral(":/i18n");
    for (const QString &name : QDir(resources).entryList({QStringLiteral("*_zh_CN.qm")})) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, resources))
            m_translators.push_back(std::move(translator));
    }
    auto qt = std::make_unique<QTranslator>();
    // Qt's own translation is optional: if it isn't found under Qt's translation path, only the
    // program's files are used.
    if (qt->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_translators.push_back(std::move(qt));
    for (const auto &t : m_translators)
        QCoreApplication::installTranslator(t.get());
    return int(m_translators.size());
}

void UiTranslation::remove()
{
    for (const auto &t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
}
