#include "report/pdfdevice.h"

#include "base/file/ifileprovider.h"
#include "report/fontencoding.h"
#include "report/missingimage.h"
#include "report/pdfexception.h"
#include "report/pdffont.h"
#include "report/pdfimage.h"

#include <hpdf_font.h>
#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>
#include <hpdf_utils.h>

#include <QByteArray>
#include <QDebug>
#include <QIODevice>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextCodec>

#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace Report {

namespace {

constexpr double kBoldCharSpacing = 0.18; // points per character of a simulated bold
constexpr double kBoldStrokeWidth = 0.31371;
constexpr double kItalicSkew = 0.3333;
constexpr double kAnchorRoom = 30; // points above an anchor's position
constexpr int kStateDepthWarning = HPDF_LIMIT_MAX_GSTATE;
// libHaru refuses strings longer than HPDF_LIMIT_MAX_STRING_LEN bytes, so long texts are measured
// and drawn in pieces; this many UTF-16 units stay far below the limit in every code page.
constexpr int kPieceUnits = 8000;

bool IsCjk(int encoding)
{
    return encoding == FontEncoding::ChineseSimplified || encoding == FontEncoding::Japanese
           || encoding == FontEncoding::Korean;
}

// Families that have a built-in replacement by design, so falling back is not worth a note.
bool HasBuiltInFamily(const QString &name)
{
    static const std::array<QLatin1String, 6> prefixes{QLatin1String("Helvetica"),
                                                       QLatin1String("Arial"),
                                                       QLatin1String("Courier"),
                                                       QLatin1String("Times"),
                                                       QLatin1String("serif"),
                                                       QLatin1String("sans-serif")};
    for (const QLatin1String &prefix : prefixes) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

struct BuiltInFaces
{
    const char *regular;
    const char *italic;
    const char *bold;
    const char *boldItalic;
};

// The libHaru base font for the code page, else for the family by case-insensitive prefix.
const char *BuiltInBaseName(const QString &name, int encoding, bool bold, bool italic)
{
    static const BuiltInFaces chinese{"SimSun", "SimSun,Italic", "SimHei", "SimHei,Italic"};
    static const BuiltInFaces japanese{
        "MS-PMincho", "MS-PMincho,Italic", "MS-PMincho,Bold", "MS-PMincho,BoldItalic"};
    static const BuiltInFaces korean{
        "DotumChe", "DotumChe,Italic", "DotumChe,Bold", "DotumChe,BoldItalic"};
    static const BuiltInFaces courier{
        "Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"};
    static const BuiltInFaces times{
        "Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"};
    static const BuiltInFaces symbol{"Symbol", "Symbol", "Symbol", "Symbol"};
    static const BuiltInFaces dingbats{
        "ZapfDingbats", "ZapfDingbats", "ZapfDingbats", "ZapfDingbats"};
    static const BuiltInFaces helvetica{
        "Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"};

    const auto startsWith = [&name](const char *prefix) {
        return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    const BuiltInFaces *faces = &helvetica;
    if (encoding == FontEncoding::ChineseSimplified)
        faces = &chinese;
    else if (encoding == FontEncoding::Japanese)
        faces = &japanese;
    else if (encoding == FontEncoding::Korean)
        faces = &korean;
    else if (startsWith("courier"))
        faces = &courier;
    else if (startsWith("times") || startsWith("serif"))
        faces = &times;
    else if (startsWith("symbol"))
        faces = &symbol;
    else if (startsWith("zapfdingbats"))
        faces = &dingbats;
    if (bold)
        return italic ? faces->boldItalic : faces->bold;
    return italic ? faces->italic : faces->regular;
}

bool SimulatesBold(const IBaseFont *requested, const PdfFont *resolved)
{
    return requested->IsBold() && !resolved->IsRealBold();
}

bool SimulatesItalic(const IBaseFont *requested, const PdfFont *resolved)
{
    return requested->IsItalic() && !resolved->IsRealItalic();
}

// A space other than the plain and the no-break one (a narrow or figure space groups digits).
bool IsRareSpace(QChar c)
{
    return c.unicode() > 0xA0 && c.category() == QChar::Separator_Space;
}

bool HasRareSpace(const QString &text)
{
    for (const QChar c : text) {
        if (IsRareSpace(c))
            return true;
    }
    return false;
}

// Whether the font (null: the fallback code page) has the character.
bool FontHolds(const PdfFont *font, uint c)
{
    if (font && font->GetCoverage())
        return font->GetCoverage()->supportsCharacter(c);
    QTextCodec *codec = CodecForEncoding(font ? font->GetEncoding() : int(FontEncoding::Fallback));
    return codec && codec->canEncode(QString::fromUcs4(&c, 1));
}

// The rare spaces the font lacks as the no-break or the plain space: null font, as a code page
// holding the no-break space would write them.
QString WrittenSpaces(const QString &text, const PdfFont *font)
{
    QString written = text;
    for (QChar &c : written) {
        if (!IsRareSpace(c) || (font && FontHolds(font, c.unicode())))
            continue;
        const bool noBreak = c.unicode() == 0x2007 || c.unicode() == 0x202F;
        c = noBreak && (!font || FontHolds(font, 0xA0)) ? QChar(0xA0) : QChar(0x20);
    }
    return written;
}

// Characters a font must draw: not controls, not spaces (written as one the font has).
bool IsDrawn(uint c)
{
    return c >= 0x20 && QChar::category(c) != QChar::Separator_Space && c != 0xFEFF;
}

// How many characters of the text the face lacks.
int MissingIn(const QRawFont &face, const QString &text)
{
    int missing = 0;
    for (const uint c : text.toUcs4()) {
        if (IsDrawn(c) && !face.supportsCharacter(c))
            ++missing;
    }
    return missing;
}

bool IsTrueTypeFile(const QString &path)
{
    // Case-sensitive on purpose: the loader only knows lower-case extensions.
    return path.endsWith(QLatin1String("ttf")) || path.endsWith(QLatin1String("ttc"));
}

// libHaru gives a font of its UTF-8 encoder the encoder's own code-to-CID map as its ToUnicode
// map, which readers reject (poppler: "Invalid 'begincidrange' operator in ToUnicode CMap") and
// then guess the text from the font. The codes are the characters' UTF-16 values: the map is
// the identity, written in ranges that keep the first byte, as ToUnicode maps must.
void WriteIdentityToUnicode(HPDF_Font font)
{
    auto *map = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
    if (!map || !map->stream)
        return;
    QByteArray text("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    constexpr int kPerBlock = 100; // entries a block may hold
    const auto hex = [](uint value) {
        return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
    };
    // Arabic presentation forms (FB50 to FDFF and FE70 to FEFF), which shaped texts are
    // written in, read as the letters they show.
    const auto presentation = [](int high) { return (high >= 0xFB && high <= 0xFD) || high == 0xFE; };
    QList<QByteArray> ranges;
    QList<QByteArray> characters;
    for (int high = 0; high < 256; ++high) {
        if (!presentation(high)) {
            const QByteArray h = hex(uint(high) << 8);
            ranges.append('<' + h + "> <" + hex((uint(high) << 8) | 0xFF) + "> <" + h + '>');
            continue;
        }
        for (uint code = uint(high) << 8; code <= ((uint(high) << 8) | 0xFF); ++code) {
            QString letters = QString(QChar(code));
            if ((code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF))
                letters = letters.normalized(QString::NormalizationForm_KC);
            QByteArray target;
            for (const QChar unit : qAsConst(letters))
                target += hex(unit.unicode());
            characters.append('<' + hex(code) + "> <" + target + '>');
        }
    }
    const auto blocks = [&text](const QList<QByteArray> &entries, const char *begin, const char *end) {
        for (int first = 0; first < entries.size(); first += kPerBlock) {
            const int last = std::min(first + kPerBlock, int(entries.size()));
            text += QByteArray::number(last - first) + ' ' + begin + '\n';
            for (int i = first; i < last; ++i)
                text += entries.at(i) + '\n';
            text += QByteArray(end) + '\n';
        }
    };
    blocks(ranges, "beginbfrange", "endbfrange");
    blocks(characters, "beginbfchar", "endbfchar");
    text += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    HPDF_MemStream_FreeData(map->stream);
    HPDF_Stream_Write(
        map->stream, reinterpret_cast<const HPDF_BYTE *>(text.constData()), HPDF_UINT(text.size()));
    HPDF_Dict_AddName(map, "CMapName", "Adobe-Identity-UCS");
}

// Whether the text holds a letter of a right-to-left script (Hebrew, Arabic and their forms).
bool HasRightToLeft(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0x0590 && (u <= 0x08FF || (u >= 0xFB1D && u <= 0xFEFC)))
            return true;
    }
    return false;
}

// Arabic letters in the forms their neighbours give them (a ligature keeps its room with a
// space), so that the text keeps its length.
QString Shaped(const QString &text)
{
    QString shaped(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_shapeArabic(reinterpret_cast<const UChar *>(text.utf16()),
                                         text.size(),
                                         reinterpret_cast<UChar *>(shaped.data()),
                                         shaped.size(),
                                         U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR
                                             | U_SHAPE_TEXT_DIRECTION_LOGICAL,
                                         &status);
    if (U_FAILURE(status) || length != text.size())
        return text;
    return shaped;
}

// The text as it shows, left to right: shaped, and with its right-to-left runs reversed (their
// brackets mirrored). PDF text runs are drawn from left to right, in the order written.
QString Visual(const QString &text)
{
    const QString shaped = Shaped(text);
    UErrorCode status = U_ZERO_ERROR;
    UBiDi *bidi = ubidi_openSized(shaped.size(), 0, &status);
    ubidi_setPara(bidi,
                  reinterpret_cast<const UChar *>(shaped.utf16()),
                  shaped.size(),
                  UBIDI_DEFAULT_LTR,
                  nullptr,
                  &status);
    QString visual(shaped.size(), Qt::Uninitialized);
    const int32_t length = ubidi_writeReordered(bidi,
                                                reinterpret_cast<UChar *>(visual.data()),
                                                visual.size(),
                                                UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS,
                                                &status);
    ubidi_close(bidi);
    if (U_FAILURE(status))
        return shaped;
    visual.truncate(length);
    return visual;
}

// The text in the font's code page, in a buffer that callers pass again and again.
const QByteArray &Encoded(const QString &text, const PdfFont *font, QByteArray &buffer)
{
    QTextCodec *codec = CodecForEncoding(font->GetEncoding());
    EncodeText(HasRareSpace(text) ? WrittenSpaces(text, font) : text, codec, &buffer);
    return buffer;
}

// The text in pieces of at most kPieceUnits units, never cut inside a surrogate pair or before a
// combining mark.
QStringList Pieces(const QString &text)
{
    if (text.size() <= kPieceUnits)
        return {text};
    QStringList pieces;
    int start = 0;
    while (start < text.size()) {
        int end = std::min(start + kPieceUnits, int(text.size()));
        while (end < text.size() && end > start + 1
               && (text.at(end).isLowSurrogate() || text.at(end).isMark()))
            --end;
        pieces.append(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

// Calls use(piece) for each piece of the text, in order, until it returns false; a text of one
// piece, the common case, is passed as it is.
template<typename Use>
void ForEachPiece(const QString &text, Use use)
{
    if (text.size() <= kPieceUnits) {
        use(text);
        return;
    }
    for (const QString &piece : Pieces(text)) {
        if (!use(piece))
            return;
    }
}

// The UTF-16 length of the text's first characters: libHaru counts a character outside the
// basic plane once, QString twice.
int UnitsOfCharacters(const QString &text, int characters)
{
    int units = 0;
    for (int i = 0; i < characters && units < text.size(); ++i) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size()
                          && text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return units;
}

// An operator with its operands, as the library's own operators write them: the numbers
// blank-separated, then the operator text.
HPDF_STATUS
WriteOperator(HPDF_Stream stream, std::initializer_list<HPDF_REAL> operands, const char *op)
{
    bool first = true;
    for (const HPDF_REAL operand : operands) {
        HPDF_STATUS status = first ? HPDF_OK : HPDF_Stream_WriteChar(stream, ' ');
        first = false;
        if (status == HPDF_OK)
            status = HPDF_Stream_WriteReal(stream, operand);
        if (status != HPDF_OK)
            return status;
    }
    return HPDF_Stream_WriteStr(stream, op);
}

HPDF_REAL Component(int value)
{
    return HPDF_REAL(value / 255.0);
}

// The setters below write their operator only when libHaru's record of the page's graphics
// state (saved and restored along with the page's own) says the value differs: a table repeats
// the same font and colour in every cell.
void UseFont(HPDF_Page page, HPDF_Font font, double size)
{
    const HPDF_REAL points = HPDF_REAL(size);
    if (HPDF_Page_GetCurrentFont(page) != font || HPDF_Page_GetCurrentFontSize(page) != points)
        HPDF_Page_SetFontAndSize(page, font, points);
}

} // namespace

// What HPDF_Page_SetRGBFill (or SetRGBStroke) writes and records, with the operator written to
// the page's stream directly, sparing the library's clearing of a 512-byte buffer per call. A
// component outside 0 to 1 or a page in another mode takes the library's own road.
void PdfDevice::WriteRgb(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b, bool stroke)
{
    auto *attr = page ? static_cast<HPDF_PageAttr>(page->attr) : nullptr;
    const auto inRange = [](HPDF_REAL c) { return c >= 0 && c <= 1; };
    if (!attr || !(attr->gmode & (HPDF_GMODE_PAGE_DESCRIPTION | HPDF_GMODE_TEXT_OBJECT))
        || !inRange(r) || !inRange(g) || !inRange(b)) {
        if (stroke)
            HPDF_Page_SetRGBStroke(page, r, g, b);
        else
            HPDF_Page_SetRGBFill(page, r, g, b);
        return;
    }
    // The operator's text for the last colours written, told apart by their bits: a table
    // switches between a few colours from cell to cell.
    struct Written
    {
        quint32 bits[3] = {};
        bool stroke = false;
        int length = 0;
        char text[4 * (HPDF_REAL_LEN + 1) + 8];
    };
    constexpr int kWritten = 4;
    thread_local Written written[kWritten];
    thread_local int count = 0;
    thread_local int next = 0;
    quint32 bits[3];
    std::memcpy(&bits[0], &r, sizeof bits[0]);
    std::memcpy(&bits[1], &g, sizeof bits[1]);
    std::memcpy(&bits[2], &b, sizeof bits[2]);
    const Written *found = nullptr;
    for (int i = 0; i < count && !found; ++i) {
        const Written &known = written[i];
        if (known.stroke == stroke && known.bits[0] == bits[0] && known.bits[1] == bits[1]
            && known.bits[2] == bits[2])
            found = &known;
    }
    if (!found) {
        Written &entry = written[next];
        next = (next + 1) % kWritten;
        count = std::min(count + 1, kWritten);
        // What WriteOperator writes: the numbers blank-separated, then the operator.
        char *out = entry.text;
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                *out++ = ' ';
            out = HPDF_FToA(out, i == 0 ? r : i == 1 ? g : b, out + HPDF_REAL_LEN);
        }
        std::memcpy(out, stroke ? " RG\012" : " rg\012", 4);
        out += 4;
        std::memcpy(entry.bits, bits, sizeof bits);
        entry.stroke = stroke;
        entry.length = int(out - entry.text);
        found = &entry;
    }
    if (HPDF_Stream_Write(attr->stream, reinterpret_cast<const HPDF_BYTE *>(found->text),
                          HPDF_UINT(found->length))
        != HPDF_OK) {
        HPDF_CheckError(page->error);
        return;
    }
    HPDF_GState state = attr->gstate;
    if (stroke) {
        state->rgb_stroke = HPDF_RGBColor{r, g, b};
        state->cs_stroke = HPDF_CS_DEVICE_RGB;
    } else {
        state->rgb_fill = HPDF_RGBColor{r, g, b};
        state->cs_fill = HPDF_CS_DEVICE_RGB;
    }
}

namespace {

void UseColor(HPDF_Page page, const QColor &color, bool stroke)
{
    const HPDF_REAL r = Component(color.red());
    const HPDF_REAL g = Component(color.green());
    const HPDF_REAL b = Component(color.blue());
    const HPDF_RGBColor current = stroke ? HPDF_Page_GetRGBStroke(page) : HPDF_Page_GetRGBFill(page);
    const HPDF_ColorSpace space =
        stroke ? HPDF_Page_GetStrokingColorSpace(page) : HPDF_Page_GetFillingColorSpace(page);
    if (space == HPDF_CS_DEVICE_RGB && current.r == r && current.g == g && current.b == b)
        return;
    PdfDevice::WriteRgb(page, r, g, b, stroke);
}

void UseFill(HPDF_Page page, const QColor &color)
{
    UseColor(page, color, false);
}

// A text object's first line placed at the point: what HPDF_Page_TextOut writes and records
// before it shows the text, while the text matrix is still the identity that BeginText set.
// The operator goes to the page's stream directly, sparing the library's clearing of a 512-byte
// buffer per placement; any other matrix takes the library's own road.
void PlaceText(HPDF_Page page, HPDF_REAL x, HPDF_REAL y, const char *text)
{
    auto *attr = static_cast<HPDF_PageAttr>(page->attr);
    HPDF_TransMatrix &m = attr->text_matrix;
    if (attr->gmode != HPDF_GMODE_TEXT_OBJECT || m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1
        || m.x != 0 || m.y != 0) {
        HPDF_Page_TextOut(page, x, y, text);
        return;
    }
    if (WriteOperator(attr->stream, {x, y}, " Td\012") != HPDF_OK) {
        HPDF_CheckError(page->error);
        return;
    }
    m.x = x;
    m.y = y;
    attr->text_pos.x = x;
    attr->text_pos.y = y;
    HPDF_Page_ShowText(page, text);
}

// HPDF_FToA's text for the numbers written last: a table's texts repeat their columns' x and
// their row's y. Told apart by their bits, so that the text is always the library's own.
template<int N>
class RecentNumbers
{
public:
    char *Put(char *out, HPDF_REAL value)
    {
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < m_count; ++i) {
            const Entry &known = m_entries[i];
            if (known.bits == bits) {
                std::memcpy(out, known.digits, std::size_t(known.length));
                return out + known.length;
            }
        }
        Entry &entry = m_entries[m_next];
        m_next = (m_next + 1) % N;
        m_count = std::min(m_count + 1, N);
        const char *end = HPDF_FToA(entry.digits, value, entry.digits + HPDF_REAL_LEN);
        entry.bits = bits;
        entry.length = int(end - entry.digits);
        std::memcpy(out, entry.digits, std::size_t(entry.length));
        return out + entry.length;
    }

private:
    struct Entry
    {
        quint32 bits = 0;
        int length = 0;
        char digits[HPDF_REAL_LEN + 1];
    };
    Entry m_entries[N];
    int m_count = 0;
    int m_next = 0;
};

} // namespace

// A whole text object, BT to ET, in one write to the page's stream: what HPDF_Page_BeginText,
// HPDF_Page_TextOut and HPDF_Page_EndText write and record for a built-in or Type 1 font, which
// keep no record of the characters used. The library's own road for any other font or state.
void PdfDevice::WriteTextObject(
    HPDF_Page page, HPDF_REAL x, HPDF_REAL y, const QByteArray &text, QByteArray *buffer)
{
    auto *attr = static_cast<HPDF_PageAttr>(page->attr);
    const HPDF_GState state = attr->gstate;
    const auto *font =
        state->font ? static_cast<const HPDF_FontAttr_Rec *>(state->font->attr) : nullptr;
    HPDF_TextWidth width{};
    // The library writes no text a width of 0 for; a width surely above 0 is taken here.
    const bool direct = attr->gmode == HPDF_GMODE_PAGE_DESCRIPTION && font
                        && font->type == HPDF_FONT_TYPE1
                        && font->writing_mode == HPDF_WMODE_HORIZONTAL && !text.isEmpty()
                        && !text.contains('\0') && state->char_space == 0
                        && state->word_space == 0 && state->font_size >= HPDF_REAL(0.001);
    if (direct) {
        width = HPDF_Font_TextWidth(state->font,
                                    reinterpret_cast<const HPDF_BYTE *>(text.constData()),
                                    HPDF_UINT(text.size()));
    }
    if (!direct || width.width == 0) {
        HPDF_Page_BeginText(page);
        PlaceText(page, x, y, text.constData());
        HPDF_Page_EndText(page);
        return;
    }
    // Room for the numbers, the operators and every byte escaped to four.
    buffer->resize(2 * (HPDF_REAL_LEN + 1) + 32 + 4 * text.size());
    char *out = buffer->data();
    const auto put = [&out](const auto &literal) {
        std::memcpy(out, literal, sizeof literal - 1);
        out += sizeof literal - 1;
    };
    thread_local RecentNumbers<16> columns;
    thread_local RecentNumbers<2> rows;
    put("BT\012");
    out = columns.Put(out, x);
    *out++ = ' ';
    out = rows.Put(out, y);
    put(" Td\012(");
    // The library's escaping test, asked once per byte value.
    static const std::array<bool, 256> escaped = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[std::size_t(c)] = HPDF_NEEDS_ESCAPE(c);
        return table;
    }();
    for (const char c : text) {
        const auto b = static_cast<HPDF_BYTE>(c);
        if (escaped[b]) {
            *out++ = '\\';
            *out++ = char('0' + (b >> 6));
            *out++ = char('0' + ((b & 0x38) >> 3));
            *out++ = char('0' + (b & 0x07));
        } else {
            *out++ = c;
        }
    }
    put(") Tj\012ET\012");
    const auto size = HPDF_UINT(out - buffer->constData());
    if (HPDF_Stream_Write(attr->stream, reinterpret_cast<const HPDF_BYTE *>(buffer->constData()),
                          size)
        != HPDF_OK) {
        HPDF_CheckError(page->error);
        return;
    }
    // As the library leaves them: the text matrix moved by Td, the position reset by ET.
    attr->text_matrix = HPDF_TransMatrix{1, 0, 0, 1, x, y};
    attr->text_pos = HPDF_Point{0, 0};
    attr->gmode = HPDF_GMODE_PAGE_DESCRIPTION;
}

namespace {

void UseStroke(HPDF_Page page, const QColor &color)
{
    UseColor(page, color, true);
}

void UseLineWidth(HPDF_Page page, double width)
{
    if (HPDF_Page_GetLineWidth(page) != HPDF_REAL(width))
        HPDF_Page_SetLineWidth(page, HPDF_REAL(width));
}

void UseCharSpace(HPDF_Page page, HPDF_REAL spacing)
{
    if (HPDF_Page_GetCharSpace(page) != spacing)
        HPDF_Page_SetCharSpace(page, spacing);
}

void Concat(HPDF_Page page, const PdfTransform &m)
{
    HPDF_Page_Concat(page,
                     HPDF_REAL(m.M11()),
                     HPDF_REAL(m.M12()),
                     HPDF_REAL(m.M21()),
                     HPDF_REAL(m.M22()),
                     HPDF_REAL(m.Dx()),
                     HPDF_REAL(m.Dy()));
}

} // namespace

QTransform PdfDevice::Compose(const QTransform &first, const QTransform &second)
{
    return PdfTransform::Compose(first, second);
}

PdfDevice::PdfDevice(HPDF_Doc document)
    : m_document(document)
{
    if (m_document) {
        HPDF_UseUTFEncodings(m_document);
        m_utfEncodings = true;
    }
}

PdfDevice::~PdfDevice() = default;

HPDF_Page PdfDevice::CurrentPage() const
{
    if (m_currentPage)
        return m_currentPage;
    return m_document ? HPDF_GetCurrentPage(m_document) : nullptr;
}

void PdfDevice::PreparePage(HPDF_Page page)
{
    if (!page || page == m_lastPreparedPage)
        return;
    if (m_preparedPages.contains(page)) {
        m_lastPreparedPage = page;
        return;
    }
    m_preparedPages.insert(page);
    m_lastPreparedPage = page;
    HPDF_Page_Concat(page, 1, 0, 0, 1, 0, HPDF_Page_GetHeight(page));
}

QPointF PdfDevice::ToPageSpace(HPDF_Page page, const QPointF &point) const
{
    const HPDF_TransMatrix m = HPDF_Page_GetTransMatrix(page);
    const double x = UserX(point.x());
    const double y = -UserY(point.y());
    const double det = double(m.a) * m.d - double(m.b) * m.c;
    if (det == 0)
        return QPointF(x + m.x, HPDF_Page_GetHeight(page) - y + m.y);
    // The layout point is drawn at (x, -y) in user space; the matrix maps that to the page.
    return QPointF(m.a * x - m.c * y + m.x, m.b * x - m.d * y + m.y);
}

HPDF_Rect PdfDevice::ToPageSpace(HPDF_Page page, const QRectF &rect) const
{
    const QPointF topLeft = ToPageSpace(page, rect.topLeft());
    const QPointF bottomRight = ToPageSpace(page, rect.bottomRight());
    HPDF_Rect result;
    result.left = HPDF_REAL(topLeft.x());
    result.bottom = HPDF_REAL(bottomRight.y());
    result.right = HPDF_REAL(bottomRight.x());
    result.top = HPDF_REAL(topLeft.y());
    return result;
}

IBaseFont *PdfDevice::GetFont(const QString &name, double size, bool bold, bool italic)
{
    return ResolveFont(name.isEmpty() ? QStringLiteral("helvetica") : name, size, bold, italic, {});
}

PdfFont *PdfDevice::ResolveFont(
    const QString &name, double size, bool bold, bool italic, const QString &text)
{
    // A space no code page holds is written as one they have (Encoded).
    const int type = ChooseEncodingType(HasRareSpace(text) ? WrittenSpaces(text, nullptr) : text);
    if ((type == FontEncoding::Fallback || IsCjk(type)) && !text.isEmpty()) {
        // Only a font that holds all of it beats an East Asian code page.
        if (PdfFont *font = ResolveUnicodeFont(
                name, size, bold, italic, text, type != FontEncoding::Fallback))
            return font;
    }
    if (type == FontEncoding::ChineseSimplified)
        EnableChineseFonts();
    else if (type == FontEncoding::Japanese)
        EnableJapaneseFonts();
    else if (type == FontEncoding::Korean)
        EnableKoreanFonts();
    PdfFont *font = ResolveFontOfType(name, size, bold, italic, type);
    if (type == FontEncoding::Fallback && !text.isEmpty())
        NoteMissingCharacters(text, font);
    return font;
}

PdfFont *PdfDevice::ResolveUnicodeFont(const QString &name,
                                       double size,
                                       bool bold,
                                       bool italic,
                                       const QString &text,
                                       bool mustCover)
{
    if (!m_document || !m_useFontFiles)
        return nullptr;
    const auto sameRequest = [&](const PdfFont *font) {
        return font->GetSize() == size && font->IsBold() == bold && font->IsItalic() == italic
               && font->GetName() == name;
    };
    // A table's texts mostly ask the same font again.
    if (m_lastUnicode && sameRequest(m_lastUnicode) && m_lastUnicode->GetCoverage()
        && MissingIn(*m_lastUnicode->GetCoverage(), text) == 0)
        return m_lastUnicode;
    if (mustCover) {
        for (const uint c : text.toUcs4()) {
            if (m_uncovered.contains(c))
                return nullptr;
        }
    }

    // The family's own file, then DejaVu Sans, then every file in the search's order.
    const FontFileInfo ownRecord = m_fontManager.FindFont(name, bold, italic);
    QVector<FontFileInfo> candidates;
    if (ownRecord.found)
        candidates.append(ownRecord);
    const FontFileInfo dejaVu = m_fontManager.FindFont(QStringLiteral("DejaVu Sans"), bold, italic);
    if (dejaVu.found)
        candidates.append(dejaVu);
    candidates += m_fontManager.GetFontFiles();
    const FontFileInfo *best = nullptr;
    const QRawFont *bestFace = nullptr;
    int bestMissing = 0;
    QSet<QString> tried;
    for (const FontFileInfo &record : qAsConst(candidates)) {
        if (!IsTrueTypeFile(record.path) || tried.contains(record.path))
            continue;
        tried.insert(record.path);
        const QRawFont *face = Coverage(record.path);
        if (!face)
            continue;
        const int missing = MissingIn(*face, text);
        if (!best || missing < bestMissing) {
            best = &record;
            bestFace = face;
            bestMissing = missing;
        }
        if (missing == 0)
            break;
    }
    if (best && bestMissing > 0) {
        for (const uint c : text.toUcs4()) {
            if (IsDrawn(c) && !bestFace->supportsCharacter(c)) {
                bool held = false;
                for (const QString &path : qAsConst(tried))
                    held = held || (Coverage(path) && Coverage(path)->supportsCharacter(c));
                if (!held)
                    m_uncovered.insert(c);
            }
        }
    }
    if (!best || (mustCover && bestMissing > 0))
        return nullptr;

    PdfFont *font = nullptr;
    const bool own = ownRecord.found && best->path == ownRecord.path;
    for (const auto *list : {&m_fonts, &m_substitutes}) {
        for (const auto &known : *list) {
            if (!font && sameRequest(known.get()) && known->GetFile() == best->path)
                font = known.get();
        }
    }
    if (!font) {
        std::unique_ptr<PdfFont> loaded(LoadTrueType(*best, name, size, bold, italic));
        if (!loaded)
            return nullptr;
        if (own) {
            font = Keep(std::move(loaded));
        } else {
            m_substitutes.push_back(std::move(loaded));
            font = m_substitutes.back().get();
        }
    }
    if (bestMissing > 0)
        NoteMissingCharacters(text, font);
    m_lastUnicode = font;
    return font;
}

const QRawFont *PdfDevice::Coverage(const QString &path)
{
    auto found = m_coverage.find(path);
    if (found == m_coverage.end()) {
        auto face = std::make_unique<QRawFont>();
        face->loadFromFile(path, 10, QFont::PreferDefaultHinting);
        found = m_coverage.emplace(path, face->isValid() ? std::move(face) : nullptr).first;
    }
    return found->second.get();
}

void PdfDevice::NoteMissingCharacters(const QString &text, const PdfFont *font)
{
    const QString normalised = text.normalized(QString::NormalizationForm_C);
    for (const uint c : normalised.toUcs4()) {
        if (!IsDrawn(c) || m_missingSet.contains(c) || FontHolds(font, c))
            continue;
        m_missingSet.insert(c);
        m_missingCharacters += QString::fromUcs4(&c, 1);
    }
}

PdfFont *PdfDevice::ResolveTextFont(IBaseFont *font, const QString &text, bool *kept)
{
    *kept = false;
    const int asciiType = PrintableAsciiType();
    if (asciiType == 0 || text.size() > kPieceUnits || !CopyPrintableAscii(text, &m_textBytes))
        return ResolveFont(font->GetName(), font->GetSize(), font->IsBold(), font->IsItalic(), text);
    // A font of this device that a printable ASCII text resolved to itself does so again: it
    // lives as long as the device, its request never changes and it stays the first match.
    if (font == m_selfResolved.font && asciiType == m_selfResolved.type) {
        *kept = m_selfResolved.kept;
        return m_selfResolved.font;
    }
    PdfFont *resolved = ResolveFontOfType(
        font->GetName(), font->GetSize(), font->IsBold(), font->IsItalic(), asciiType);
    *kept = resolved && KeepsPrintableAscii(resolved->GetEncoding());
    if (resolved && resolved == font)
        m_selfResolved = {resolved, asciiType, *kept};
    return resolved;
}

PdfFont *PdfDevice::ResolveFontOfType(
    const QString &name, double size, bool bold, bool italic, int encoding)
{
    const ResolvedFont &last = m_lastResolved;
    if (last.font && last.encoding == encoding && last.size == size && last.bold == bold
        && last.italic == italic && last.name == name)
        return last.font;
    for (const auto &font : m_fonts) {
        if (font->GetSize() == size && font->IsBold() == bold && font->IsItalic() == italic
            && font->GetName() == name
            && (font->GetEncoding() == encoding || font->GetEncoding() == FontEncoding::Unicode)) {
            m_lastResolved = {name, size, bold, italic, encoding, font.get()};
            return font.get();
        }
    }
    if (!m_document)
        return nullptr;
    if (m_useFontFiles && !IsCjk(encoding)) {
        if (PdfFont *loaded = LoadFamilyFile(name, size, bold, italic, encoding))
            return loaded;
        if (!HasBuiltInFamily(name)) {
            m_missingFonts.insert(name);
            // The family of the built-in face, without its style.
            const QString used = QString::fromLatin1(BuiltInBaseName(name, encoding, false, false));
            m_fontReplacements.insert(name, used.section(QLatin1Char(','), 0, 0));
        }
    }
    std::unique_ptr<PdfFont> builtIn(MakeBuiltInFont(name, size, bold, italic, encoding));
    return builtIn ? Keep(std::move(builtIn)) : nullptr;
}

PdfFont *PdfDevice::LoadFamilyFile(
    const QString &name, double size, bool bold, bool italic, int encoding)
{
    const FontFileInfo record = m_fontManager.FindFont(name, bold, italic);
    if (!record.found)
        return nullptr;
    std::unique_ptr<PdfFont> loaded;
    if (IsTrueTypeFile(record.path))
        loaded.reset(LoadTrueType(record, name, size, bold, italic));
    else if (record.path.endsWith(QLatin1String("pfa"))
             || record.path.endsWith(QLatin1String("pfb")))
        loaded.reset(LoadType1(record, name, size, bold, italic, encoding));
    return loaded ? Keep(std::move(loaded)) : nullptr;
}

PdfFont *PdfDevice::Keep(std::unique_ptr<PdfFont> font)
{
    m_fonts.push_back(std::move(font));
    return m_fonts.back().get();
}

PdfFont *PdfDevice::LoadTrueType(
    const FontFileInfo &record, const QString &name, double size, bool bold, bool italic)
{
    auto found = m_loadedFontFiles.constFind(record.path);
    if (found == m_loadedFontFiles.constEnd()) {
        const QByteArray path = record.path.toUtf8();
        const char *fontName = nullptr;
        try {
            if (record.path.endsWith(QLatin1String("ttf"))) {
                fontName = HPDF_LoadTTFontFromFile(m_document, path.constData(), HPDF_TRUE);
            } else if (record.path.endsWith(QLatin1String("ttc"))) {
                fontName = HPDF_LoadTTFontFromFile2(m_document, path.constData(), 0, HPDF_TRUE);
            } else {
                HPDF_GetError(m_document);
                HPDF_ResetError(m_document);
                return nullptr;
            }
        } catch (const PdfException &e) {
            // The font's licence forbids embedding: use another font.
            if (e.GetErrorNo() != HPDF_TTF_CANNOT_EMBEDDING_FONT)
                throw;
            HPDF_ResetError(m_document);
            return nullptr;
        }
        if (!fontName) {
            HPDF_GetError(m_document);
            HPDF_ResetError(m_document);
            return nullptr;
        }
        found = m_loadedFontFiles.insert(record.path, QString::fromUtf8(fontName));
    }
    HPDF_Font font = HPDF_GetFont(m_document, found.value().toUtf8().constData(), "UTF-8");
    if (!font)
        return nullptr;
    if (!m_identityMaps.contains(font)) {
        m_identityMaps.insert(font);
        WriteIdentityToUnicode(font);
    }
    auto *loaded = new PdfFont(name,
                               size,
                               bold,
                               italic,
                               FontEncoding::Unicode,
                               m_document,
                               font,
                               record.weight >= 75,
                               record.style == 1);
    loaded->SetFile(record.path, Coverage(record.path));
    return loaded;
}

PdfFont *PdfDevice::LoadType1(const FontFileInfo &record,
                              const QString &name,
                              double size,
                              bool bold,
                              bool italic,
                              int encoding)
{
    auto found = m_loadedFontFiles.constFind(record.path);
    if (found == m_loadedFontFiles.constEnd()) {
        QString metrics = record.path;
        metrics.replace(QRegularExpression(QStringLiteral("(\\.pfa|\\.pfb)")),
                        QStringLiteral(".afm"));
        const char *fontName = HPDF_LoadType1FontFromFile(
            m_document, metrics.toUtf8().constData(), record.path.toUtf8().constData());
        if (!fontName) {
            HPDF_GetError(m_document);
            HPDF_ResetError(m_document);
            return nullptr;
        }
        found = m_loadedFontFiles.insert(record.path, QString::fromUtf8(fontName));
    }
    HPDF_Font font =
        HPDF_GetFont(m_document, found.value().toUtf8().constData(), EncodingName(encoding));
    if (!font)
        return nullptr;
    return new PdfFont(name,
                       size,
                       bold,
                       italic,
                       encoding,
                       m_document,
                       font,
                       record.weight >= 75,
                       record.style == 1);
}

PdfFont *
PdfDevice::MakeBuiltInFont(const QString &name, double size, bool bold, bool italic, int encoding)
{
    const char *baseName = BuiltInBaseName(name, encoding, bold, italic);
    HPDF_Font font = HPDF_GetFont(m_document, baseName, EncodingName(encoding));
    if (!font)
        return nullptr;
    return new PdfFont(name, size, bold, italic, encoding, m_document, font, bold, italic);
}

IBaseImage *PdfDevice::GetImage(const QString &name)
{
    const auto cached = m_images.find(name);
    if (cached != m_images.end())
        return cached->second.get();
    QIODevice *source = m_fileProvider ? m_fileProvider->GetDevice(name) : nullptr;
    auto image = source ? std::make_unique<PdfImage>(m_document, source)
                        : std::make_unique<PdfImage>(m_document);
    image->SetName(name);
    PdfImage *result = image.get();
    m_images[name] = std::move(image);
    return result;
}

QSizeF PdfDevice::GetTextSize(IBaseFont *font, const QString &given)
{
    const QString visual = HasRightToLeft(given) ? Visual(given) : QString();
    const QString &text = visual.isNull() ? given : visual;
    HPDF_Page page = CurrentPage();
    if (!page || !font || font->GetSize() <= 0)
        return QSizeF(0, 0);
    bool kept = false;
    PdfFont *resolved = ResolveTextFont(font, text, &kept);
    if (!resolved)
        return QSizeF(0, 0);
    UseFont(page, resolved->GetHandle(), font->GetSize());
    double width = 0;
    if (kept) {
        width = HPDF_Page_TextWidth(page, m_textBytes.constData());
    } else {
        ForEachPiece(text, [&](const QString &piece) {
            width += HPDF_Page_TextWidth(page, Encoded(piece, resolved, m_textBytes).constData());
            return true;
        });
    }
    if (SimulatesBold(font, resolved))
        width += kBoldCharSpacing * text.size();
    return QSizeF(width, font->GetSize());
}

int PdfDevice::GetFittingLength(IBaseFont *font, const QString &given, double width)
{
    // Counted in the written order: shaping keeps the length.
    const QString shaped = HasRightToLeft(given) ? Shaped(given) : QString();
    const QString &text = shaped.isNull() ? given : shaped;
    HPDF_Page page = CurrentPage();
    if (!page || !font || font->GetSize() <= 0)
        return text.size();
    PdfFont *resolved =
        ResolveFont(font->GetName(), font->GetSize(), font->IsBold(), font->IsItalic(), text);
    if (!resolved)
        return text.size();
    const bool bold = SimulatesBold(font, resolved);
    const HPDF_REAL oldSpacing = HPDF_Page_GetCharSpace(page);
    UseFont(page, resolved->GetHandle(), font->GetSize());
    if (bold)
        HPDF_Page_SetCharSpace(page, HPDF_REAL(oldSpacing + kBoldCharSpacing));
    int units = 0;
    double room = width;
    ForEachPiece(text, [&](const QString &piece) {
        const QByteArray &bytes = Encoded(piece, resolved, m_textBytes);
        const HPDF_UINT fitting =
            HPDF_Page_MeasureText(page, bytes.constData(), HPDF_REAL(room), HPDF_FALSE, nullptr);
        if (fitting < HPDF_UINT(bytes.size())) {
            // The line ends in this piece.
            if (fitting > 0) {
                const HPDF_TextWidth measured =
                    HPDF_Font_TextWidth(resolved->GetHandle(),
                                        reinterpret_cast<const HPDF_BYTE *>(bytes.constData()),
                                        fitting);
                units += UnitsOfCharacters(piece, int(measured.numchars));
            }
            return false;
        }
        units += piece.size();
        room -= HPDF_Page_TextWidth(page, bytes.constData());
        return true;
    });
    if (bold)
        HPDF_Page_SetCharSpace(page, oldSpacing);
    // A word wider than the line is still placed whole.
    return units == 0 ? text.size() : units;
}

double PdfDevice::GetLineHeight(IBaseFont *font)
{
    if (!font || !font->GetNativeFont())
        return 0;
    const double size = font->GetSize();
    const HPDF_Box box = HPDF_Font_GetBBox(static_cast<HPDF_Font>(font->GetNativeFont()));
    return size + size * (box.top + box.bottom) / 1000;
}

double PdfDevice::GetAscent(IBaseFont *font)
{
    if (!font || !font->GetNativeFont())
        return 0;
    return font->GetSize() * HPDF_Font_GetAscent(static_cast<HPDF_Font>(font->GetNativeFont()))
           / 1000;
}

void PdfDevice::DrawText(
    const QString &given, const QRectF &rect, IBaseFont *font, const QColor &color, bool)
{
    const QString visual = HasRightToLeft(given) ? Visual(given) : QString();
    const QString &text = visual.isNull() ? given : visual;
    HPDF_Page page = CurrentPage();
    if (!page || !font || font->GetSize() <= 0)
        return;
    bool kept = false;
    PdfFont *resolved = ResolveTextFont(font, text, &kept);
    if (!resolved)
        return;
    PreparePage(page);
    SyncState(page);
    const bool bold = SimulatesBold(font, resolved);
    const bool italic = SimulatesItalic(font, resolved);
    const HPDF_REAL oldSpacing = HPDF_Page_GetCharSpace(page);
    const double ascent = GetAscent(resolved);
    UseFont(page, resolved->GetHandle(), font->GetSize());
    UseFill(page, color);
    const auto x = HPDF_REAL(UserX(rect.left()));
    const auto y = HPDF_REAL(UserY(rect.top() + ascent));
    if (!bold && !italic && text.size() <= kPieceUnits) {
        WriteTextObject(
            page, x, y, kept ? m_textBytes : Encoded(text, resolved, m_textBytes), &m_textObject);
        return;
    }
    HPDF_Page_BeginText(page);
    if (bold) {
        HPDF_Page_SetTextRenderingMode(page, HPDF_FILL_THEN_STROKE);
        UseLineWidth(page, kBoldStrokeWidth);
        UseStroke(page, color);
        UseCharSpace(page, HPDF_REAL(oldSpacing + kBoldCharSpacing));
    }
    if (italic)
        HPDF_Page_SetTextMatrix(page, 1, 0, HPDF_REAL(kItalicSkew), 1, 0, 0);
    bool firstPiece = true;
    ForEachPiece(text, [&](const QString &piece) {
        const QByteArray &bytes = Encoded(piece, resolved, m_textBytes);
        // Each further piece continues where the one before ended.
        if (firstPiece)
            PlaceText(page, x, y, bytes.constData());
        else
            HPDF_Page_ShowText(page, bytes.constData());
        firstPiece = false;
        return true;
    });
    // The rendering mode goes back at once: a mode left set would make the next restored state
    // stale, and cost a full state change per bold cell.
    if (bold) {
        UseCharSpace(page, oldSpacing);
        HPDF_Page_SetTextRenderingMode(page, HPDF_FILL);
    }
    HPDF_Page_EndText(page);
}

void PdfDevice::DrawLine(
    const QColor &color, double width, int style, const QPointF &from, const QPointF &to)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    PreparePage(page);
    SyncState(page);
    UseStroke(page, color);
    UseLineWidth(page, width);
    if (HPDF_Page_GetLineCap(page) != HPDF_ROUND_END)
        HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    static const HPDF_UINT16 dashed[] = {3};
    static const HPDF_UINT16 dotted[] = {1};
    const HPDF_UINT16 dash = style == 1 ? 3 : style == 2 ? 1 : 0;
    const HPDF_DashMode current = HPDF_Page_GetDash(page);
    const bool same = dash == 0 ? current.num_ptn == 0
                                : current.num_ptn == 1 && current.ptn[0] == dash
                                      && current.phase == 0;
    if (!same) {
        if (style == 1)
            HPDF_Page_SetDash(page, dashed, 1, 0);
        else if (style == 2)
            HPDF_Page_SetDash(page, dotted, 1, 0);
        else
            HPDF_Page_SetDash(page, nullptr, 0, 0);
    }
    HPDF_Page_MoveTo(page, HPDF_REAL(UserX(from.x())), HPDF_REAL(UserY(from.y())));
    HPDF_Page_LineTo(page, HPDF_REAL(UserX(to.x())), HPDF_REAL(UserY(to.y())));
    HPDF_Page_Stroke(page);
}

void PdfDevice::DrawFill(const QColor &color, const QRectF &rect)
{
    HPDF_Page page = CurrentPage();
    // Any alpha but 0 is drawn opaque.
    if (!page || !color.isValid() || color.alpha() == 0)
        return;
    PreparePage(page);
    SyncState(page);
    UseFill(page, color);
    HPDF_Page_Rectangle(page,
                        HPDF_REAL(UserX(rect.left())),
                        HPDF_REAL(UserY(rect.top() + rect.height())),
                        HPDF_REAL(rect.width()),
                        HPDF_REAL(rect.height()));
    HPDF_Page_Fill(page);
}

void PdfDevice::DrawEllipse(const QColor &color, const QRectF &rect)
{
    HPDF_Page page = CurrentPage();
    if (!page || !color.isValid() || color.alpha() == 0)
        return;
    PreparePage(page);
    SyncState(page);
    const double rx = rect.width() / 2;
    const double ry = rect.height() / 2;
    UseFill(page, color);
    HPDF_Page_Ellipse(page,
                      HPDF_REAL(UserX(rect.left() + rx)),
                      HPDF_REAL(UserY(rect.top() + ry)),
                      HPDF_REAL(rx),
                      HPDF_REAL(ry));
    HPDF_Page_Fill(page);
}

void PdfDevice::DrawImage(IBaseImage *image, const QRectF &rect, bool, bool)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    if (!image || !image->IsValid() || !image->GetNativeImage()) {
        DrawMissingImage(this, image, rect);
        return;
    }
    // An image may be the first thing drawn on a page.
    PreparePage(page);
    SyncState(page);
    HPDF_Page_DrawImage(page,
                        static_cast<HPDF_Image>(image->GetNativeImage()),
                        HPDF_REAL(UserX(rect.left())),
                        HPDF_REAL(UserY(rect.top() + rect.height())),
                        HPDF_REAL(rect.width()),
                        HPDF_REAL(rect.height()));
}

