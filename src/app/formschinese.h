#pragma once

class QWidget;

// What the Chinese run changes beyond the translated texts: box lengths and font sizes that
// the longer or shorter Chinese texts need. Widgets not built yet are passed over.
void FormsChinese(QWidget &mainWindow);
