#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class EditConfigPage : public QWidget
{
    Q_OBJECT
public:
    explicit EditConfigPage(AppContext &context, QWidget *parent = nullptr);

private:
    AppContext &m_context;
};
