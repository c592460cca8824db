#pragma once

#include <windows.h>

#include <functional>
#include <vector>

// The one search for a top-level window by its process and class, for the test programs and
// the libraries they load into the calculator: header-only, as those link nothing of the tests.
namespace complexcalc::win32test {

// What a search asks of a top-level window.
struct TopLevelQuery {
    DWORD process = 0;                   // 0: any process
    const wchar_t* className = nullptr;  // compared whole, as the system compares class names
    bool visibleOnly = true;
    std::function<bool(HWND)> matches = {};  // a further condition; none: every such window
};

namespace detail {

struct TopLevelSearch {
    const TopLevelQuery& query;
    std::vector<HWND> found;
};

// A named function, not a lambda: on 32-bit Windows the callback must be stdcall.
inline BOOL CALLBACK CollectTopLevel(HWND window, LPARAM parameter) {
    auto* s = reinterpret_cast<TopLevelSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (s->query.process != 0 && owner != s->query.process) return TRUE;
    if (s->query.visibleOnly && !IsWindowVisible(window)) return TRUE;
    // One unit longer than any class name, so that a longer name never compares equal.
    wchar_t name[257] = {};
    GetClassNameW(window, name, 257);
    if (s->query.className != nullptr && lstrcmpW(name, s->query.className) != 0) return TRUE;
    if (!s->query.matches || s->query.matches(window)) s->found.push_back(window);
    return TRUE;
}

}  // namespace detail

// Every top-level window that `query` asks for, in z-order, the topmost first.
inline std::vector<HWND> TopLevelWindows(const TopLevelQuery& query) {
    detail::TopLevelSearch search{query, {}};
    EnumWindows(detail::CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The topmost window that `query` asks for; nullptr when there is none.
inline HWND FirstTopLevel(const TopLevelQuery& query) {
    const std::vector<HWND> found = TopLevelWindows(query);
    return found.empty() ? nullptr : found.front();
}

}  // namespace complexcalc::win32test
