#pragma once

namespace complexcalc::form {

// The layout is designed at 96 DPI and the default text size. A window draws it at its
// monitor's DPI grown by the user's text size, the text's height over the default one's: its
// layout DPI. Every place, size and font height of the layout is scaled from 96 to that DPI.
class TextScale {
  public:
    // At `dpi` with the default text size.
    explicit TextScale(int dpi) noexcept : dpi_(dpi), layoutDpi_(dpi) {}
    // At `dpi` with a text `textHeight` high where the default one is `defaultHeight` high (in
    // one unit, any). A smaller text keeps the designed layout, as does a height not known
    // (zero or less).
    TextScale(int dpi, int textHeight, int defaultHeight) noexcept;

    int Dpi() const noexcept { return dpi_; }
    int LayoutDpi() const noexcept { return layoutDpi_; }

    // A designed length or font height at the layout DPI, rounded half away from zero.
    int operator()(int designed) const noexcept;

  private:
    int dpi_;
    int layoutDpi_;
};

// `value * numerator / denominator` rounded half away from zero, as the toolkits scale a
// length; 0 for a zero denominator.
int ScaledBy(int value, int numerator, int denominator) noexcept;

}  // namespace complexcalc::form
