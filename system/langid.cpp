#include "system/langid.h"

namespace {
struct LinguaId
{
    int primaria;
    QLocale::Language lingua;
};

constexpr LinguaId kLingue[] = {
    {0x01, QLocale::Arabic},          {0x04, QLocale::Chinese},   {0x06, QLocale::Danish},
    {0x07, QLocale::German},          {0x08, QLocale::Greek},     {0x09, QLocale::English},
    {0x0a, QLocale::Spanish},         {0x0b, QLocale::Finnish},   {0x0c, QLocale::French},
    {0x0d, QLocale::Hebrew},          {0x0e, QLocale::Hungarian}, {0x10, QLocale::Italian},
    {0x11, QLocale::Japanese},        {0x12, QLocale::Korean},    {0x13, QLocale::Dutch},
    {0x14, QLocale::NorwegianBokmal}, {0x15, QLocale::Polish},    {0x16, QLocale::Portuguese},
    {0x19, QLocale::Russian},         {0x1d, QLocale::Swedish},   {0x1f, QLocale::Turkish},
};

constexpr int kSubLangShift = 10;
constexpr int kPrimaryMask = 0x3ff;
} // namespace

QLocale LocaleDaLangId(int langId)
{
    const int primaria = langId & kPrimaryMask;
    const int sub = (langId >> kSubLangShift) & 0x3f;
    for (const LinguaId &l : kLingue) {
        if (l.primaria != primaria)
            continue;
        QLocale::Country paese = QLocale::AnyCountry;
        if (l.lingua == QLocale::Spanish) {
            if (sub == 1 || sub == 3)
                paese = QLocale::Spain;
            else if (sub == 2)
                paese = QLocale::Mexico;
        } else if (l.lingua == QLocale::Portuguese) {
            if (sub == 1)
                paese = QLocale::Brazil;
            else if (sub == 2)
                paese = QLocale::Portugal;
        }
        return QLocale(l.lingua, paese);
    }
    return QLocale::c();
}

int LangIdDaLocale(const QLocale &locale)
{
    const QLocale::Language lingua = locale.language();
    for (const LinguaId &l : kLingue) {
        if (l.lingua != lingua)
            continue;
        int sub = 0;
        if (lingua == QLocale::Spanish) {
            if (locale.country() == QLocale::Spain)
                sub = 1;
            else if (locale.country() == QLocale::Mexico)
                sub = 2;
        } else if (lingua == QLocale::Portuguese) {
            if (locale.country() == QLocale::Brazil)
                sub = 1;
            else if (locale.country() == QLocale::Portugal)
                sub = 2;
        }
        return l.primaria + (sub << kSubLangShift);
    }
    return 0;
}
