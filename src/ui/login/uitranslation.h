#pragma once

#include <QObject>
#include <QTranslator>

#include <memory>
#include <vector>

// The Chinese texts of the whole program: every compiled translation under :/i18n, one per
// area, plus Qt's own for the standard buttons.
class UiTranslation : public QObject
{
    Q_OBJECT
public:
    explicit UiTranslation(QObject *parent = nullptr);
    ~UiTranslation() override;

    // Returns the number of translation files loaded.
    int installChinese();
    void remove();
    bool isInstalled() const { return !m_translators.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
