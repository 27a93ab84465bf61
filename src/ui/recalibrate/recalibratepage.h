#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class RecalibratePage : public QWidget
{
    Q_OBJECT
public:
    explicit RecalibratePage(AppContext &context, QWidget *parent = nullptr);

private:
    AppContext &m_context;
};
