#include "win32/TFonts.h"

#include "win32/TDpi.h"

namespace complexcalc::win32 {

TFonts::TFonts(const TScale& scale) : scale_(scale) {
    NONCLIENTMETRICSW metrics{};
    if (TDpi::NonClientMetrics(metrics, scale.Dpi())) {
        message_ = metrics.lfMessageFont;
    } else {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof message_, &message_);
    }
}

TFonts::~TFonts() {
    for (const auto& [height, font] : fonts_) DeleteObject(font);
}

HFONT TFonts::Make(LONG height) {
    const auto found = fonts_.find(height);
    if (found != fonts_.end()) return found->second;
    LOGFONTW font = message_;
    font.lfHeight = height;
    font.lfWidth = 0;
    HFONT made = CreateFontIndirectW(&font);
    fonts_.emplace(height, made);
    return made;
}

HFONT TFonts::OfHeight(int designedHeight) {
    if (designedHeight == 0) return Make(message_.lfHeight);
    return Make(scale_(designedHeight));
}

HFONT TFonts::Fitting(const std::vector<std::wstring>& samples, int width) {
    // Character heights, from the default one down to the smallest that is still legible.
    const LONG start = message_.lfHeight < 0 ? -message_.lfHeight : message_.lfHeight;
    for (LONG height = start; height > scale_(7); --height) {
        HFONT font = Make(message_.lfHeight < 0 ? -height : height);
        bool fits = true;
        for (std::size_t i = 0; i < samples.size() && fits; ++i) {
            fits = TextExtent(font, samples[i]).cx <= width;
        }
        if (fits) return font;
    }
    return Make(-scale_(7));
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
    SIZE size{0, 0};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

}  // namespace complexcalc::win32
