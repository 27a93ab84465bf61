#pragma once

#include <QWidget>

// A small flag drawn in code beside a language choice; a click on it picks the language.
class FlagImage : public QWidget
{
    Q_OBJECT
public:
    enum Flag { UnitedKingdom, China };

    explicit FlagImage(Flag flag, QWidget *parent = nullptr);
    QSize sizeHint() const override { return QSize(60, 40); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Flag m_flag;
};
