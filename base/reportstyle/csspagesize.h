#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QSizeF>

namespace Report {

// The page size of the "@page" rule ("size"): a named format or one or two lengths, with an
// optional orientation. Valid from the start: the empty value is auto with the A4 dimensions.
class CssPageSize : public CssBaseValue
{
public:
    enum PageFormat : int {
        FormatAuto = 0,
        FormatCustom = 1, // given by lengths
        FormatA5 = 2,
        FormatA4 = 3,
        FormatA3 = 4,
        FormatB5 = 5,
        FormatB4 = 6,
        FormatLetter = 7,
        FormatLegal = 8,
        FormatLedger = 9
    };
    enum PageOrientation : int { OrientationPortrait = 0, OrientationLandscape = 1 };

    CssPageSize();
    explicit CssPageSize(const QString *text);
    // Orientation 1 is landscape, any other value portrait.
    CssPageSize(int format, int orientation);

    void Parse(const QString *text) override;
    void Clear() override;

    // 1 sets landscape and clears portrait; any other value the reverse.
    void SetOrientation(int orientation);
    // Points; the format becomes custom.
    void SetSize(double width, double height);
    // 2..9 take the format's dimensions; anything else gives auto with the A4 dimensions.
    void SetFormat(int format);

    // Points, oriented: landscape puts the longer stored side across, otherwise the shorter.
    QSizeF GetSize() const;
    double GetWidth() const { return GetSize().width(); }
    double GetHeight() const { return GetSize().height(); }
    QSizeF GetSizeMm() const;
    double GetWidthMm() const { return GetSizeMm().width(); }
    double GetHeightMm() const { return GetSizeMm().height(); }

    int GetFormat() const { return m_format; }
    bool IsAuto() const { return m_format == FormatAuto; }
    bool IsLandscape() const { return m_landscape; }
    bool IsPortrait() const { return m_portrait; }
    // As stored, before orientation.
    double GetStoredWidth() const { return m_width; }
    double GetStoredHeight() const { return m_height; }

private:
    int m_format = FormatAuto;
    double m_width = 0.0;
    double m_height = 0.0;
    bool m_landscape = false;
    bool m_portrait = false;
};

} // namespace Report