void PdfDevice::SetTransform(const QTransform &transform)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    PreparePage(page);
    const PdfTransform pdf(transform.m11(),
                           -transform.m12(),
                           -transform.m21(),
                           transform.m22(),
                           transform.dx(),
                           -transform.dy());
    if (KeepsStates(page)) {
        // Written to the page by the next drawing call, as one matrix: views move the origin
        // several times per cell before they draw anything.
        m_transform = PdfTransform::Compose(pdf, m_transform);
        return;
    }
    Concat(page, pdf);
}

void PdfDevice::SaveState()
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    PreparePage(page);
    if (!KeepsStates(page)) {
        if (HPDF_Page_GetGStateDepth(page) >= kStateDepthWarning)
            qWarning().noquote() << QStringLiteral("LibHaru: maximum state depth achieved");
        // At the limit libHaru raises its own error through the handler.
        HPDF_Page_GSave(page);
        m_statePage = page;
        m_saved.clear();
        m_transform = PdfTransform();
        m_written = PdfTransform();
        m_clips.clear();
        m_writtenClips = 0;
        m_stateStale = false;
    }
    m_saved.push_back({m_transform, m_clips.size()});
}

void PdfDevice::RestoreState()
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    if (!KeepsStates(page)) {
        // Nothing saved: libHaru reports the unbalanced call.
        HPDF_Page_GRestore(page);
        return;
    }
    const SavedState saved = m_saved.back();
    m_saved.pop_back();
    if (m_saved.empty()) {
        HPDF_Page_GRestore(page);
        m_transform = PdfTransform();
        m_written = PdfTransform();
        m_clips.clear();
        m_writtenClips = 0;
        m_stateStale = false;
        return;
    }
    m_transform = saved.transform;
    m_clips.resize(saved.clips);
    // A clip area cannot be taken back but by restoring the page's state. Colours, widths and
    // fonts are set again by every drawing call, and a bold text sets its rendering mode back.
    if (m_writtenClips > m_clips.size())
        m_stateStale = true;
}

