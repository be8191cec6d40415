#pragma once

#include "base/reportstyle/ibasefont.h"

namespace Report {

// The request data shared by the devices' fonts; never changes after construction.
class DeviceFont : public IBaseFont
{
public:
    DeviceFont(const QString &name, double size, bool bold, bool italic);

    QString GetName() const override { return m_name; }
    double GetSize() const override { return m_size; }
    bool IsBold() const override { return m_bold; }
    bool IsItalic() const override { return m_italic; }

private:
    QString m_name;
    double m_size; // points
    bool m_bold;
    bool m_italic;
};

} // namespace Report
