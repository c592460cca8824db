#include "TApplication.h"

#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "Fpu.h"
#include "TErrorDialog.h"

namespace complexcalc {

namespace {

QIcon MainIcon() {
    QIcon icon;
    // With their sizes given, the images are decoded only when one is drawn.
    for (int size : {256, 128, 64, 48, 32, 16}) {
        icon.addFile(QStringLiteral(":/MAINICON/mainicon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(MainIcon());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::HandleException(std::string_view message) {
    platform::SetFpuWorkingState();
    TErrorDialog dialog(QApplication::activeWindow(), Title(), message);
    dialog.exec();
    if (!dialog.ChoseOk()) {
        // At once: no further event, no destructor that could show or save anything.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    platform::SetFpuWorkingState();
}

QString TApplication::Title() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace complexcalc
