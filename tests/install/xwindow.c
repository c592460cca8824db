/* Waits for a top-level X window with the given title, or asks it to close the way a window
 * manager's close button does (WM_DELETE_WINDOW), so that a test sees the program's own exit.
 *   xwindow wait TITLE SECONDS   exit 0 once the window is mapped, 1 on timeout
 *   xwindow close TITLE          exit 0 once the request is sent, 1 if there is no such window
 *   xwindow icon TITLE FILE      exit 0 if the window's icon property (_NET_WM_ICON) holds
 *                                exactly the 32-bit little-endian words of FILE
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int HasTitle(Display* display, Window window, const char* title) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int match = 0;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        match = strcmp((const char*)data, title) == 0;
        XFree(data);
    }
    return match;
}

static Window Find(Display* display, Window parent, const char* title, int mappedOnly) {
    Window root, up, *children = NULL, found = 0;
    unsigned int n = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        XWindowAttributes attributes;
        if (HasTitle(display, children[i], title) &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            (!mappedOnly || attributes.map_state == IsViewable)) {
            found = children[i];
        } else {
            found = Find(display, children[i], title, mappedOnly);
        }
    }
    if (children) XFree(children);
    return found;
}

/* The window's _NET_WM_ICON against the words of `path`: 0 when they are the same. */
static int SameIcon(Display* display, Window window, const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) {
        fprintf(stderr, "xwindow: cannot read %s\n", path);
        return 1;
    }
    unsigned char word[4];
    unsigned long expected = 0;
    while (fread(word, 1, 4, file) == 4) ++expected;
    rewind(file);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int status = 1;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0,
                           (long)expected + 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == expected && after == 0) {
        /* Xlib hands 32-bit items over as longs. */
        const unsigned long* items = (const unsigned long*)data;
        unsigned long i = 0;
        for (; i < count && fread(word, 1, 4, file) == 4; ++i) {
            const unsigned long stored = word[0] | (unsigned long)word[1] << 8 |
                                         (unsigned long)word[2] << 16 |
                                         (unsigned long)word[3] << 24;
            if ((items[i] & 0xffffffffUL) != stored) break;
        }
        status = i == count ? 0 : 1;
        if (status) fprintf(stderr, "xwindow: the icon property differs at word %lu\n", i);
    } else {
        fprintf(stderr, "xwindow: the icon property holds %lu words of format %d, %lu expected\n",
                data ? count : 0, data ? format : 0, expected);
    }
    if (data) XFree(data);
    fclose(file);
    return status;
}

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xwindow: no X display\n");
        return 2;
    }
    const char* title = argv[2];
    if (strcmp(argv[1], "wait") == 0) {
        const double seconds = argc > 3 ? atof(argv[3]) : 10;
        struct timespec start, now, pause = {0, 5000000};
        clock_gettime(CLOCK_MONOTONIC, &start);
        do {
            if (Find(display, DefaultRootWindow(display), title, 1)) return 0;
            nanosleep(&pause, NULL);
            clock_gettime(CLOCK_MONOTONIC, &now);
        } while ((now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9 < seconds);
        return 1;
    }
    Window window = Find(display, DefaultRootWindow(display), title, 0);
    if (!window) return 1;
    if (strcmp(argv[1], "icon") == 0) return argc > 3 ? SameIcon(display, window, argv[3]) : 2;
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
