#pragma once

#include <QGroupBox>

// The frame "Change password": one button per stored level. Hidden from Operators and
// Technicians by the access gating.
class ChangePasswordFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit ChangePasswordFrame(QWidget *parent = nullptr);

private:
    // line: 1 Operator, 2 Technician, 3 Engineer.
    void changePassword(int line);
};
