#pragma once

class QString;

namespace Report {

// Parsed style attribute value. Values are plain members copied by value, never deleted
// through this interface, hence the protected non-virtual destructor.
class ICssValue
{
public:
    virtual bool Valid() const = 0;
    virtual bool Inherit() const = 0;
    // A null text means the attribute is not set. Replaces the whole value.
    virtual void Parse(const QString *text) = 0;
    virtual void Clear() = 0;

protected:
    ICssValue() = default;
    ICssValue(const ICssValue &) = default;
    ICssValue &operator=(const ICssValue &) = default;
    ~ICssValue() = default;
};

} // namespace Report
