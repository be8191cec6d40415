#pragma once

namespace Report {

// A device that must load East Asian fonts before it writes texts in their code pages. Each
// call takes effect once per document.
class ICjkFontTarget
{
public:
    virtual ~ICjkFontTarget() = default;

    virtual void EnableChineseFonts() = 0;
    virtual void EnableJapaneseFonts() = 0;
    virtual void EnableKoreanFonts() = 0;
};

} // namespace Report
