#include "window/TApplication.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include "form/ErrorReport.h"
#include "window/TErrorDialog.h"
#include "window/ToolkitTranslations.h"

namespace complexcalc::window {

namespace {

// The stored words are little-endian ARGB32.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

QIcon MainIcon() {
    QIcon icon;
    for (int size : {256, 128, 64, 48, 32, 16}) {
        const QResource pixels(QStringLiteral(":/MAINICON/mainicon-%1.bgra").arg(size));
        const qint64 bytes = qint64{size} * size * 4;
        if (pixels.size() != bytes || pixels.compressionAlgorithm() != QResource::NoCompression) {
            continue;
        }
        // In the pixmap's own format the pixmap shares the resource's pixels instead of holding
        // a converted copy, and the window system's icon property needs no conversion either.
        const QImage image(pixels.data(), size, size, size * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // A Wayland compositor finds the window's icon and name through the desktop entry its app id
    // names.
    setDesktopFileName(QStringLiteral("ru.complexcalc.calculator"));
    setWindowIcon(MainIcon());
    LoadToolkitTranslations(*this);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

form::ErrorChoice TApplication::AskAboutError(const std::string& text) {
    TErrorDialog dialog(QApplication::activeWindow(), Title(), QString::fromStdString(text));
    dialog.exec();
    return dialog.ChoseOk() ? form::ErrorChoice::goOn : form::ErrorChoice::endProgram;
}

QString TApplication::Title() {
    return QString::fromStdString(
        form::ErrorDialogCaption(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace complexcalc::window
