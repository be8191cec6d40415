#include "report/fontencoding.h"

#include "report/icjkfonttarget.h"
#include "system/cstringtesto.h"

#include <QTextCodec>

#include <array>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether the codec writes every printable ASCII character as its own byte and can encode them
// all; then such a text needs neither normalisation nor the codec. Probed once per codec, in the
// GUI thread.
bool AsciiIsIdentity(QTextCodec *codec)
{
    static std::array<std::pair<QTextCodec *, bool>, kCodePages.size()> probed{};
    for (auto &entry : probed) {
        if (entry.first == codec)
            return entry.second;
        if (entry.first)
            continue;
        QByteArray ascii;
        for (int c = 0x20; c < 0x7f; ++c)
            ascii.append(char(c));
        const QString text = QString::fromLatin1(ascii);
        entry = {codec, codec->canEncode(text) && codec->fromUnicode(text) == ascii};
        return entry.second;
    }
    return false;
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
    if (text.isEmpty() || !codec) {
        if (out)
            out->clear();
        return text.isEmpty();
    }
    // Written in place: a buffer passed again keeps its room. A copy that stops at a unit past
    // printable ASCII is written over below.
    const bool ascii = out ? CopyPrintableAscii(text, out) : CStringTesto::IsPrintableAscii(text);
    if (ascii && AsciiIsIdentity(codec))
        return true;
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

int ChooseEncodingType(const QString &text, ICjkFontTarget *cjkTarget)
{
    // What the first type tried gives a printable ASCII text, found with one pass over it.
    if (PrintableAsciiType() != 0 && CStringTesto::IsPrintableAscii(text))
        return FontEncoding::Western;
    return ChooseEncoding(text, cjkTarget).type;
}

int PrintableAsciiType()
{
    static const bool westernAscii = AsciiIsIdentity(CodecForEncoding(FontEncoding::Western));
    return westernAscii ? int(FontEncoding::Western) : 0;
}

bool KeepsPrintableAscii(int type)
{
    return AsciiIsIdentity(CodecForEncoding(type));
}

bool CopyPrintableAscii(const QString &text, QByteArray *out)
{
    out->resize(text.size());
    char *bytes = out->data();
    const QChar *units = text.constData();
    int i = 0;
#if defined(__SSE2__)
    // Eight units at a time: each minus 0x20 must be below 0x5f (unsigned), compared as signed
    // after the sign bit is flipped; the low bytes of the units are the text's bytes.
    const __m128i first = _mm_set1_epi16(0x20);
    const __m128i flip = _mm_set1_epi16(short(0x8000));
    const __m128i limit = _mm_set1_epi16(short(0x5e ^ 0x8000));
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i above =
            _mm_cmpgt_epi16(_mm_xor_si128(_mm_sub_epi16(block, first), flip), limit);
        if (_mm_movemask_epi8(above) != 0)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(bytes + i), _mm_packus_epi16(block, block));
    }
#endif
    for (; i < text.size(); ++i) {
        const ushort unit = units[i].unicode();
        if (unit < 0x20 || unit >= 0x7f)
            return false;
        bytes[i] = char(unit);
    }
    return true;
}

} // namespace Report
