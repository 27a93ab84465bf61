#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;

// The pages of the monitoring tab control. Widgets carry the names of the monitor model's
// controls; the page that holds them binds them.
namespace MonitorPages {

QWidget *mimicPage();
QWidget *alarmsPage();
QWidget *statusPage();
QWidget *enginePage();
QWidget *generatorPage();

// A value label whose width does not follow its text, so the layout stays put.
QLabel *valueLabel(const QString &name, const QString &widest, QWidget *parent = nullptr);

} // namespace MonitorPages
