#pragma once

class QCoreApplication;

namespace complexcalc::window {

// Installs Qt's own translations for the user's language, so that the toolkit's stock texts
// (a field's context menu, its step actions) read as the captions do. The program's own
// texts, the error dialog's included, are fixed and never translated.
void LoadToolkitTranslations(QCoreApplication& application);

}  // namespace complexcalc::window