void PdfDevice::SyncState(HPDF_Page page)
{
    m_offset = QPointF();
    if (!KeepsStates(page))
        return;
    // A translation from the matrix on the page is drawn as moved coordinates, not as a new
    // matrix: views move the origin for every cell.
    if (!m_stateStale && m_writtenClips == m_clips.size()
        && m_written.TranslationTo(m_transform, &m_offset))
        return;
    // A page matrix other than the outermost state's one is replaced by starting from there.
    if (m_stateStale || !m_written.IsIdentity()) {
        HPDF_Page_GRestore(page);
        HPDF_Page_GSave(page);
        m_written = PdfTransform();
        m_writtenClips = 0;
        m_stateStale = false;
    }
    for (; m_writtenClips < m_clips.size(); ++m_writtenClips) {
        const QPolygonF &clip = m_clips[m_writtenClips];
        HPDF_Page_MoveTo(page, HPDF_REAL(clip.at(0).x()), HPDF_REAL(clip.at(0).y()));
        for (int i = 1; i < clip.size(); ++i)
            HPDF_Page_LineTo(page, HPDF_REAL(clip.at(i).x()), HPDF_REAL(clip.at(i).y()));
        HPDF_Page_ClosePath(page);
        HPDF_Page_Clip(page);
        HPDF_Page_EndPath(page);
    }
    if (!m_transform.IsIdentity())
        Concat(page, m_transform);
    m_written = m_transform;
}

