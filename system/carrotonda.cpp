/*
 * Maps a rounding mode to its name, translated by the given LangModule or, without one, by the
 * application's translators.
 */
#include "system/carrotonda.h"

#include "system/langmodule.h"

namespace {
// The position is the mode number, so the order must follow CArrotonda::Mode. The entries stay
// source texts until GetModeText translates them.
constexpr const char *kModeTexts[] = {
    QT_TRANSLATE_NOOP("CArrotonda", "Banking (compatible Version 4)"),
    QT_TRANSLATE_NOOP("CArrotonda", "Commercial/Arithmetic (compatible Version 4)"),
    QT_TRANSLATE_NOOP("CArrotonda", "Banking (Half at even)"),
    QT_TRANSLATE_NOOP("CArrotonda", "Commercial/Arithmetic (Half up)"),
};
constexpr int kModeCount = int(sizeof(kModeTexts) / sizeof(kModeTexts[0]));
} // namespace

QString CArrotonda::GetModeText(int mode, const LangModule *lm)
{
    if (mode < 0 || mode >= kModeCount)
        return QString();
    if (lm)
        return lm->Translate("CArrotonda", kModeTexts[mode]);
    return QCoreApplication::translate("CArrotonda", kModeTexts[mode]);
}
