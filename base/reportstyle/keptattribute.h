#pragma once

#include "base/reportstyle/cssstyle.h"

#include <QtGlobal>

namespace Report {

// The style's attribute read as Value (a CSS value class made from the attribute's text),
// parsed once for the style's serial: a serial always stands for the same attribute texts, and
// a long table reads the same few styles' values for each of its cells. No style reads as an
// unset attribute.
template<typename Value>
Value KeptAttribute(const CssStyle *style, int id)
{
    if (!style)
        return Value(static_cast<const QString *>(nullptr));
    struct Slot
    {
        quint64 serial = 0;
        int id = 0; // never an attribute's
        Value value;
    };
    constexpr quint64 kSlots = 64;
    thread_local Slot kept[kSlots];
    const quint64 serial = style->GetSerial();
    Slot &slot = kept[(serial * 7 + quint64(id)) % kSlots];
    if (slot.serial != serial || slot.id != id) {
        slot.value = Value(style->GetAttribute(id));
        slot.serial = serial;
        slot.id = id;
    }
    return slot.value;
}

} // namespace Report