void PdfDevice::SetClipRect(const QRectF &rect)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    PreparePage(page);
    SyncState(page);
    HPDF_Page_Rectangle(page,
                        HPDF_REAL(UserX(rect.left())),
                        HPDF_REAL(UserY(rect.top() + rect.height())),
                        HPDF_REAL(rect.width()),
                        HPDF_REAL(rect.height()));
    HPDF_Page_Clip(page);
    HPDF_Page_EndPath(page);
    if (KeepsStates(page)) {
        // Kept in the outermost saved state's space, where the whole transform leads.
        const QRectF mirrored(rect.left(), -rect.top() - rect.height(), rect.width(), rect.height());
        m_clips.push_back(m_transform.ToQTransform().map(QPolygonF(mirrored)));
        m_writtenClips = m_clips.size();
    }
}

void PdfDevice::AddAnchor(const QString &name, const QPointF &position)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    PreparePage(page);
    SyncState(page);
    if (m_anchors.contains(name))
        return;
    HPDF_Destination destination = HPDF_Page_CreateDestination(page);
    HPDF_Destination_SetFitH(destination, HPDF_REAL(ToPageSpace(page, position).y() + kAnchorRoom));
    m_anchors.insert(name, destination);
}

void PdfDevice::AddLink(const QString &anchorName, const QRectF &rect)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    PreparePage(page);
    SyncState(page);
    m_pendingLinks.push_back({anchorName, page, ToPageSpace(page, rect)});
}

