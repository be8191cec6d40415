#include "report/fontencoding.h"

#include "report/icjkfonttarget.h"

#include <QTextCodec>

#include <array>

namespace Report {

namespace {

struct CodePage
{
    int type;
    const char *codecName;
    const char *encoderName;
};

constexpr std::array<CodePage, 12> kCodePages{{
    {0, "Windows-1252", "CP1252"},
    {1, "Windows-1252", "CP1252"},
    {2, "Windows-1251", "CP1251"},
    {3, "Windows-1256", "CP1256"},
    {4, "Windows-1253", "CP1253"},
    {5, "Windows-1255", "CP1255"},
    {6, "TIS-620", "ISO8859-11"},
    {7, "Windows-1258", "CP1258"},
    {8, "GBK", "GBK-EUC-H"},
    {9, "EUC-JP", "EUC-H"},
    {10, "EUC-KR", "KSC-EUC-H"},
    {13, "UTF-8", "UTF-8"},
}};

const CodePage &PageOf(int type)
{
    for (const CodePage &page : kCodePages) {
        if (page.type == type)
            return page;
    }
    return kCodePages[0];
}

} // namespace

FontEncoding::FontEncoding()
    : FontEncoding(Fallback)
{}

FontEncoding::FontEncoding(int type)
    : type(type)
    , codec(CodecForEncoding(type))
{}

QTextCodec *CodecForEncoding(int type)
{
    // One codec per table entry for the whole program; filled without a lock (GUI thread).
    static std::array<QTextCodec *, kCodePages.size()> cache{};
    const CodePage &page = PageOf(type);
    const auto index = std::size_t(&page - kCodePages.data());
    if (!cache[index])
        cache[index] = QTextCodec::codecForName(page.codecName);
    return cache[index];
}

const char *EncodingName(int type)
{
    return PageOf(type).encoderName;
}

bool EncodeText(const QString &text, QTextCodec *codec, QByteArray *out)
{
    if (out)
        out->clear();
    if (text.isEmpty())
        return true;
    if (!codec)
        return false;
    const QString normalised = text.normalized(QString::NormalizationForm_C);
    const bool encodable = codec->canEncode(normalised);
    if (out) {
        *out = codec->fromUnicode(normalised);
        // libHaru takes C strings: a NUL would cut off everything after it.
        out->replace('\0', ' ');
    }
    return encodable;
}

FontEncoding ChooseEncoding(const QString &text, ICjkFontTarget *cjkTarget)
{
    if (text.isEmpty())
        return FontEncoding(FontEncoding::Western);
    for (int type = FontEncoding::Western; type <= FontEncoding::Korean; ++type) {
        if (!EncodeText(text, CodecForEncoding(type)))
            continue;
        if (cjkTarget) {
            if (type == FontEncoding::ChineseSimplified)
                cjkTarget->EnableChineseFonts();
            else if (type == FontEncoding::Japanese)
                cjkTarget->EnableJapaneseFonts();
            else if (type == FontEncoding::Korean)
                cjkTarget->EnableKoreanFonts();
        }
        return FontEncoding(type);
    }
    return FontEncoding(FontEncoding::Fallback);
}

} // namespace Report
