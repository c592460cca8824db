/*
 * Installs Qt's qtbase translation for the system locale from Qt's translations directory, when
 * one loads.
 */
#include "window/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace complexcalc::window {

void LoadToolkitTranslations(QCoreApplication& application) {
    // Parenting to the application keeps an installed translator alive; one that fails to load is
    // deleted.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace complexcalc::window
