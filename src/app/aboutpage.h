#pragma once

#include <QWidget>

// Program title and version.
class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent = nullptr);
    // "V" + major + "." + minor of the build.
    void setVersion(int major, int minor);

private:
    class QLabel *m_version;
};