void PdfDevice::AddUrlLink(const QString &url, const QRectF &rect)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    PreparePage(page);
    SyncState(page);
    HPDF_Annotation annotation =
        HPDF_Page_CreateURILinkAnnot(page, ToPageSpace(page, rect), url.toUtf8().constData());
    HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
}

HPDF_Page PdfDevice::AddPage(const QSizeF &size)
{
    if (!m_document)
        return nullptr;
    if (!size.isValid())
        qWarning().noquote() << QStringLiteral("Report layout: invalid page size");
    HPDF_Page page = HPDF_AddPage(m_document);
    m_currentPage = page;
    HPDF_Page_SetWidth(page, HPDF_REAL(size.width()));
    HPDF_Page_SetHeight(page, HPDF_REAL(size.height()));
    return page;
}

void PdfDevice::SetFontsFolder(const QString &folder)
{
    m_fontManager.SetFontsFolder(folder);
}

void PdfDevice::SetPageSize(const QSizeF &size)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    const HPDF_REAL oldHeight = HPDF_Page_GetHeight(page);
    HPDF_Page_SetWidth(page, HPDF_REAL(size.width()));
    HPDF_Page_SetHeight(page, HPDF_REAL(size.height()));
    const HPDF_REAL height = HPDF_Page_GetHeight(page);
    if (m_preparedPages.contains(page)) {
        // The origin sits at the old top edge: move it by the difference only.
        HPDF_Page_Concat(page, 1, 0, 0, 1, 0, height - oldHeight);
    } else {
        m_preparedPages.insert(page);
        HPDF_Page_Concat(page, 1, 0, 0, 1, 0, height);
    }
}

