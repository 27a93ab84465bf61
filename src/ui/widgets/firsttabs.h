#pragma once

class QWidget;

// Every tab control under root shows its first page, as the window does at start-up.
void showFirstTabs(QWidget *root);
