#include "window/TApplication.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "form/ErrorReport.h"
#include "window/TErrorDialog.h"
#include "window/ToolkitTranslations.h"

namespace complexcalc::window {

namespace {

// The stored words are little-endian: the sides and the ARGB32 pixels.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

// "MAINICON" in every size, laid out as the X11 icon property _NET_WM_ICON wants it: each size
// its width and height, then its pixels, all 32-bit words.
QResource StoredIcon() {
    return QResource(QStringLiteral(":/MAINICON/mainicon.netwm"));
}

struct StoredSize {
    int side;
    const uchar* pixels;
};

// The square sizes of `icon` in their stored order; none when it is not stored as it should be.
std::vector<StoredSize> SizesOf(const QResource& icon) {
    std::vector<StoredSize> sizes;
    if (icon.compressionAlgorithm() != QResource::NoCompression) return sizes;
    const uchar* data = icon.data();
    qint64 left = icon.size();
    while (left > 0) {
        std::uint32_t side[2] = {};
        if (left < qint64{sizeof side}) return {};
        std::memcpy(side, data, sizeof side);
        const qint64 bytes = qint64{side[0]} * side[1] * 4;
        if (side[0] == 0 || side[0] != side[1] || side[0] > 1024 || bytes > left - 8) return {};
        sizes.push_back({static_cast<int>(side[0]), data + 8});
        data += 8 + bytes;
        left -= 8 + bytes;
    }
    return sizes;
}

qint64 mainIconKey = 0;

QIcon MainIcon() {
    QIcon icon;
    for (const StoredSize& size : SizesOf(StoredIcon())) {
        // In the pixmap's own format the pixmap shares the resource's pixels instead of holding
        // a converted copy.
        const QImage image(size.pixels, size.side, size.side, size.side * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    mainIconKey = icon.cacheKey();
    return icon;
}

// Qt's connection to the X server when the window system is X11 itself; the offscreen platform
// answers as an X11 application too, with no connection or its own.
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The atom of the icon property, asked for as the application starts: its answer has come by
// the time the window is made, which then waits for no round trip of its own.
std::optional<xcb_intern_atom_cookie_t> iconAtom;

void AskForIconAtom() {
    if (xcb_connection_t* connection = X11Connection()) {
        static constexpr char kName[] = "_NET_WM_ICON";
        iconAtom = xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
        xcb_flush(connection);
    }
}

// Once the X server has the property, the stored pixels leave the process's resident set: they
// are compiled into the program's read-only data, so a pixmap that shares them and is drawn
// later reads them back from the program file.
void ReleasePages(const QResource& stored, xcb_connection_t* connection) {
    if (xcb_flush(connection) <= 0) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(stored.data());
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + static_cast<std::uintptr_t>(stored.size())) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

// Writes the X11 icon property of `window` from the stored sizes as they are, when `icon` is
// what is stored; false where it is not, where the window is no X11 window or where the
// property does not fit one request.
bool WriteIconProperty(QWidget& window, const QIcon& icon) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || !iconAtom) return false;
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, *iconAtom, nullptr), &std::free);
    iconAtom.reset();
    const QResource stored = StoredIcon();
    if (atom == nullptr || icon.cacheKey() != mainIconKey || SizesOf(stored).empty()) return false;
    const qint64 words = stored.size() / 4;
    // The request's own header and the length word of a big request come on top.
    if (words + 7 > qint64{xcb_get_maximum_request_length(connection)}) return false;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, XCB_ATOM_CARDINAL,
                        32, static_cast<std::uint32_t>(words), stored.data());
    ReleasePages(stored, connection);
    return true;
}

// Holds back the notice of a new application icon, on which a window writes its icon property.
class IconChangeHold : public QObject {
  public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::ApplicationWindowIconChange;
    }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // A Wayland compositor finds the window's icon and name through the desktop entry its app id
    // names.
    setDesktopFileName(QStringLiteral("ru.complexcalc.calculator"));
    setWindowIcon(MainIcon());
    AskForIconAtom();
    LoadToolkitTranslations(*this);
}

void TApplication::CreateNativeWindow(QWidget& window) {
    // Made without an icon, the native window gets none from Qt; the application's is then
    // given back, to the window's property through Qt only where it is not the stored one.
    const QIcon icon = windowIcon();
    setWindowIcon(QIcon());
    (void)window.winId();
    if (!WriteIconProperty(window, icon)) {
        setWindowIcon(icon);
        return;
    }
    IconChangeHold hold;
    window.installEventFilter(&hold);
    setWindowIcon(icon);
    window.removeEventFilter(&hold);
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