void PdfDevice::Finish()
{
    CreateLinks();
}

void PdfDevice::CreateLinks()
{
    for (const PendingLink &link : m_pendingLinks) {
        const HPDF_Destination destination = m_anchors.value(link.anchorName, nullptr);
        if (!destination)
            continue;
        // Without a border entry viewers frame the area in black; URL links are borderless too.
        HPDF_Annotation annotation = HPDF_Page_CreateLinkAnnot(link.page, link.rect, destination);
        HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
    }
}

HPDF_Destination PdfDevice::GetDestination(const QString &name) const
{
    return m_anchors.value(name, nullptr);
}

void PdfDevice::EnableChineseFonts()
{
    if (!m_document || m_chineseFonts)
        return;
    HPDF_UseCNSEncodings(m_document);
    HPDF_UseCNSFonts(m_document);
    m_chineseFonts = true;
}

void PdfDevice::EnableJapaneseFonts()
{
    if (!m_document || m_japaneseFonts)
        return;
    HPDF_UseJPEncodings(m_document);
    HPDF_UseJPFonts(m_document);
    m_japaneseFonts = true;
}

void PdfDevice::EnableKoreanFonts()
{
    if (!m_document || m_koreanFonts)
        return;
    HPDF_UseKREncodings(m_document);
    HPDF_UseKRFonts(m_document);
    m_koreanFonts = true;
}

} // namespace Report
