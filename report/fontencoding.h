#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

namespace Report {

class ICjkFontTarget;

// The code page in which the PDF side writes a text.
struct FontEncoding
{
    enum Type : int {
        Fallback = 0, // none chosen
        Western = 1,
        Cyrillic = 2,
        Arabic = 3,
        Greek = 4,
        Hebrew = 5,
        Thai = 6,
        Vietnamese = 7,
        ChineseSimplified = 8,
        Japanese = 9,
        Korean = 10,
        Unicode = 13 // fonts loaded from TrueType files only; never chosen for a text
    };

    // Type 0 with the "Windows-1252" codec.
    FontEncoding();
    // The codec by the type's table entry.
    explicit FontEncoding(int type);

    int type;
    QTextCodec *codec; // owned by Qt
};

// Types outside the table get "Windows-1252" and "CP1252". Codecs are looked up once per
// program (GUI thread only).
QTextCodec *CodecForEncoding(int type);
// The libHaru encoder name.
const char *EncodingName(int type);
// Whether the codec can encode the text in normalisation form C; the bytes (unencodable
// characters as the codec's substitute, a NUL as a blank, since libHaru takes C strings) go to
// out when given, replacing what it held. An empty text is true with no bytes; a null codec is
// false.
bool EncodeText(const QString &text, QTextCodec *codec, QByteArray *out = nullptr);
// The first of the types 1 to 10 that encodes the whole text (1 for an empty text, 0 when none
// does). For the Chinese, Japanese and Korean code pages the target, when given, is asked to
// load its fonts.
FontEncoding ChooseEncoding(const QString &text, ICjkFontTarget *cjkTarget = nullptr);
// ChooseEncoding's type, a printable ASCII text's found without trying the code pages.
int ChooseEncodingType(const QString &text, ICjkFontTarget *cjkTarget = nullptr);
// The type ChooseEncodingType gives every printable ASCII text: 1, or 0 when the Western code
// page does not write ASCII as itself and the code pages must be tried.
int PrintableAsciiType();
// Whether the type's code page writes printable ASCII as itself: EncodeText's bytes of such a
// text are then the text's own.
bool KeepsPrintableAscii(int type);
// A printable ASCII text's own bytes, written into out in the pass that finds the text printable
// ASCII; false, with out undefined, for any other text.
bool CopyPrintableAscii(const QString &text, QByteArray *out);

} // namespace Report
