#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class ConfigManagerPage : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigManagerPage(AppContext &context, QWidget *parent = nullptr);

private:
    AppContext &m_context;
};
