#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class RemoteInstrumentationPage : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteInstrumentationPage(AppContext &context, QWidget *parent = nullptr);

private:
    AppContext &m_context;
};
