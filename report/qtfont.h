#pragma once

#include "report/devicefont.h"

#include <QFont>

#include <memory>

namespace Report {

// A QFont in whole points (the requested size is kept for measuring heights).
class QtFont : public DeviceFont
{
public:
    QtFont(const QString &name, double size, bool bold, bool italic);
    ~QtFont() override;

    // The QFont*.
    void *GetNativeFont() const override { return m_font.get(); }
    bool IsValid() const override { return m_font != nullptr; }

    QFont *GetQFont() const { return m_font.get(); }

private:
    std::unique_ptr<QFont> m_font;
};

} // namespace Report
