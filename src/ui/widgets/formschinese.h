#pragma once

class QWidget;

// What the Chinese run changes beyond the translated texts: font sizes that the Chinese
// texts need. Widgets not built yet are passed over.
void FormsChinese(QWidget &root);
