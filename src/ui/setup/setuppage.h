#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class SetupPage : public QWidget
{
    Q_OBJECT
public:
    explicit SetupPage(AppContext &context, QWidget *parent = nullptr);

private:
    AppContext &m_context;
};
