/*
 * Makes fonts in the family of the system's message font, taken at the scale's DPI, and caches
 * them by height and average width in fonts_; the destructor deletes all of them. Fitting removes
 * duplicate samples, measures them in the one shared measuring DC, and lets
 * form::FieldCharacterWidth choose an average character width. The free functions measure text
 * extents and the digit's ink in the same DC. Each selects its font and puts the previous one back
 * before it returns.
 */
#include "win32/TFonts.h"

#include <algorithm>

#include "form/FieldFont.h"
#include "win32/TDpi.h"

namespace complexcalc::win32 {

namespace {

// One device context to measure texts in, kept for the program's life: a screen DC got and
// released for each text costs Wine several server calls.
HDC MeasuringDc() {
    // Created once and never released, so every measurement shares it.
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

}  // namespace

TFonts::TFonts(const TScale& scale) : scale_(scale) {
    NONCLIENTMETRICSW metrics{};
    if (TDpi::NonClientMetrics(metrics, scale.Dpi())) {
        message_ = metrics.lfMessageFont;
    } else {
        // Used when no message font can be had, at whatever size the stock font has.
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof message_, &message_);
    }
}

TFonts::~TFonts() {
    for (const auto& [size, font] : fonts_) DeleteObject(font);
}

HFONT TFonts::Make(LONG height, LONG width) {
    // A failed CreateFontIndirectW is cached too, so the same null handle comes back for that
    // size.
    const auto found = fonts_.find({height, width});
    if (found != fonts_.end()) return found->second;
    LOGFONTW font = message_;
    font.lfHeight = height;
    font.lfWidth = width;
    HFONT made = CreateFontIndirectW(&font);
    fonts_.emplace(std::pair(height, width), made);
    return made;
}

HFONT TFonts::OfHeight(int designedHeight) {
    // 0 keeps the message font's own height; any other designed height goes through scale_ first.
    if (designedHeight == 0) return Make(message_.lfHeight);
    return Make(scale_(designedHeight));
}

HFONT TFonts::Fitting(const std::vector<std::wstring>& samples, int width) {
    // Fields of one kind share their samples: each text is measured once per size.
    std::vector<std::wstring> texts = samples;
    // Sorting first lets unique remove every duplicate, not only neighbouring ones.
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    HDC dc = MeasuringDc();
    HFONT label = Make(message_.lfHeight);
    HGDIOBJ old = SelectObject(dc, label);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    // The widest sample at an average character width; each width costs a font made ready.
    const auto widest = [&](int average) {
        // FieldCharacterWidth may try several averages; each new one creates a cached font, so
        // repeating a width costs nothing.
        HGDIOBJ previous = SelectObject(dc, Make(message_.lfHeight, average));
        int wide = 0;
        for (const std::wstring& text : texts) {
            SIZE size{0, 0};
            GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
            wide = std::max(wide, static_cast<int>(size.cx));
        }
        SelectObject(dc, previous);
        return wide;
    };
    const int own = static_cast<int>(metrics.tmAveCharWidth);
    const int average = form::FieldCharacterWidth(widest, width, own);
    // At its own average the unnarrowed label font is returned instead of a copy with an explicit
    // width.
    return average == own ? label : Make(message_.lfHeight, average);
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
    SIZE size{0, 0};
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    return size;
}

std::vector<int> UnitExtents(HFONT font, std::wstring_view text) {
    std::vector<int> extents(text.size());
    // An empty text returns an empty vector without any GDI call.
    if (text.empty()) return extents;
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, font);
    int fit = 0;
    SIZE whole{};
    GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), 0, &fit, extents.data(),
                          &whole);
    SelectObject(dc, old);
    return extents;
}

DigitLine MeasureDigitLine(HFONT font) {
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Without glyph metrics the ink is taken to span from the line's top down to the baseline.
    DigitLine line{.height = static_cast<int>(metrics.tmHeight),
                   .inkTop = 0,
                   .inkBottom = static_cast<int>(metrics.tmAscent)};
    // The digits' ink, from its top above the baseline down to its bottom.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS glyph{};
    if (GetGlyphOutlineW(dc, L'0', GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR) {
        // With an ascent of 13, a glyph origin 10 above the baseline and a black box 10 high, the
        // ink runs from 3 to 13.
        line.inkTop = static_cast<int>(metrics.tmAscent) - glyph.gmptGlyphOrigin.y;
        line.inkBottom = line.inkTop + static_cast<int>(glyph.gmBlackBoxY);
    }
    SelectObject(dc, old);
    return line;
}

}  // namespace complexcalc::win32
