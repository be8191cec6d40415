/*
 * Checks PdfDevice, which draws reports through libHaru, together with its error handler, font
 * search and images. Most tests draw on a fresh document in layout coordinates, where y grows
 * downwards from the top edge, then save the file and read it back as text or through poppler and
 * qpdf. Tests that match page content turn compression off first. Where installed fonts or tools
 * are needed, a test skips itself if they are absent. The last tests write the same content once
 * with libHaru's calls and once with the device's, or against a fixed string, and compare every
 * byte.
 */
#include "report/pdfdevice.h"

#include "report/fontencoding.h"
#include "report/pdfexception.h"
#include "report/pdffont.h"
#include "report/pdfimage.h"
#include "system/lavoroparallelo.h"
#include "tests/base/reportstyle/warnings.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Report;

namespace {

// A4 in points. libHaru keeps single-precision numbers, which is why the height shows up in the
// page content as 841.88977.
const QSizeF kA4(595.2755994913236, 841.8897764234434);
const QString kLiberationFolder = QStringLiteral("/usr/share/fonts/truetype/liberation2");
const QString kLiberationRegular =
    kLiberationFolder + QStringLiteral("/LiberationSans-Regular.ttf");

// Asks libHaru which font really stands behind a device font, whatever family was asked for. A
// null font, or one without a native font, gives an empty string, so a comparison fails instead of
// crashing.
QString BaseFontName(IBaseFont *font)
{
    if (!font || !font->GetNativeFont())
        return QString();
    return QString::fromLatin1(
        HPDF_Font_GetFontName(static_cast<HPDF_Font>(font->GetNativeFont())));
}

class PdfDeviceTest : public ::testing::Test
{
protected:
    // Errors raised by libHaru reach the tests as exceptions, because the document is created with
    // PdfErrorHandler. Emptying the system folders makes the results independent of the fonts
    // installed on the machine.
    PdfDeviceTest()
        : m_document(HPDF_New(&PdfErrorHandler, nullptr))
        , m_device(std::make_unique<PdfDevice>(m_document))
    {
        // Only the fonts a test puts in the fonts folder are found.
        m_device->GetFontManager().SetSystemFontFolders({});
    }
    // Runs before the members are destroyed, so the device outlives its document for a moment and
    // its destructor must not use the document.
    ~PdfDeviceTest() override { HPDF_Free(m_document); }

    // Saves uncompressed, so the file's objects can be read as text.
    QString Save(const QString &name)
    {
        // Ends the device's work on the document, so a test has to make its last drawing call
        // before it saves.
        m_device->Finish();
        const QString path = QDir(TestEnvironment::TempFolder()).filePath(name);
        EXPECT_EQ(HPDF_SaveToFile(m_document, path.toUtf8().constData()), HPDF_STATUS(HPDF_OK));
        return path;
    }

    // The whole file as Latin-1 text (embedded fonts hold zero bytes).
    static QString Contents(const QString &path)
    {
        // Each byte becomes exactly one character, so searching and counting in the string is the
        // same as in the file, whatever binary data lies between. A file that cannot be opened
        // gives an empty string, and the searches for expected content then fail.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = file.readAll();
        return QString::fromLatin1(bytes.constData(), bytes.size());
    }

    // Declared before the device because the device's initializer uses it: members are set up in
    // the order of their declaration.
    HPDF_Doc m_document;
    std::unique_ptr<PdfDevice> m_device;
};

} // namespace

TEST(PdfException, ErrorNamesFollowTheLibraryMacros)
{
    struct Case
    {
        HPDF_STATUS code;
        const char *name;
    };
    // A code without a name is written in lower-case hex, padded with blanks to four places: 0x5
    // gets three blanks, while the five digits of 0x12345 are not cut.
    const Case cases[] = {
        {0x1001, "HPDF_ARRAY_COUNT_ERR"},
        {0x1017, "HPDF_FILE_OPEN_ERROR"},
        {0x1085, "HPDF_INVALID_ICC_COMPONENT_NUM"},
        {0x100D, "error_no=0x100d"}, // a gap in the library's numbering
        {0x5, "error_no=0x   5"},
        {0x12345, "error_no=0x12345"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PdfErrorName(c.code), QLatin1String(c.name)) << c.name;
}

TEST(PdfException, HandlerIgnoresOnlyUnreadableImagesAndFonts)
{
    // For these codes the handler simply returns, so control goes back into libHaru and the caller
    // has to look at the result of its call. The file error below takes the other way and leaves
    // through an exception.
    const HPDF_STATUS ignored[] = {0x1031, 0x103B, 0x105E, 0x105F, 0x1060, 0x1061, 0x1063};
    for (HPDF_STATUS code : ignored) {
        EXPECT_TRUE(IsIgnoredPdfError(code)) << code;
        EXPECT_NO_THROW(PdfErrorHandler(code, 0, nullptr)) << code;
    }
    // Must be in place before the handler runs, since it collects the message that the handler
    // logs ahead of throwing.
    ReportStyleWarnings warnings;
    int marker = 0;
    try {
        PdfErrorHandler(HPDF_FILE_OPEN_ERROR, 2, &marker);
        // Reached only if nothing was thrown; without it the checks in the catch block could be
        // passed over unnoticed.
        FAIL() << "no exception";
    } catch (const PdfException &e) {
        EXPECT_EQ(e.GetErrorNo(), HPDF_STATUS(0x1017));
        EXPECT_EQ(e.GetDetailNo(), HPDF_STATUS(2));
        // The handler passes the caller's pointer on as it is, so the address itself is compared.
        EXPECT_EQ(e.GetUserData(), &marker);
        EXPECT_STREQ(e.what(), "HPDF Error");
    }
    EXPECT_EQ(warnings.Messages(),
              QStringList{QStringLiteral("LibHaru: HPDF_FILE_OPEN_ERROR, detail_no=2")});
}

TEST_F(PdfDeviceTest, LibraryErrorsLeaveAsPdfException)
{
    m_device->AddPage(kA4);
    // The page's own state cannot be popped.
    try {
        // No SaveState came before it, so there is nothing of the caller's to restore.
        m_device->RestoreState();
        FAIL() << "no exception";
    } catch (const PdfException &e) {
        EXPECT_EQ(e.GetErrorNo(), HPDF_STATUS(HPDF_PAGE_CANNOT_RESTORE_GSTATE));
    }
    // libHaru keeps an error in the document until it is reset. Clearing it here makes sure that
    // the next exception comes from the page size and not from the failed restore.
    HPDF_ResetError(m_document);
    // Below libHaru's smallest page.
    EXPECT_THROW(m_device->AddPage(QSizeF(1, 1)), PdfException);
}

TEST_F(PdfDeviceTest, InvalidPageSizeIsLoggedAndPassedOn)
{
    ReportStyleWarnings warnings;
    // A default QSizeF is -1 by -1 and therefore invalid. The device logs its own message, and the
    // library's refusal still reaches the caller as an exception.
    EXPECT_THROW(m_device->AddPage(QSizeF()), PdfException);
    ASSERT_FALSE(warnings.Messages().isEmpty());
    // Only the first message is compared, as others may follow it.
    EXPECT_EQ(warnings.Messages().first(), QStringLiteral("Report layout: invalid page size"));
}

// libHaru holds 28 saved states; nested views save one each. Their translations land in the
// drawn coordinates, in the space of the outermost saved state (origin at the top edge, y up).
TEST_F(PdfDeviceTest, NestedStatesStayBelowTheLibraryLimit)
{
    // Far more than the 28 states the library holds, so saving one library state per level would
    // fail long before the end.
    constexpr int kLevels = 1000;
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    HPDF_Page page = HPDF_GetCurrentPage(m_document);
    for (int level = 1; level <= kLevels; ++level) {
        m_device->SaveState();
        m_device->SetTransform(QTransform::fromTranslate(1, 2));
    }
    m_device->DrawFill(Qt::red, QRectF(0, 0, 1, 1));
    // The depth counts the page's own state as 1, so 2 means that a single saved state serves all
    // thousand levels.
    EXPECT_LE(HPDF_Page_GetGStateDepth(page), 2u);
    // Each restore brings the enclosing level's transform back before the next drawing.
    QStringList lines;
    // After each restore the variable tells how many translations are still in force. The loop
    // restores 999 times, and the call after it makes the thousandth.
    for (int level = kLevels - 1; level >= 1; --level) {
        m_device->RestoreState();
        // Drawing only at 750, 500 and 250 leaves long runs of restores with no drawing in
        // between, so their effect has to add up correctly.
        if (level % 250 != 0)
            continue;
        m_device->DrawLine(Qt::black, 1, 0, QPointF(0, 0), QPointF(1, 0));
        // At level 750 the origin is at (750, -1500), so the line runs from there to (751, -1500).
        lines << QStringLiteral("%1 %2 m\n%3 %2 l").arg(level).arg(-2 * level).arg(level + 1);
        EXPECT_LE(HPDF_Page_GetGStateDepth(page), 2u);
    }
    m_device->RestoreState();
    // Back at the page's own state: the library state taken for the nested levels has been given
    // up as well.
    EXPECT_EQ(HPDF_Page_GetGStateDepth(page), 1u);
    EXPECT_FLOAT_EQ(HPDF_Page_GetTransMatrix(page).x, 0);
    EXPECT_EQ(HPDF_GetError(m_document), HPDF_STATUS(HPDF_OK));

    const QString bytes = Contents(Save(QStringLiteral("nested.pdf")));
    // A thousand moves of (1, 2) put the origin at (1000, -2000). The operator takes the lower
    // left corner of the rectangle, which is one point further down: -2001.
    EXPECT_TRUE(bytes.contains(QStringLiteral("1000 -2001 1 1 re\nf"))) << bytes.toStdString();
    for (const QString &line : lines)
        EXPECT_TRUE(bytes.contains(line)) << line.toStdString() << "\n" << bytes.toStdString();
    // Only the page's own origin is a matrix.
    EXPECT_EQ(bytes.count(QStringLiteral(" cm\n")), 1) << bytes.toStdString();
}

TEST_F(PdfDeviceTest, RestoredStatesKeepTheirClipAndDropInnerOnes)
{
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    m_device->SaveState();
    m_device->SaveState();
    m_device->SetClipRect(QRectF(10, 10, 100, 100)); // kept by the second level
    m_device->SaveState();
    m_device->SetTransform(QTransform::fromTranslate(5, 5));
    m_device->SetClipRect(QRectF(0, 0, 20, 20)); // dropped with the third level
    m_device->DrawFill(Qt::red, QRectF(0, 0, 50, 50));
    // A clip in a PDF can only get smaller until its saved state is restored. Since the nested
    // levels share one library state, dropping the inner clip drops the outer one with it, and the
    // device has to write the outer one again before the next drawing.
    m_device->RestoreState();
    m_device->DrawFill(Qt::blue, QRectF(0, 0, 50, 50)); // clipped by the first clip only
    m_device->RestoreState();
    // The level that owned the first clip is gone, so no clip is written again here; otherwise the
    // count below would be 4.
    m_device->DrawFill(Qt::green, QRectF(0, 0, 50, 50)); // not clipped
    m_device->RestoreState();
    const QString bytes = Contents(Save(QStringLiteral("clips.pdf")));
    // Two clips as drawn, then the outer one once more after the inner level was restored, in
    // the space of the outermost saved state (origin at the top edge, y upwards).
    EXPECT_EQ(bytes.count(QStringLiteral("\nW\n")), 3) << bytes.toStdString();
    // Top 10 and height 100 become y from -10 to -110. The clip that is written again comes as a
    // path of lines, unlike the rectangle operator used when a clip is first set, so the pattern
    // finds only the repeated one.
    EXPECT_TRUE(bytes.contains(QRegularExpression(QStringLiteral(
        "10 -110 m\\s+110 -110 l\\s+110 -10 l\\s+10 -10 l\\s+10 -110 l\\s+h\\s+W\\s+n"))))
        << bytes.toStdString();
}

TEST_F(PdfDeviceTest, WithoutDocumentNothingHappens)
{
    // A separate device with no document; the fixture's own stays unused. Calls that return a
    // library object or a font must give null, and drawing calls must return without effect.
    PdfDevice device(nullptr);
    EXPECT_EQ(device.AddPage(kA4), nullptr);
    EXPECT_EQ(device.GetFont(QStringLiteral("Arial"), 10, false, false), nullptr);
    device.DrawText(QStringLiteral("x"), QRectF(0, 0, 10, 10), nullptr, Qt::black, false);
    device.DrawFill(Qt::black, QRectF(0, 0, 10, 10));
    device.SaveState();
    device.AddAnchor(QStringLiteral("a"), QPointF());
    EXPECT_EQ(device.GetDestination(QStringLiteral("a")), nullptr);
    // Images are the exception: a placeholder object comes back even here, so its size can be
    // asked for without a null check.
    IBaseImage *image = device.GetImage(QStringLiteral("x.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->IsFound());
    EXPECT_EQ(image->GetSize(), QSizeF(18, 20));
}

TEST_F(PdfDeviceTest, BuiltInFontsByFamily)
{
    struct Case
    {
        const char *family;
        bool bold;
        bool italic;
        const char *baseName;
        // Whether the family must be in the set of missing fonts after the call.
        bool missing;
    };
    // Verdana and Georgia are replaced by Helvetica in the style asked for, and their names are
    // noted. ZapfDingbats does get the base font of that name, yet it is noted as missing too. The
    // generic name serif and the lower-case courier are understood and not noted.
    const Case cases[] = {
        {"", false, false, "Helvetica", false},
        {"Arial", false, false, "Helvetica", false},
        {"Arial", true, true, "Helvetica-BoldOblique", false},
        {"Times New Roman", false, false, "Times-Roman", false},
        {"serif", false, true, "Times-Italic", false},
        {"Courier New", true, false, "Courier-Bold", false},
        {"courier", false, true, "Courier-Oblique", false},
        {"ZapfDingbats", true, false, "ZapfDingbats", true},
        {"Verdana", false, false, "Helvetica", true},
        {"Georgia", true, false, "Helvetica-Bold", true},
    };
    m_device->AddPage(kA4);
    for (const Case &c : cases) {
        const QString family = QString::fromUtf8(c.family);
        IBaseFont *font = m_device->GetFont(family, 10, c.bold, c.italic);
        ASSERT_NE(font, nullptr) << c.family;
        EXPECT_TRUE(font->IsValid());
        // The font object keeps the family as it was asked for, not the one that replaced it; an
        // empty family becomes helvetica.
        EXPECT_EQ(font->GetName(), family.isEmpty() ? QStringLiteral("helvetica") : family);
        EXPECT_EQ(BaseFontName(font), QLatin1String(c.baseName)) << c.family;
        EXPECT_EQ(m_device->GetMissingFonts().contains(family), c.missing) << c.family;
    }
    // The same request gives the same object, and a difference of half a point in size is enough
    // for another one.
    EXPECT_EQ(m_device->GetFont(QStringLiteral("Arial"), 10, false, false),
              m_device->GetFont(QStringLiteral("Arial"), 10, false, false));
    EXPECT_NE(m_device->GetFont(QStringLiteral("Arial"), 10, false, false),
              m_device->GetFont(QStringLiteral("Arial"), 10.5, false, false));
}

TEST_F(PdfDeviceTest, NoFontFilesMeansBuiltInFontsAndNoMissingNames)
{
    m_device->SetFontsFolder(kLiberationFolder);
    // Turns the search off although the folder holds the family. A family that is not built in is
    // then replaced without being noted as missing.
    m_device->SetUseFontFiles(false);
    IBaseFont *font = m_device->GetFont(QStringLiteral("Liberation Sans"), 10, false, false);
    EXPECT_EQ(BaseFontName(font), QStringLiteral("Helvetica"));
    EXPECT_TRUE(m_device->GetMissingFonts().isEmpty());
}

TEST_F(PdfDeviceTest, EastAsianTextsUseLibraryFontsOnce)
{
    struct Case
    {
        const char *text;
        bool bold;
        int encoding;
        const char *baseName;
    };
    // The characters decide the encoding and the bold flag decides the font within it: a separate
    // face for Chinese, a marked variant of the same name for Japanese.
    const Case cases[] = {
        {"中文", false, FontEncoding::ChineseSimplified, "SimSun"},
        {"中文", true, FontEncoding::ChineseSimplified, "SimHei"},
        {"ｱｲｳ", false, FontEncoding::Japanese, "MS-PMincho"},
        {"ｱｲｳ", true, FontEncoding::Japanese, "MS-PMincho,Bold"},
        {"한국어", false, FontEncoding::Korean, "DotumChe"},
    };
    // A family found as a file still uses the library's fonts for these code pages.
    m_device->SetFontsFolder(kLiberationFolder);
    m_device->AddPage(kA4);
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Unlike GetFont, this takes the text as well, and can therefore choose by its characters
        // and pass over the family asked for.
        PdfFont *font =
            m_device->ResolveFont(QStringLiteral("Liberation Sans"), 10, c.bold, false, text);
        ASSERT_NE(font, nullptr) << c.text;
        EXPECT_EQ(font->GetEncoding(), c.encoding) << c.text;
        EXPECT_EQ(BaseFontName(font), QLatin1String(c.baseName)) << c.text;
        // Courier cannot show these characters itself. A width above zero shows that measuring
        // goes through the same choice of font by text.
        IBaseFont *asked = m_device->GetFont(QStringLiteral("Courier"), 10, c.bold, false);
        EXPECT_GT(m_device->GetTextSize(asked, text).width(), 0) << c.text;
    }
    EXPECT_TRUE(m_device->GetMissingFonts().isEmpty());
    // Enabling again is harmless: the library would report a duplicate registration.
    EXPECT_NO_THROW(m_device->EnableChineseFonts());
    EXPECT_NO_THROW(m_device->EnableJapaneseFonts());
    EXPECT_NO_THROW(m_device->EnableKoreanFonts());
}

// A text no single-byte code page holds, whatever East Asian code page would, is drawn with a
// TrueType file that holds it, even for a built-in family; a space no code page holds becomes
// the no-break space; a character no font holds is noted once. poppler reads the rest back.
TEST_F(PdfDeviceTest, TextsBeyondTheCodePagesUseAFontFileThatHoldsThem)
{
    const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    if (!QFileInfo::exists(dejaVu + QStringLiteral("/DejaVuSans.ttf")))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    struct Case
    {
        const char *text;
        int encoding;
        const char *baseName; // the font's name starts with it
    };
    // Greek and Cyrillic in one text fit no single code page and need the font file, while the
    // Cyrillic word alone stays with built-in Helvetica in the Cyrillic code page. The amount is
    // written with a narrow no-break space as its group separator.
    const Case cases[] = {
        {"Łódź Gdańsk", FontEncoding::Unicode, "DejaVuSans"},
        {"Příliš žluťoučký", FontEncoding::Unicode, "DejaVuSans"},
        {"Őrült űrhajó", FontEncoding::Unicode, "DejaVuSans"},
        {"Ελληνικά and Кириллица", FontEncoding::Unicode, "DejaVuSans"},
        {"1\u202F420,40", FontEncoding::Western, "Helvetica"},
        {"Привет", FontEncoding::Cyrillic, "Helvetica"},
    };
    m_device->SetFontsFolder(dejaVu);
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    IBaseFont *asked = m_device->GetFont(QStringLiteral("Helvetica"), 10, false, false);
    // Each text gets a line of its own, 20 points apart, so that the texts do not run into each
    // other when they are read back.
    double top = 72;
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        PdfFont *font = m_device->ResolveFont(QStringLiteral("Helvetica"), 10, false, false, text);
        ASSERT_NE(font, nullptr) << c.text;
        EXPECT_EQ(font->GetEncoding(), c.encoding) << c.text;
        EXPECT_TRUE(BaseFontName(font).startsWith(QLatin1String(c.baseName)))
            << c.text << " " << BaseFontName(font).toStdString();
        EXPECT_GT(m_device->GetTextSize(asked, text).width(), 0) << c.text;
        m_device->DrawText(text, QRectF(72, top, 400, 14), asked, Qt::black, false);
        top += 20;
    }
    // Linear B: in no font of the folder, nor in any code page.
    const QString unheld = QString::fromUtf8("a\xF0\x90\x80\x80z");
    m_device->DrawText(unheld, QRectF(72, top, 400, 14), asked, Qt::black, false);
    m_device->DrawText(unheld, QRectF(72, top + 20, 400, 14), asked, Qt::black, false);
    // One character made of two UTF-16 units. The letters a and z around it have a font and must
    // not be listed, nor may the second drawing add it again.
    EXPECT_EQ(m_device->GetMissingCharacters(), QString::fromUtf8("\xF0\x90\x80\x80"));
    EXPECT_TRUE(m_device->GetMissingFonts().isEmpty());

    const QString path = Save(QStringLiteral("scripts.pdf"));
    // The group separator is written as the no-break space, not as the code page's "?".
    EXPECT_TRUE(Contents(path).contains(QStringLiteral("(1\\240420,40) Tj")));
    // The UTF-8 font's ToUnicode map maps codes to characters, not to CIDs.
    EXPECT_TRUE(Contents(path).contains(QStringLiteral("<0100> <01FF> <0100>")));
    EXPECT_FALSE(Contents(path).contains(QStringLiteral("begincidrange")));
    // Skipping this late leaves out only the reading back; the checks above have already run.
    if (!HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils are not installed";
    QProcess pdftotext;
    // The dash sends the text to standard output instead of to a file.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished());
    // The no-break space of the code page reads back as a plain one.
    const auto plainSpaces = [](QString text) {
        // Applied to both sides of the comparison, because the source text has U+202F where the
        // file gives back U+00A0.
        return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
    };
    const QString text = plainSpaces(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    // poppler reports damaged fonts and maps here while it still prints some text, so an empty
    // error output is checked on its own.
    EXPECT_EQ(QString::fromUtf8(pdftotext.readAllStandardError()), QString());
    for (const Case &c : cases)
        EXPECT_TRUE(text.contains(plainSpaces(QString::fromUtf8(c.text))))
            << c.text << "\n" << text.toStdString();
}

TEST_F(PdfDeviceTest, TrueTypeFileIsLoadedOnceWithRealStyles)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    m_device->SetFontsFolder(kLiberationFolder);
    m_device->AddPage(kA4);
    auto *regular = static_cast<PdfFont *>(
        m_device->GetFont(QStringLiteral("Liberation Sans"), 12, false, false));
    ASSERT_NE(regular, nullptr);
    // A font loaded from a TrueType file takes its texts as UTF-8 and is not tied to one code
    // page.
    EXPECT_EQ(regular->GetEncoding(), FontEncoding::Unicode);
    EXPECT_FALSE(regular->IsRealBold());
    // The family is matched without regard to case and hyphens. The real flags tell that the bold
    // and slanted shapes come from a file of their own and are not simulated.
    auto *boldItalic = static_cast<PdfFont *>(
        m_device->GetFont(QStringLiteral("liberation-sans"), 12, true, true));
    ASSERT_NE(boldItalic, nullptr);
    EXPECT_TRUE(boldItalic->IsRealBold());
    EXPECT_TRUE(boldItalic->IsRealItalic());
    EXPECT_NE(regular->GetNativeFont(), boldItalic->GetNativeFont());
    // The same file at another size reuses the loaded font.
    auto *larger = static_cast<PdfFont *>(
        m_device->GetFont(QStringLiteral("Liberation Sans"), 14, false, false));
    // Two device fonts, one per size, but the same font inside the document.
    EXPECT_EQ(BaseFontName(larger), BaseFontName(regular));
    // A text in another code page still uses the UTF-8 font.
    EXPECT_EQ(m_device->ResolveFont(
                  QStringLiteral("Liberation Sans"), 12, false, false, QStringLiteral("Привет")),
              regular);
    EXPECT_TRUE(m_device->GetMissingFonts().isEmpty());
}

TEST_F(PdfDeviceTest, TrueTypeFittingCountsCharactersNotBytes)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    m_device->SetFontsFolder(kLiberationFolder);
    m_device->AddPage(kA4);
    IBaseFont *font = m_device->GetFont(QStringLiteral("Liberation Sans"), 12, false, false);
    // Eight characters that take sixteen bytes in UTF-8. The width of the first four must give 4,
    // where a count of bytes would give 8.
    const QString text = QStringLiteral("äöüßäöüß");
    const double half = m_device->GetTextSize(font, text.left(4)).width();
    // The small addition keeps rounding from pushing out the fourth character.
    EXPECT_EQ(m_device->GetFittingLength(font, text, half + 0.01), 4);
}

TEST_F(PdfDeviceTest, TypeOneFileWithItsMetrics)
{
    const QString source = QStringLiteral("/usr/share/groff/current/font/devps/freeeuro");
    if (!QFileInfo::exists(source + QStringLiteral(".pfa"))
        || !QFileInfo::exists(source + QStringLiteral(".afm")))
        GTEST_SKIP() << "no Type 1 font with metrics on this machine";
    QTemporaryDir folder(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    // Both files get the same base name, as the metrics belong to the font file beside them.
    for (const char *extension : {".pfa", ".afm"})
        ASSERT_TRUE(
            QFile::copy(source + QLatin1String(extension),
                        folder.filePath(QStringLiteral("euro") + QLatin1String(extension))));
    m_device->SetFontsFolder(folder.path());
    const QVector<FontFileInfo> files = m_device->GetFontManager().GetFontFiles();
    // The metrics file is not listed as a font of its own.
    ASSERT_EQ(files.size(), 1);
    m_device->AddPage(kA4);
    // The family is taken from the scan, so the test does not depend on what the font file calls
    // itself.
    auto *font = static_cast<PdfFont *>(m_device->GetFont(files.first().family, 10, false, false));
    ASSERT_NE(font, nullptr);
    // Type 1 fonts use a single-byte code page and not UTF-8; the next check makes sure that the
    // font was not replaced by the built-in one.
    EXPECT_EQ(font->GetEncoding(), FontEncoding::Western);
    EXPECT_NE(BaseFontName(font), QStringLiteral("Helvetica"));
    EXPECT_TRUE(m_device->GetMissingFonts().isEmpty());
}

TEST_F(PdfDeviceTest, FontSearchScoresWeightAndStyle)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    struct Case
    {
        const char *family;
        bool bold;
        bool italic;
        const char *file;
    };
    // Case, blanks and hyphens in the family do not matter, but part of a family name is no match:
    // Liberation alone finds nothing. Among the files of a family, weight and slant pick the one
    // closest to the request.
    const Case cases[] = {
        {"Liberation Sans", false, false, "LiberationSans-Regular.ttf"},
        {"LIBERATION-SANS", true, false, "LiberationSans-Bold.ttf"},
        {"Liberation Sans", false, true, "LiberationSans-Italic.ttf"},
        {"LiberationSans", true, true, "LiberationSans-BoldItalic.ttf"},
        {"Liberation Serif", true, true, "LiberationSerif-BoldItalic.ttf"},
        {"Liberation", false, false, ""},
    };
    // A manager of its own, because the search needs no document and no device.
    PdfFontManager manager;
    manager.SetSystemFontFolders({});
    manager.SetFontsFolder(kLiberationFolder);
    for (const Case &c : cases) {
        const FontFileInfo found = manager.FindFont(QString::fromUtf8(c.family), c.bold, c.italic);
        EXPECT_EQ(QFileInfo(found.path).fileName(), QLatin1String(c.file)) << c.family;
        // A row without a file name expects the search to report nothing found.
        EXPECT_EQ(found.found, *c.file ? 1 : 0) << c.family;
    }
}

TEST_F(PdfDeviceTest, SystemFontFoldersAreSearchedWithSubFolders)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    PdfFontManager manager;
    // A new manager already has folders to search; the next line replaces them by one root, so
    // that the file can only be reached through sub-folders.
    EXPECT_FALSE(manager.GetSystemFontFolders().isEmpty());
    manager.SetSystemFontFolders({QStringLiteral("/usr/share/fonts")});
    const FontFileInfo found = manager.FindFont(QStringLiteral("Liberation Sans"), false, false);
    // Found below a sub-folder; which one when several packages carry the
    // family (fonts-liberation and fonts-liberation2) is the folders' order.
    EXPECT_EQ(QFileInfo(found.path).fileName(), QStringLiteral("LiberationSans-Regular.ttf"));
    EXPECT_TRUE(found.path.startsWith(QStringLiteral("/usr/share/fonts/truetype/")))
        << found.path.toStdString();
}

// Read side by side, the files keep the order of the search: the fonts
// folder, then each system folder's files before its sub-folders; a file
// that is no font is left out, and of two equal faces the first is found.
TEST_F(PdfDeviceTest, FontFilesReadSideBySideKeepTheSearchOrder)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    // These two settings are shared by the whole process. The guard is set up before they change
    // and puts them back to 0 even if an assertion leaves the test early, so later tests are not
    // affected.
    const auto ripristina = qScopeGuard([] {
        LavoroParallelo::threadDiProva = 0;
        LavoroParallelo::minimoDiProva = 0;
    });
    QTemporaryDir cartella(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    const QDir radice(cartella.path());
    for (const char *sotto : {"own", "system/a", "system/b"})
        ASSERT_TRUE(radice.mkpath(QLatin1String(sotto)));
    const QString bold = kLiberationFolder + QStringLiteral("/LiberationSans-Bold.ttf");
    const QString serif = kLiberationFolder + QStringLiteral("/LiberationSerif-Regular.ttf");
    // The names are chosen so that plain sorting would give another order: z.ttf in the own folder
    // must come first, and y.ttf directly in the system folder before x.ttf in its sub-folder.
    // Sans Regular and Serif Regular are there twice each, to show which copy wins.
    const std::pair<QString, const char *> copie[] = {
        {kLiberationRegular, "own/z.ttf"},
        {serif, "system/y.ttf"},
        {bold, "system/a/x.ttf"},
        {kLiberationRegular, "system/a/y.ttf"},
        {serif, "system/b/a.ttf"},
    };
    for (const auto &copia : copie)
        ASSERT_TRUE(QFile::copy(copia.first, radice.filePath(QLatin1String(copia.second))));
    // Sorts right before x.ttf in its folder, so leaving it out must neither leave a gap nor shift
    // the results of the files after it.
    QFile rotto(radice.filePath(QStringLiteral("system/a/w.ttf")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("no font");
    rotto.close();

    // Set before the manager is built and scans, so that the few files here are already read in
    // parallel.
    LavoroParallelo::threadDiProva = 4;
    LavoroParallelo::minimoDiProva = 1;
    PdfFontManager manager;
    manager.SetFontsFolder(radice.filePath(QStringLiteral("own")));
    manager.SetSystemFontFolders({radice.filePath(QStringLiteral("system"))});
    QStringList letti;
    for (const FontFileInfo &record : manager.GetFontFiles())
        letti << radice.relativeFilePath(record.path) + QLatin1Char(' ') + record.family
                     + QLatin1Char(' ') + QString::number(record.weight);
    // Each line gives path, family and weight, where 50 is normal and 75 is bold. A record that
    // ended up with the wrong file would show as a path with another file's family or weight.
    EXPECT_EQ(letti.join(QLatin1Char('\n')),
              QStringLiteral("own/z.ttf Liberation Sans 50\n"
                             "system/y.ttf Liberation Serif 50\n"
                             "system/a/x.ttf Liberation Sans 75\n"
                             "system/a/y.ttf Liberation Sans 50\n"
                             "system/b/a.ttf Liberation Serif 50"));
    // system/a/y.ttf holds the same face, but the fonts folder comes first.
    EXPECT_EQ(radice.relativeFilePath(
                  manager.FindFont(QStringLiteral("Liberation Sans"), false, false).path),
              QStringLiteral("own/z.ttf"));
    EXPECT_EQ(radice.relativeFilePath(
                  manager.FindFont(QStringLiteral("Liberation Serif"), false, false).path),
              QStringLiteral("system/y.ttf"));
}

// The scan reads each file's first face as Qt's own font engine does: every system font file
// and the Type 1 files at hand get the family, style and weight a QRawFont of the file has, and
// a file Qt cannot load (no font, empty) is left out as Qt leaves it.
TEST_F(PdfDeviceTest, FontFilesAreReadAsQtReadsThem)
{
    QTemporaryDir folder(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    const QString broken = folder.filePath(QStringLiteral("broken.ttf"));
    const QString empty = folder.filePath(QStringLiteral("empty.ttc"));
    ASSERT_TRUE(korvel::ScriviFile(broken, "no font at all"));
    ASSERT_TRUE(korvel::ScriviFile(empty, QByteArray()));
    // Where this folder does not exist the list of names is empty, and the test goes on with the
    // other files.
    const QDir typeOne(QStringLiteral("/usr/share/groff/current/font/devps"));
    for (const QString &name : typeOne.entryList({QStringLiteral("*.pfa")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(typeOne.filePath(name), folder.filePath(name)));

    PdfFontManager manager;
    manager.SetFontsFolder(folder.path());
    manager.SetSystemFontFolders({QStringLiteral("/usr/share/fonts")});
    // A file is listed once, under whichever of its names (links too) comes first.
    const auto canonical = [](const QString &path) { return QFileInfo(path).canonicalFilePath(); };
    // Keyed by the resolved path, so that a link and its target count as the same file on both
    // sides of the comparison.
    QHash<QString, FontFileInfo> read;
    for (const FontFileInfo &record : manager.GetFontFiles())
        read.insert(canonical(record.path), record);

    QStringList files;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
        files << folder.filePath(name);
    // Collects the files without help from the manager, so a file that its scan overlooks is
    // noticed.
    QDirIterator system(QStringLiteral("/usr/share/fonts"),
                        {QStringLiteral("*.ttf"), QStringLiteral("*.ttc")},
                        QDir::Files,
                        QDirIterator::Subdirectories);
    while (system.hasNext())
        files << system.next();
    int loaded = 0;
    QSet<QString> seen;
    for (const QString &name : qAsConst(files)) {
        const QString path = canonical(name);
        if (seen.contains(path))
            continue;
        seen.insert(path);
        QRawFont raw;
        raw.loadFromFile(path, 10, QFont::PreferDefaultHinting);
        // What Qt cannot load must be absent from the scan as well.
        if (!raw.isValid()) {
            EXPECT_FALSE(read.contains(path)) << path.toStdString();
            continue;
        }
        ++loaded;
        // A path the scan missed gives a default record here instead of ending the test, and the
        // comparisons below report it with its path.
        const FontFileInfo record = read.value(path);
        EXPECT_EQ(record.found, 1) << path.toStdString();
        EXPECT_EQ(record.family, raw.familyName()) << path.toStdString();
        EXPECT_EQ(record.style, int(raw.style())) << path.toStdString();
        EXPECT_EQ(record.weight, raw.weight()) << path.toStdString();
    }
    // The loop looks only for files that are absent or read differently. Equal counts also rule
    // out entries in the scan for files that Qt did not load or that the walk did not meet.
    EXPECT_EQ(read.size(), loaded);
    EXPECT_FALSE(read.contains(canonical(broken)));
    EXPECT_FALSE(read.contains(canonical(empty)));
}

// Each export scans the folders anew: a font copied into the fonts folder after one export is
// found by the next, and a file replaced by another font under the same name is read again.
TEST_F(PdfDeviceTest, FontInstalledAfterAnExportIsFoundByTheNext)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    QTemporaryDir folder(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    ASSERT_TRUE(QFile::copy(kLiberationFolder + QStringLiteral("/LiberationSerif-Regular.ttf"),
                            folder.filePath(QStringLiteral("serif.ttf"))));
    // One export: a device on a document of its own.
    const auto fontOfAnExport = [&](const QString &family, QSet<QString> *missing) {
        HPDF_Doc document = HPDF_New(&PdfErrorHandler, nullptr);
        // Declared before the device, so the device is destroyed first and the document freed
        // after it, also when the lambda returns.
        const auto release = qScopeGuard([document] { HPDF_Free(document); });
        PdfDevice device(document);
        device.GetFontManager().SetSystemFontFolders({});
        device.SetFontsFolder(folder.path());
        device.AddPage(kA4);
        // The name is copied out as a string because the native font ends with its document.
        const QString name = BaseFontName(device.GetFont(family, 10, false, false));
        *missing = device.GetMissingFonts();
        return name;
    };
    const QString sans = QStringLiteral("Liberation Sans");
    QSet<QString> missing;
    EXPECT_EQ(fontOfAnExport(sans, &missing), QStringLiteral("Helvetica"));
    // The family is not in the folder yet, so Helvetica stands in and the name is noted. The
    // second export below must not inherit either result.
    EXPECT_EQ(missing, QSet<QString>{sans});

    ASSERT_TRUE(QFile::copy(kLiberationRegular, folder.filePath(QStringLiteral("sans.ttf"))));
    EXPECT_TRUE(fontOfAnExport(sans, &missing).contains(QStringLiteral("LiberationSans")));
    EXPECT_TRUE(missing.isEmpty());

    // The serif file becomes a sans one: the serif family is gone, not remembered.
    const QString serif = QStringLiteral("Liberation Serif");
    EXPECT_TRUE(fontOfAnExport(serif, &missing).contains(QStringLiteral("LiberationSerif")));
    // QFile::copy does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("serif.ttf"))));
    ASSERT_TRUE(QFile::copy(kLiberationFolder + QStringLiteral("/LiberationSans-Bold.ttf"),
                            folder.filePath(QStringLiteral("serif.ttf"))));
    EXPECT_FALSE(fontOfAnExport(serif, &missing).contains(QStringLiteral("Liberation")));
    EXPECT_EQ(missing, QSet<QString>{serif});
    PdfFontManager manager;
    manager.SetSystemFontFolders({});
    manager.SetFontsFolder(folder.path());
    // Family and weight are read from the font itself, so the sans bold face is found in a file
    // that is still called serif.ttf.
    const FontFileInfo bold = manager.FindFont(sans, true, false);
    EXPECT_EQ(QFileInfo(bold.path).fileName(), QStringLiteral("serif.ttf"));
    EXPECT_EQ(bold.weight, 75);
}

TEST_F(PdfDeviceTest, UpperCaseExtensionIsListedButNotLoaded)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    QTemporaryDir folder(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    ASSERT_TRUE(QFile::copy(kLiberationRegular, folder.filePath(QStringLiteral("LIBSANS.TTF"))));
    m_device->SetFontsFolder(folder.path());
    m_device->AddPage(kA4);
    IBaseFont *font = m_device->GetFont(QStringLiteral("Liberation Sans"), 10, false, false);
    // The scan lists the file, but no font is loaded from it. Being listed is therefore not
    // enough: the built-in font stands in, and the family counts as missing.
    EXPECT_EQ(m_device->GetFontManager().GetFontFiles().size(), 1);
    EXPECT_EQ(BaseFontName(font), QStringLiteral("Helvetica"));
    EXPECT_EQ(m_device->GetMissingFonts(), QSet<QString>{QStringLiteral("Liberation Sans")});
}

TEST_F(PdfDeviceTest, SimulatedBoldWidensEachCharacter)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    QTemporaryDir folder(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    // With only the regular file in the folder there is no bold face to find, so bold has to be
    // simulated.
    ASSERT_TRUE(QFile::copy(kLiberationRegular, folder.filePath(QStringLiteral("regular.ttf"))));
    m_device->SetFontsFolder(folder.path());
    m_device->AddPage(kA4);
    const QString text = QStringLiteral("Bold text");
    IBaseFont *regular = m_device->GetFont(QStringLiteral("Liberation Sans"), 10, false, false);
    IBaseFont *bold = m_device->GetFont(QStringLiteral("Liberation Sans"), 10, true, false);
    ASSERT_FALSE(static_cast<PdfFont *>(bold)->IsRealBold());
    const QSizeF regularSize = m_device->GetTextSize(regular, text);
    const QSizeF boldSize = m_device->GetTextSize(bold, text);
    // Simulated bold adds 0.18 points per character at size 10, the last one included. The nine
    // characters here come to 1.62 points. The width has to include this, or text would be drawn
    // wider than it was measured.
    EXPECT_NEAR(boldSize.width() - regularSize.width(), 0.18 * text.size(), 1e-3);
    EXPECT_EQ(boldSize.height(), 10);
}

// The font a text resolves to is remembered for the last font that resolved to itself: texts
// measured in turn with other fonts, with a font whose ASCII texts take another one and with
// texts past printable ASCII measure as each would on a device that sees it alone.
TEST_F(PdfDeviceTest, TextFontsResolveAsOnAFreshDevice)
{
    struct Request
    {
        const char *family;
        double size;
        bool bold;
        bool italic;
        // Only the last request uses it: Courier resolved for a Chinese text gives a library font
        // whose ASCII texts are then measured with another font.
        const char *resolvedFor; // the text the font is resolved for, else GetFont's
    };
    const Request requests[] = {{"Helvetica", 10, false, false, nullptr},
                                {"Helvetica", 10, true, false, nullptr},
                                {"Times", 12, false, true, nullptr},
                                {"Courier", 9, false, false, "中文"}};
    // The return type is spelled out because the two branches return different pointer types,
    // which a lambda cannot deduce by itself.
    const auto fontOf = [](PdfDevice &device, const Request &r) -> IBaseFont * {
        if (r.resolvedFor)
            return device.ResolveFont(QLatin1String(r.family), r.size, r.bold, r.italic,
                                      QString::fromUtf8(r.resolvedFor));
        return device.GetFont(QLatin1String(r.family), r.size, r.bold, r.italic);
    };
    const QString texts[] = {QStringLiteral("1'250.50"), QStringLiteral("Transaction number 7"),
                             QString::fromUtf8("caf\xc3\xa9"), QStringLiteral("W")};
    // Indexes into the requests. Some repeat at once, as 0, 0, and some return after another font
    // was used, as 0, 1, 0, so a remembered font that is kept too long shows up as a wrong size.
    const int order[] = {0, 0, 1, 0, 2, 2, 3, 3, 0, 3, 1, 1, 2, 0};
    m_device->AddPage(kA4);
    for (const int index : order) {
        const Request &request = requests[index];
        IBaseFont *font = fontOf(*m_device, request);
        ASSERT_NE(font, nullptr) << index;
        for (const QString &text : texts) {
            // A new document and device for each text, so that nothing from an earlier text can be
            // remembered in the value compared against.
            HPDF_Doc document = HPDF_New(&PdfErrorHandler, nullptr);
            const auto freeDocument = qScopeGuard([&] { HPDF_Free(document); });
            PdfDevice fresh(document);
            fresh.GetFontManager().SetSystemFontFolders({});
            fresh.AddPage(kA4);
            IBaseFont *alone = fontOf(fresh, request);
            ASSERT_NE(alone, nullptr) << index;
            EXPECT_EQ(m_device->GetTextSize(font, text), fresh.GetTextSize(alone, text))
                << index << ' ' << text.toStdString();
        }
    }
}

TEST_F(PdfDeviceTest, FittingLengthCountsCharacters)
{
    m_device->AddPage(kA4);
    IBaseFont *font = m_device->GetFont(QStringLiteral("Helvetica"), 10, false, false);
    const QString text = QStringLiteral("Helloworld");
    const double helloWidth = m_device->GetTextSize(font, QStringLiteral("Hello")).width();
    // The width of Hello plus a little for rounding must give its five characters.
    EXPECT_EQ(m_device->GetFittingLength(font, text, helloWidth + 0.01), 5);
    EXPECT_EQ(m_device->GetFittingLength(font, text, 1000), text.size());
    // Not even the first character fits: the whole text, so a long word is still placed.
    EXPECT_EQ(m_device->GetFittingLength(font, text, 0.5), text.size());
    // Helvetica: ascent 718, box from -225 to 931 per 1000.
    EXPECT_NEAR(m_device->GetAscent(font), 7.18, 1e-6);
    // The lower edge of the box is negative, so top and bottom add up to 706 per 1000: 10 + 7.06 =
    // 17.06 at size 10.
    EXPECT_NEAR(m_device->GetLineHeight(font), 10 + 10 * (931 - 225) / 1000.0, 1e-6);
    // A null font measures as zero and needs no page or library call.
    EXPECT_EQ(m_device->GetAscent(nullptr), 0);
    EXPECT_EQ(m_device->GetLineHeight(nullptr), 0);
}

// libHaru refuses strings of more than 65,535 bytes; longer texts are measured and drawn in
// pieces, in one and in two bytes a character.
TEST_F(PdfDeviceTest, TextsPastTheLibraryStringLimit)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    m_device->SetFontsFolder(kLiberationFolder);
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    // 60000 bytes fit into one string, 70000 need two pieces and 200000 at least four. The 40000
    // accented letters are 80000 bytes; as the limit is an odd number, a cut right at it would
    // split a two-byte character.
    const struct
    {
        const char *family;
        QChar character;
        int length;
    } cases[] = {
        {"Helvetica", QLatin1Char('x'), 60000},
        {"Helvetica", QLatin1Char('x'), 70000},
        {"Helvetica", QLatin1Char('x'), 200000},
        {"Liberation Sans", QChar(0xE9), 40000}, // two bytes in UTF-8
    };
    double top = 20;
    for (const auto &c : cases) {
        IBaseFont *font = m_device->GetFont(QString::fromUtf8(c.family), 10, false, false);
        const double one = m_device->GetTextSize(font, QString(c.character)).width();
        ASSERT_GT(one, 0) << c.family;
        const QString text(c.length, c.character);
        // The allowed difference grows with the length, because a tiny rounding error in the width
        // of one character is multiplied as often.
        EXPECT_NEAR(m_device->GetTextSize(font, text).width(), one * c.length, 0.01 * c.length)
            << c.length;
        // Across the pieces: the count that fits, and the whole text when all of it fits.
        EXPECT_EQ(m_device->GetFittingLength(font, text, one * (c.length - 10) + one / 2),
                  c.length - 10)
            << c.length;
        EXPECT_EQ(m_device->GetFittingLength(font, text, one * c.length + 1), c.length);
        EXPECT_NO_THROW(m_device->DrawText(text, QRectF(10, top, 100, 12), font, Qt::black, false));
        top += 20;
    }
    EXPECT_EQ(HPDF_GetError(m_document), HPDF_STATUS(HPDF_OK));
}

// libHaru takes C strings: nothing after a NUL may be lost.
TEST_F(PdfDeviceTest, TextAfterANulIsDrawn)
{
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    IBaseFont *font = m_device->GetFont(QStringLiteral("Helvetica"), 10, false, false);
    // Twelve characters with the NUL in the middle. A C string would end after before, and the
    // second word would be lost in measuring and drawing alike.
    const QString text = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    // Measured as if the NUL were a blank, less a small allowance for rounding.
    EXPECT_GT(m_device->GetTextSize(font, text).width(),
              m_device->GetTextSize(font, QStringLiteral("before after")).width() - 0.01);
    // The NUL counts as a character, so the result still fits the caller's string.
    EXPECT_EQ(m_device->GetFittingLength(font, text, 1000), text.size());
    m_device->DrawText(text, QRectF(10, 10, 100, 12), font, Qt::black, false);
    EXPECT_TRUE(
        Contents(Save(QStringLiteral("nul.pdf"))).contains(QStringLiteral("(before after) Tj")));
}

// libHaru counts characters; a character outside the basic plane is two UTF-16 units, and a
// count taken as units would cut it in half.
TEST_F(PdfDeviceTest, FittingLengthKeepsSurrogatePairsWhole)
{
    m_device->SetFontsFolder(kLiberationFolder);
    m_device->AddPage(kA4);
    IBaseFont *builtIn = m_device->GetFont(QStringLiteral("Helvetica"), 10, false, false);
    // If the folder is absent this is the built-in font once more, and the checks below still
    // hold.
    IBaseFont *trueType = m_device->GetFont(QStringLiteral("Liberation Sans"), 10, false, false);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString text = emoji + emoji + emoji + QStringLiteral(" ab");
    for (IBaseFont *font : {builtIn, trueType}) {
        ASSERT_NE(font, nullptr);
        // The limits below are multiples of this width, so it must not be zero, even where the
        // font has no picture for the character.
        const double one = m_device->GetTextSize(font, emoji).width();
        ASSERT_GT(one, 0);
        // One and then two characters fit.
        EXPECT_EQ(m_device->GetFittingLength(font, text, one * 1.5), 2) << font->GetName().toStdString();
        EXPECT_EQ(m_device->GetFittingLength(font, text, one * 2.5), 4) << font->GetName().toStdString();
    }
}

TEST_F(PdfDeviceTest, ZeroSizeFontMeasuresAndDrawsNothing)
{
    m_device->AddPage(kA4);
    // libHaru refuses a font size of 0, so the device must not pass it on. The measured height is
    // zero too, not only the width.
    IBaseFont *font = m_device->GetFont(QStringLiteral("Helvetica"), 0, false, false);
    EXPECT_EQ(m_device->GetTextSize(font, QStringLiteral("abc")), QSizeF(0, 0));
    EXPECT_NO_THROW(
        m_device->DrawText(QStringLiteral("abc"), QRectF(0, 0, 10, 10), font, Qt::black, false));
}

TEST_F(PdfDeviceTest, PageOriginMovesToTheTopEdge)
{
    m_device->AddPage(kA4);
    HPDF_Page page = HPDF_GetCurrentPage(m_document);
    m_device->SetPageSize(QSizeF(400, 600));
    // The origin is moved up by the page height, which lets the device write layout y as negative
    // page y.
    EXPECT_FLOAT_EQ(HPDF_Page_GetTransMatrix(page).y, 600);
    // Again with another height: the origin follows the new edge instead of adding up.
    m_device->SetPageSize(QSizeF(400, 500));
    // Moving the origin by the new height on top of the old one would give 1100.
    EXPECT_FLOAT_EQ(HPDF_Page_GetTransMatrix(page).y, 500);
    m_device->DrawFill(Qt::red, QRectF(0, 0, 10, 10));
    EXPECT_FLOAT_EQ(HPDF_Page_GetTransMatrix(page).y, 500);
}

TEST_F(PdfDeviceTest, AnchorsFollowTheTransformAndTheFirstWins)
{
    m_device->AddPage(kA4);
    m_device->AddAnchor(QStringLiteral("top"), QPointF(0, 0));
    HPDF_Destination first = m_device->GetDestination(QStringLiteral("top"));
    ASSERT_NE(first, nullptr);
    // A second anchor with a known name is ignored: the destination stays the same object and does
    // not move down by 100.
    m_device->AddAnchor(QStringLiteral("top"), QPointF(0, 100));
    EXPECT_EQ(m_device->GetDestination(QStringLiteral("top")), first);
    EXPECT_EQ(m_device->GetDestination(QStringLiteral("never")), nullptr);

    m_device->SaveState();
    QTransform scaled;
    // QTransform applies the operation added last first, so the anchor at (0, 10) is doubled to
    // (0, 20) and then moved to (10, 40).
    scaled.translate(10, 20);
    scaled.scale(2, 2);
    m_device->SetTransform(scaled);
    m_device->AddAnchor(QStringLiteral("scaled"), QPointF(0, 10));
    // The position was worked out when the anchor was added, so restoring the state does not shift
    // it.
    m_device->RestoreState();
    const QString path = Save(QStringLiteral("anchors.pdf"));
    const QString bytes = Contents(path);
    // The first anchor is 30 points above the top edge; the scaled one at 20 + 2 x 10 below it.
    const QRegularExpression fitH(QStringLiteral("/FitH\\s+([0-9.]+)"));
    QList<double> tops;
    auto it = fitH.globalMatch(bytes);
    while (it.hasNext())
        tops.append(it.next().captured(1).toDouble());
    // One entry for each name: the repeated anchor has left none in the file.
    ASSERT_EQ(tops.size(), 2);
    // Sorted because the order of the objects in the file does not matter here. The lower value,
    // about 831.89, belongs to the scaled anchor and the higher, about 871.89, to the first one.
    std::sort(tops.begin(), tops.end());
    EXPECT_NEAR(tops[0], kA4.height() - 40 + 30, 0.01);
    EXPECT_NEAR(tops[1], kA4.height() + 30, 0.01);
}

TEST_F(PdfDeviceTest, ImagesFromTheProvider)
{
    MemoryFileProvider provider;
    provider.Add(QStringLiteral("red.png"), SquareImage(Qt::red, "PNG", 20));
    provider.Add(QStringLiteral("blue.jpg"), SquareImage(Qt::blue, "JPG", 30));
    provider.Add(QStringLiteral("bad.bin"), QByteArray("neither jpeg nor png"));
    m_device->SetFileProvider(&provider);
    struct Case
    {
        const char *name;
        bool found;
        bool valid;
        QSizeF size;
    };
    // Found tells that the provider gave bytes, valid that they are an image. Bytes of neither
    // format are found but not valid, the last two names were never added, and all three get the
    // placeholder's size.
    const Case cases[] = {
        {"red.png", true, true, QSizeF(20, 20)},
        {"blue.jpg", true, true, QSizeF(30, 30)},
        {"bad.bin", true, false, QSizeF(18, 20)},
        {"unopenable", false, false, QSizeF(18, 20)},
        {"absent.png", false, false, QSizeF(18, 20)},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        IBaseImage *image = m_device->GetImage(name);
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->GetName(), name);
        EXPECT_EQ(image->IsFound(), c.found) << c.name;
        EXPECT_EQ(image->IsValid(), c.valid) << c.name;
        EXPECT_EQ(image->GetSize(), c.size) << c.name;
        // Images that failed are remembered as well, so a bad name is not tried again on each use.
        EXPECT_EQ(m_device->GetImage(name), image) << "cached";
    }
    // The bad bytes have left no error behind in the document, which would get in the way of later
    // library calls.
    EXPECT_EQ(HPDF_GetError(m_document), HPDF_STATUS(HPDF_OK));
}

// libHaru's PNG reader cannot recover from a libpng error (the process aborts), and its JPEG
// reader turns a few header bytes into an empty image object that stays in the file.
TEST_F(PdfDeviceTest, BrokenImageBytesArePlaceholdersInACleanFile)
{
    const QByteArray png = SquareImage(Qt::red, "PNG", 20);
    const QByteArray jpeg = SquareImage(Qt::blue, "JPG", 20);
    QByteArray badCrc = png;
    // The chunk's data follow its four-letter type, so index 6 is the third data byte. Changing it
    // makes the stored checksum wrong, while the lengths and the end of the file stay right: only
    // a reader that checks the sum notices.
    const int idat = badCrc.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    badCrc[idat + 6] = char(badCrc[idat + 6] ^ 0x55);
    // The broken PNG files keep their signature, so the format is recognised and the damage lies
    // further on. Eight bytes are the signature alone, and 20 bytes off the end take the 12-byte
    // closing chunk and eight bytes before it. The JPEG pieces stop within the header, and one
    // byte is too short to tell any format.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"half.png", png.left(png.size() / 2)},
        {"no-end.png", png.left(png.size() - 20)},
        {"signature.png", png.left(8)},
        {"bad-crc.png", badCrc},
        {"soi.jpg", jpeg.left(2)},
        {"app0.jpg", jpeg.left(20)},
        {"one-byte.bin", jpeg.left(1)},
        {"empty.bin", QByteArray()},
    };
    MemoryFileProvider provider;
    for (const auto &c : cases)
        provider.Add(QString::fromUtf8(c.name), c.bytes);
    m_device->SetFileProvider(&provider);
    m_device->AddPage(kA4);
    double top = 72;
    for (const auto &c : cases) {
        IBaseImage *image = m_device->GetImage(QString::fromUtf8(c.name));
        ASSERT_NE(image, nullptr) << c.name;
        // The provider did give bytes, even if none, so the image counts as found and the
        // placeholder names it as not valid.
        EXPECT_TRUE(image->IsFound()) << c.name;
        EXPECT_FALSE(image->IsValid()) << c.name;
        EXPECT_EQ(image->GetSize(), QSizeF(18, 20)) << c.name;
        EXPECT_EQ(HPDF_GetError(m_document), HPDF_STATUS(HPDF_OK)) << c.name;
        m_device->DrawImage(image, QRectF(72, top, 300, 30), false, false);
        top += 40;
    }
    const QString path = Save(QStringLiteral("broken-images.pdf"));
    if (!HasTool(QStringLiteral("qpdf")))
        GTEST_SKIP() << "qpdf is not installed";
    // Starts as false, so a tool that fails to run does not pass as a good result.
    bool clean = false;
    RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &clean);
    EXPECT_TRUE(clean) << "qpdf --check reports problems in " << path.toStdString();
}

// One document with every kind of content, checked with the poppler tools.
class PdfDeviceDocumentTest : public PdfDeviceTest
{
protected:
    // Runs before each test of this class, so each one gets its own document. Skipping here also
    // keeps the test's body from running, which could otherwise look at an empty path.
    void SetUp() override
    {
        if (!HasTool(QStringLiteral("pdfinfo")) || !HasTool(QStringLiteral("pdftotext"))
            || !HasTool(QStringLiteral("pdffonts")) || !HasTool(QStringLiteral("pdftoppm")))
            GTEST_SKIP() << "poppler-utils are not installed";
        if (!QFileInfo::exists(kLiberationRegular))
            GTEST_SKIP() << "fonts-liberation2 is not installed";
        m_provider.Add(QStringLiteral("red.png"), SquareImage(Qt::red, "PNG"));
        m_provider.Add(QStringLiteral("blue.jpg"), SquareImage(Qt::blue, "JPG"));
        m_provider.Add(QStringLiteral("bad.bin"), QByteArray("not an image at all"));
        m_device->SetFileProvider(&m_provider);
        m_device->SetFontsFolder(kLiberationFolder);
        HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);

        m_device->AddPage(kA4);
        m_device->SetPageSize(kA4);
        IBaseFont *helvetica = m_device->GetFont(QStringLiteral("Helvetica"), 12, false, false);
        IBaseFont *liberation =
            m_device->GetFont(QStringLiteral("Liberation Sans"), 12, false, false);
        m_device->SaveState();
        m_device->DrawText(QStringLiteral("Built-in Helvetica text"),
                           QRectF(72, 100, 300, 20),
                           helvetica,
                           Qt::black,
                           false);
        m_device->DrawText(QStringLiteral("Embedded Liberation text äöü €"),
                           QRectF(72, 130, 300, 20),
                           liberation,
                           Qt::darkBlue,
                           false);
        m_device->RestoreState();
        m_device->DrawImage(
            m_device->GetImage(QStringLiteral("red.png")), QRectF(100, 200, 72, 72), false, false);
        m_device->DrawImage(
            m_device->GetImage(QStringLiteral("blue.jpg")), QRectF(200, 200, 72, 72), false, false);
        // The two failures draw different messages: this name has bytes that are no image, the
        // next one has no bytes at all.
        m_device->DrawImage(
            m_device->GetImage(QStringLiteral("bad.bin")), QRectF(72, 300, 300, 40), false, false);
        m_device->DrawImage(m_device->GetImage(QStringLiteral("absent.png")),
                            QRectF(72, 360, 300, 40),
                            false,
                            false);
        m_device->DrawText(QStringLiteral("Go to page two"),
                           QRectF(72, 420, 200, 20),
                           helvetica,
                           Qt::black,
                           false);
        // The anchor is added only on page two, so the device has to hold the link back until the
        // target is known. The name nowhere never gets an anchor, and its link must not reach the
        // file.
        m_device->AddLink(QStringLiteral("second"), QRectF(72, 420, 200, 20));
        m_device->AddLink(QStringLiteral("nowhere"), QRectF(72, 450, 200, 20));
        m_device->AddUrlLink(QStringLiteral("https://example.org/ä"), QRectF(72, 480, 200, 20));

        m_device->SaveState();
        m_device->SetClipRect(QRectF(72, 520, 300, 100));
        m_device->DrawLine(Qt::black, 1, 1, QPointF(72, 530), QPointF(372, 530));
        m_device->DrawLine(Qt::black, 0.5, 2, QPointF(72, 540), QPointF(372, 540));
        m_device->DrawEllipse(Qt::green, QRectF(72, 550, 60, 30));
        // Lies over the ellipse and within the clip, so if the transparent colour were painted as
        // black, the green pixel checked later would be gone.
        m_device->DrawFill(QColor(0, 0, 0, 0), QRectF(0, 0, 600, 800)); // transparent: nothing
        m_device->RestoreState();

        m_device->AddPage(kA4);
        // The target of the link on page one. At y 0 it lands 30 points above the top edge of this
        // page.
        m_device->AddAnchor(QStringLiteral("second"), QPointF(0, 0));
        m_device->DrawText(QStringLiteral("Second page"),
                           QRectF(72, 72, 200, 20),
                           m_device->GetFont(QStringLiteral("Helvetica"), 12, true, false),
                           Qt::black,
                           false);
        m_path = Save(QStringLiteral("device.pdf"));
    }

    MemoryFileProvider m_provider;
    QString m_path;
};

TEST_F(PdfDeviceDocumentTest, PagesAreA4)
{
    // pdfinfo rounds the page size, so the expected text has fewer digits than the constant.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {m_path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts (A4)"))) << info.toStdString();
}

TEST_F(PdfDeviceDocumentTest, TextsAndPlaceholdersAreReadable)
{
    const QString text = RunTool(QStringLiteral("pdftotext"), {m_path, QStringLiteral("-")});
    for (const char *expected : {"Built-in Helvetica text",
                                 "Embedded Liberation text äöü €",
                                 "Image not valid: 'bad.bin'",
                                 "Image not found: 'absent.png'",
                                 "Second page"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
}

TEST_F(PdfDeviceDocumentTest, TextSitsBelowTheRectangleTop)
{
    const QString boxes = RunTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), m_path, QStringLiteral("-")});
    // Captures the left, upper and lower edge of the first word. poppler counts y from the top of
    // the page here, so the values compare directly with layout coordinates.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"([0-9.]+)\">Built-in</word>"));
    const QRegularExpressionMatch match = word.match(boxes);
    ASSERT_TRUE(match.hasMatch()) << boxes.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), 72, 0.5);
    // Layout y grows downwards from the page top; the line spans the rectangle's top.
    EXPECT_NEAR(match.captured(2).toDouble(), 100, 2);
    // The 12-point line starts at the rectangle's top, y 100, so its lower edge is expected near
    // 112. The limits leave room for how poppler works out the box.
    EXPECT_GT(match.captured(3).toDouble(), 108);
    EXPECT_LT(match.captured(3).toDouble(), 116);
}

TEST_F(PdfDeviceDocumentTest, HelveticaIsBuiltInAndLiberationEmbedded)
{
    const QString fonts = RunTool(QStringLiteral("pdffonts"), {m_path});
    const QStringList lines = fonts.split(QLatin1Char('\n'));
    bool helvetica = false;
    bool liberation = false;
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // Leaves out blank lines; the table's heading passes, but matches neither name.
        if (fields.size() < 5)
            continue;
        // An exact comparison, so that Helvetica-Bold from page two is not taken for it. The three
        // no entries stand for embedded, subset and Unicode map.
        if (fields.first() == QLatin1String("Helvetica")) {
            helvetica = true;
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("\\bno\\s+no\\s+no\\b"))))
                << line.toStdString();
        }
        // A subset font has a prefix before its name, so the name is searched for and not
        // compared. The first yes says embedded; the next two columns may be either, and the
        // object number follows.
        if (fields.first().contains(QLatin1String("LiberationSans"))) {
            liberation = true;
            EXPECT_TRUE(
                line.contains(QRegularExpression(QStringLiteral("\\byes\\s+\\w+\\s+\\w+\\s+\\d+"))))
                << line.toStdString();
        }
    }
    // Without the flags a table with neither font would pass, because the checks inside the loop
    // would never run.
    EXPECT_TRUE(helvetica) << fonts.toStdString();
    EXPECT_TRUE(liberation) << fonts.toStdString();
}

TEST_F(PdfDeviceDocumentTest, ImagesArePaintedInTheirRectangles)
{
    QTemporaryDir folder(QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("ppmXXXXXX")));
    const QString prefix = folder.filePath(QStringLiteral("page"));
    bool ran = false;
    // At 72 dots per inch one pixel is one point, so layout coordinates can be used as pixel
    // positions. Only page one is drawn.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"),
             QStringLiteral("72"),
             QStringLiteral("-f"),
             QStringLiteral("1"),
             QStringLiteral("-l"),
             QStringLiteral("1"),
             QStringLiteral("-png"),
             m_path,
             prefix},
            &ran);
    ASSERT_TRUE(ran);
    // poppler adds the page number to the prefix; the pattern leaves open how many digits it uses.
    const QStringList pages = QDir(folder.path()).entryList({QStringLiteral("page*.png")});
    ASSERT_EQ(pages.size(), 1);
    const QImage page(folder.filePath(pages.first()));
    ASSERT_FALSE(page.isNull());
    // The middle of the rectangle from (100, 200) with sides of 72. The limits are loose because
    // the colours go through JPEG and smoothing on their way back.
    const QColor red = page.pixelColor(136, 236);
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.blue(), 60);
    const QColor blue = page.pixelColor(236, 236);
    EXPECT_GT(blue.blue(), 200);
    EXPECT_LT(blue.red(), 60);
    // Between the images, which end at y 272, and the placeholder, which starts at 300: nothing
    // may spill over.
    EXPECT_EQ(page.pixelColor(150, 290), QColor(Qt::white));
    // The middle of the ellipse in the rectangle from (72, 550), 60 wide and 30 high.
    const QColor green = page.pixelColor(102, 565);
    EXPECT_GT(green.green(), 100);
    EXPECT_LT(green.red(), 60);
}

TEST_F(PdfDeviceDocumentTest, LinksToExistingAnchorsOnly)
{
    const QString bytes = Contents(m_path);
    // Three links were added, but the one to nowhere has no anchor and leaves no annotation.
    EXPECT_EQ(bytes.count(QRegularExpression(QStringLiteral("/Subtype\\s*/Link"))), 2)
        << "link and URL";
    // Written as UTF-8 with escaped slashes.
    EXPECT_TRUE(bytes.contains(QStringLiteral("(https:\\057\\057example.org\\057\\303\\244)")));
    // Neither annotation has a border.
    EXPECT_EQ(bytes.count(QStringLiteral("/Border [ 0 0 0 ]")), 2);
    // Page space: 841.89 - 440 to 841.89 - 420.
    EXPECT_TRUE(bytes.contains(QStringLiteral("/Rect [ 72 401.88977 272 421.88977 ]")));
    // The link's target on page two: 841.89 plus the 30 points above the top edge.
    EXPECT_TRUE(bytes.contains(QRegularExpression(QStringLiteral("/FitH\\s+871\\.8"))));
}

TEST_F(PdfDeviceTest, SimulatedStylesInTheContentStream)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    QTemporaryDir folder(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    ASSERT_TRUE(QFile::copy(kLiberationRegular, folder.filePath(QStringLiteral("regular.ttf"))));
    m_device->SetFontsFolder(folder.path());
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    // Bold and italic with only a regular file at hand, so both styles have to be simulated at
    // once.
    IBaseFont *font = m_device->GetFont(QStringLiteral("Liberation Sans"), 10, true, true);
    m_device->SaveState();
    m_device->DrawText(QStringLiteral("Fake"), QRectF(10, 10, 100, 20), font, Qt::red, false);
    m_device->RestoreState();
    const QString bytes = Contents(Save(QStringLiteral("simulated.pdf")));
    // Each simulated style has its own trace: bold is filled and then outlined, with 0.18 points
    // of extra space after each character, and italic leans through a text matrix that shifts x by
    // a third of the height.
    EXPECT_TRUE(bytes.contains(QStringLiteral("2 Tr"))) << "fill then stroke";
    EXPECT_TRUE(bytes.contains(QRegularExpression(QStringLiteral("0\\.18\\d*\\s+Tc"))));
    EXPECT_TRUE(bytes.contains(QRegularExpression(QStringLiteral("1 0 0\\.333\\d* 1 0 0 Tm"))));
}

// Cells of one font and colour, each measured and drawn in two lines: the font and the colour
// are written once for all of them, and a simulated bold cell leaves no stroked text behind.
TEST_F(PdfDeviceTest, RepeatedCellsWriteOnlyWhatChanges)
{
    if (!QFileInfo::exists(kLiberationRegular))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    QTemporaryDir folder(
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fontsXXXXXX")));
    ASSERT_TRUE(QFile::copy(kLiberationRegular, folder.filePath(QStringLiteral("regular.ttf"))));
    m_device->SetFontsFolder(folder.path());
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    HPDF_Page page = HPDF_GetCurrentPage(m_document);
    IBaseFont *regular = m_device->GetFont(QStringLiteral("Liberation Sans"), 9, false, false);
    IBaseFont *bold = m_device->GetFont(QStringLiteral("Liberation Sans"), 9, true, false);

    struct Cell
    {
        double x;
        IBaseFont *font;
    };
    // The bold cell stands between regular ones, so its outline and extra spacing have to be
    // undone for the last cell. It uses the same file at the same size, which is why no second
    // font operator is expected.
    const Cell cells[] = {{10, regular}, {60, regular}, {110, bold}, {160, regular}};
    m_device->SaveState();
    for (const Cell &cell : cells) {
        m_device->SaveState();
        m_device->SetTransform(QTransform::fromTranslate(cell.x, 20));
        m_device->SetTransform(QTransform()); // nothing to write
        // Moves add up within a state: the cell's origin is now at (x + 2, 21).
        m_device->SetTransform(QTransform::fromTranslate(2, 1));
        // Measuring between the drawings must not write the font again.
        EXPECT_GT(m_device->GetTextSize(cell.font, QStringLiteral("Cell")).width(), 0);
        for (const double line : {0.0, 10.0})
            m_device->DrawText(QStringLiteral("Cell"), QRectF(0, line, 40, 10), cell.font,
                               Qt::black, false);
        // Checked before the state is restored: the mode is reset with the text itself and not
        // left to the restore.
        EXPECT_EQ(HPDF_Page_GetTextRenderingMode(page), HPDF_FILL) << cell.x;
        m_device->RestoreState();
    }
    m_device->RestoreState();
    EXPECT_EQ(HPDF_GetError(m_document), HPDF_STATUS(HPDF_OK));

    const QString bytes = Contents(Save(QStringLiteral("cells.pdf")));
    EXPECT_EQ(bytes.count(QStringLiteral(" Tf\n")), 1) << bytes.toStdString();
    EXPECT_EQ(bytes.count(QStringLiteral(" rg\n")), 1) << bytes.toStdString();
    // The cells' moves are in their text positions: no matrix but the page's origin, no state
    // saved again per cell, and the bold cell's stroked text ends with its text.
    EXPECT_EQ(bytes.count(QStringLiteral(" cm\n")), 1) << bytes.toStdString();
    // The only saved state is the one the outer level needs, though each cell saves its own.
    EXPECT_EQ(bytes.count(QStringLiteral("\nq\n")), 1) << bytes.toStdString();
    // Two lines in the one bold cell.
    EXPECT_EQ(bytes.count(QStringLiteral("\n2 Tr\n")), 2) << bytes.toStdString();
    // Each switch to outlined text must be followed by a switch back before its text object ends.
    // A reset that is not found gives -1 and fails the first check; the increment moves the search
    // past the match just handled.
    for (int from = 0; (from = bytes.indexOf(QStringLiteral("\n2 Tr\n"), from)) >= 0; ++from) {
        const int reset = bytes.indexOf(QStringLiteral("\n0 Tr\n"), from);
        EXPECT_GT(reset, from);
        EXPECT_LT(reset, bytes.indexOf(QStringLiteral("\nET\n"), from)) << "reset within the text";
    }
    const double ascent = m_device->GetAscent(regular);
    QVector<QPointF> moves;
    QRegularExpressionMatchIterator found =
        QRegularExpression(QStringLiteral("(-?[\\d.]+) (-?[\\d.]+) Td")).globalMatch(bytes);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        moves << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    // Four cells with two lines each make eight text positions, in drawing order.
    ASSERT_EQ(moves.size(), 2 * int(std::size(cells))) << bytes.toStdString();
    for (int i = 0; i < moves.size(); ++i) {
        // The index halved gives the cell and the remainder the line: entry 3 is the second line
        // of the cell at 60, so x is 62.
        EXPECT_NEAR(moves[i].x(), cells[i / 2].x + 2, 0.01) << i;
        // The baseline lies one ascent below the top of the line, and y is negative as the origin
        // is at the top edge.
        EXPECT_NEAR(moves[i].y(), -(21 + 10 * (i % 2) + ascent), 0.01) << i;
    }
}

// The device composes the views' moves itself where both are translations; the values must be
// the ones QTransform's own product gives, fuzzy zeros and all.
TEST(PdfDeviceCompose, GivesTheProductsValues)
{
    const QTransform none;
    // Below 1e-12, which QTransform's fuzzy comparison takes for zero. The tiny move is built once
    // by fromTranslate and once as a plain matrix, because QTransform may class the two
    // differently.
    const QTransform tiny = QTransform::fromTranslate(1e-13, -1e-13);
    const QTransform tinyBuilt(1, 0, 0, 1, 1e-13, 0);
    const QTransform moved(1, 0, 0, 1, 12.5, -3.25);
    const QTransform other = QTransform::fromTranslate(0.1, 0.2);
    const QTransform scaled = QTransform::fromScale(2, 0.5);
    QTransform turned;
    turned.rotate(30);
    const QTransform sheared(1, 0.2, 0, 1, 3, 4);
    // Almost, but not exactly, a plain translation: treating it as one would lose the last digits
    // of the product.
    const QTransform almostOne(1 + 1e-13, 0, 0, 1, 5, 5);
    const QTransform tinyProduct = tinyBuilt * moved;
    const QTransform all[] = {none,   tiny,   tinyBuilt, moved,     other,      scaled,
                              turned, sheared, almostOne, tinyProduct, moved * other};
    int tried = 0;
    // Each of the eleven transforms is tried on both sides and with itself, 121 pairs in all,
    // since the order of a matrix product matters.
    for (const QTransform &first : all) {
        for (const QTransform &second : all) {
            const QTransform expected = first * second;
            const QTransform composed = PdfDevice::Compose(first, second);
            const double want[] = {expected.m11(), expected.m12(), expected.m13(),
                                   expected.m21(), expected.m22(), expected.m23(),
                                   expected.m31(), expected.m32(), expected.m33()};
            const double got[] = {composed.m11(), composed.m12(), composed.m13(),
                                  composed.m21(), composed.m22(), composed.m23(),
                                  composed.m31(), composed.m32(), composed.m33()};
            // No tolerance: the values must be equal to the last bit, or the file could differ in
            // a digit.
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(got[i], want[i]) << "pair " << tried << ", value " << i;
            // The type decides how later products and mappings are worked out, so equal numbers
            // alone are not enough.
            EXPECT_EQ(composed.type(), expected.type()) << "pair " << tried;
            ++tried;
        }
    }
}

// The device writes the colour operators itself; the page must hold the library's own bytes
// and graphics state, in and out of a text object, for fill and stroke.
TEST_F(PdfDeviceTest, ColourOperatorsAreTheLibrarysOwn)
{
    struct Colour
    {
        HPDF_REAL r, g, b;
        bool stroke;
    };
    // Repeats, a colour met again after others pushed it out, the same components for fill
    // and stroke and a negative zero: the device keeps the text of the last colours it wrote.
    const Colour colours[] = {{0, 0, 0, false},       {1, 1, 1, true},
                              {1.0f / 255, 0.5f, 254.0f / 255, false},
                              {0.2f, 0.4f, 0.6f, true}, {0.123456f, 0.000004f, 0.99999f, false},
                              {0, 0, 0, true},          {0.2f, 0.4f, 0.6f, true},
                              {1.0f / 255, 0.5f, 254.0f / 255, false},
                              {-0.0f, 0, 1, false},     {0, 0, 0, false}};
    // Draws the same page with either writer and returns the whole file with the last fill and
    // stroke colours. As everything but the colour calls is shared, a difference between two
    // results can come only from them.
    const auto draw = [&](bool library) {
        HPDF_Doc document = HPDF_New(&PdfErrorHandler, nullptr);
        HPDF_SetCompressionMode(document, HPDF_COMP_NONE);
        HPDF_Page page = HPDF_AddPage(document);
        HPDF_RGBColor fill{}, stroke{};
        // The same colours twice, on the bare page and then within a text object, as the operators
        // are allowed in both.
        for (const bool inText : {false, true}) {
            if (inText) {
                HPDF_Page_SetFontAndSize(page, HPDF_GetFont(document, "Helvetica", nullptr), 9);
                HPDF_Page_BeginText(page);
            }
            for (const Colour &c : colours) {
                if (library && c.stroke)
                    HPDF_Page_SetRGBStroke(page, c.r, c.g, c.b);
                else if (library)
                    HPDF_Page_SetRGBFill(page, c.r, c.g, c.b);
                else
                    PdfDevice::WriteRgb(page, c.r, c.g, c.b, c.stroke);
                // A writer that goes past the library's functions has to keep the library's record
                // of the colour space up to date as well.
                EXPECT_EQ(c.stroke ? HPDF_Page_GetStrokingColorSpace(page)
                                   : HPDF_Page_GetFillingColorSpace(page),
                          HPDF_CS_DEVICE_RGB);
            }
            if (inText)
                HPDF_Page_EndText(page);
        }
        // Read while the page still exists; it goes with the document below.
        fill = HPDF_Page_GetRGBFill(page);
        stroke = HPDF_Page_GetRGBStroke(page);
        const QString path = QDir(TestEnvironment::TempFolder())
                                 .filePath(library ? QStringLiteral("rgb-library.pdf")
                                                   : QStringLiteral("rgb-device.pdf"));
        EXPECT_EQ(HPDF_SaveToFile(document, path.toUtf8().constData()), HPDF_STATUS(HPDF_OK));
        HPDF_Free(document);
        const QString bytes = Contents(path);
        return QStringList{bytes,
                           QString::number(fill.r) + QLatin1Char(' ') + QString::number(fill.g)
                               + QLatin1Char(' ') + QString::number(fill.b),
                           QString::number(stroke.r) + QLatin1Char(' ')
                               + QString::number(stroke.g) + QLatin1Char(' ')
                               + QString::number(stroke.b)};
    };
    const QStringList library = draw(true);
    const QStringList device = draw(false);
    EXPECT_EQ(device, library);
    // Six of the ten colours are fills and four are strokes, and each is written in both passes,
    // repeats included: 12 and 8. This also rules out that two empty pages were compared.
    EXPECT_EQ(library.at(0).count(QStringLiteral(" rg\n")), 12) << library.at(0).toStdString();
    EXPECT_EQ(library.at(0).count(QStringLiteral(" RG\n")), 8) << library.at(0).toStdString();
}

// The device writes a plain text object in one piece; the page must hold the library's own
// bytes and text state, for texts that need escapes, a byte past ASCII, a width of nothing and a
// font the library keeps a record of the characters for.
TEST_F(PdfDeviceTest, TextObjectsAreTheLibrarysOwn)
{
    // The second text holds the characters that have a meaning in PDF syntax, and the 300 brackets
    // need an escape each, so the written string outgrows the text it comes from. The empty text
    // must leave the same trace as in the library.
    const QByteArray texts[] = {QByteArrayLiteral("Cell"),
                                QByteArrayLiteral("(a) \\b% #c/d<e>[f]{g}"),
                                QByteArrayLiteral("caf\xe9 \x01\x7f end"),
                                QByteArray(300, '('),
                                QByteArrayLiteral(" "),
                                QByteArray()};
    struct Place
    {
        HPDF_REAL x, y;
    };
    // The last place has a negative x too small for the digits that are written and a y far off
    // the page.
    const Place places[] = {{31.84646f, -111.92646f}, {0, 0}, {-0.000004f, 12345.678f}};
    const auto draw = [&](bool library, const char *fontName, HPDF_REAL spacing) {
        HPDF_Doc document = HPDF_New(&PdfErrorHandler, nullptr);
        HPDF_SetCompressionMode(document, HPDF_COMP_NONE);
        // Has to come before the font is asked for with the UTF-8 encoding.
        HPDF_UseUTFEncodings(document);
        HPDF_Page page = HPDF_AddPage(document);
        const char *fontFile =
            fontName ? HPDF_LoadTTFontFromFile(document, fontName, HPDF_TRUE) : nullptr;
        HPDF_Font font = HPDF_GetFont(document, fontFile ? fontFile : "Helvetica",
                                      fontFile ? "UTF-8" : nullptr);
        HPDF_Page_SetFontAndSize(page, font, 9);
        HPDF_Page_SetCharSpace(page, spacing);
        // Shared by all calls, so bytes left over from the long text would show up in the ones
        // after it.
        QByteArray buffer;
        QStringList states;
        for (const QByteArray &text : texts) {
            for (const Place &place : places) {
                if (library) {
                    HPDF_Page_BeginText(page);
                    HPDF_Page_TextOut(page, place.x, place.y, text.constData());
                    HPDF_Page_EndText(page);
                } else {
                    // Stands for the three library calls above: begin, position and show, end.
                    PdfDevice::WriteTextObject(page, place.x, place.y, text, &buffer);
                }
                const HPDF_Point position = HPDF_Page_GetCurrentTextPos(page);
                const HPDF_TransMatrix m = HPDF_Page_GetTextMatrix(page);
                // The page's mode, the text position and the text matrix after each text. Later
                // library calls start from these, so the direct writer has to leave them as the
                // library would.
                states << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                              .arg(HPDF_Page_GetGMode(page))
                              .arg(double(position.x))
                              .arg(double(position.y))
                              .arg(double(m.a))
                              .arg(double(m.b))
                              .arg(double(m.c))
                              .arg(double(m.d))
                              .arg(double(m.x))
                              .arg(double(m.y));
            }
        }
        EXPECT_EQ(HPDF_GetError(document), HPDF_STATUS(HPDF_OK));
        const QString path = QDir(TestEnvironment::TempFolder())
                                 .filePath(library ? QStringLiteral("text-library.pdf")
                                                   : QStringLiteral("text-device.pdf"));
        EXPECT_EQ(HPDF_SaveToFile(document, path.toUtf8().constData()), HPDF_STATUS(HPDF_OK));
        HPDF_Free(document);
        return QStringList{Contents(path)} + states;
    };
    // Kept in a variable because the loop holds a pointer into it.
    const QByteArray liberation = kLiberationRegular.toUtf8();
    const bool hasLiberation = QFileInfo::exists(kLiberationRegular);
    // The cast gives the list a single element type, which a bare nullptr beside a char pointer
    // would not allow. The null name stands for built-in Helvetica.
    for (const char *fontName : {static_cast<const char *>(nullptr), liberation.constData()}) {
        if (fontName && !hasLiberation)
            continue;
        // No extra spacing, then the amount that simulated bold uses at size 10.
        for (const HPDF_REAL spacing : {HPDF_REAL(0), HPDF_REAL(0.18)}) {
            const QStringList library = draw(true, fontName, spacing);
            const QStringList device = draw(false, fontName, spacing);
            const std::string which =
                std::string(fontName ? fontName : "Helvetica") + ' ' + std::to_string(spacing);
            // Stops before the loop could index past the end of the shorter list.
            ASSERT_EQ(device.size(), library.size()) << which;
            for (int i = 0; i < library.size(); ++i)
                EXPECT_EQ(device.at(i).toStdString(), library.at(i).toStdString()) << which << ' ' << i;
            // Of the 18 texts drawn at least 12 must show up, so that two empty pages cannot pass
            // as equal.
            EXPECT_GE(library.at(0).count(QStringLiteral(" Tj\n")), 12)
                << library.at(0).toStdString();
        }
    }
}

// Views move, scale and turn the origin inside saved states, with clips in between; translations
// are kept as offsets and anything else as a matrix. The page holds the operators the views'
// transforms give, the library's fuzzy zeros included (a move of 1e-13 is no move).
TEST_F(PdfDeviceTest, KeptTransformsGiveTheMatricesOfTheViews)
{
    HPDF_SetCompressionMode(m_document, HPDF_COMP_NONE);
    m_device->AddPage(kA4);
    QTransform turned;
    turned.rotate(30);
    QTransform placed;
    placed.translate(3, 4);
    placed.scale(1, 1);
    // Each step is nested in the one before. The first three only move, to (13, 24) in all, and a
    // move of 1e-13 leaves no trace in the written numbers. The scale makes a matrix necessary,
    // and the steps after it build on that.
    const QTransform steps[] = {QTransform::fromTranslate(10, 20),
                                QTransform(1, 0, 0, 1, 1e-13, 0),
                                placed,
                                QTransform::fromScale(2, 0.5),
                                QTransform::fromTranslate(-1e-13, 1e-13),
                                turned,
                                QTransform::fromTranslate(0.25, -0.5)};
    m_device->SaveState();
    int drawn = 0;
    for (const QTransform &step : steps) {
        m_device->SaveState();
        m_device->SetTransform(step);
        m_device->DrawFill(Qt::red, QRectF(1, 2, 3, 4));
        // Set at the third level, so it holds for the four deeper ones and must be gone once that
        // level is left.
        if (++drawn == 3)
            m_device->SetClipRect(QRectF(0, 0, 100, 50));
    }
    // Back out, drawing at each level on the way.
    for (int level = int(std::size(steps)); level > 0; --level) {
        // After this restore level - 1 steps are still in force. The length of the line tells in
        // the expected text which level drew it.
        m_device->RestoreState();
        m_device->DrawLine(Qt::black, 1, 0, QPointF(0, 0), QPointF(level, 0));
    }
    m_device->RestoreState();
    EXPECT_EQ(HPDF_GetError(m_document), HPDF_STATUS(HPDF_OK));
    const QString bytes = Contents(Save(QStringLiteral("kept.pdf")));
    // The document has one page and no font or image, so the first stream in the file is the
    // page's content.
    const int start = bytes.indexOf(QStringLiteral("stream"));
    const int end = bytes.indexOf(QStringLiteral("endstream"));
    ASSERT_GT(end, start);
    const QString content = bytes.mid(start, end - start);
    // While only moves are in force they go into the coordinates: the first fill at (1, 2) under
    // the move (10, 20) is written at 11 and -(22 + 4) = -26. Once the scale is set, coordinates
    // stay as drawn and the matrix carries the place. Each later change of matrix closes the
    // library state, opens a new one and writes the clip again before it. The last line needs no
    // new matrix: it is drawn at -10 20, which undoes the move still in force.
    const char *expected =
        "1 0 0 1 0 841.88977 cm\nq\n1 0 0 rg\n11 -26 3 4 re\nf\n11 -26 3 4 re\nf\n"
        "14 -30 3 4 re\nf\n13 -74 100 50 re\nW\nn\n2 0 0 0.5 13 -24 cm\n1 -6 3 4 re\nf\n"
        "1 -6 3 4 re\nf\nQ\nq\n13 -74 m\n113 -74 l\n113 -24 l\n13 -24 l\n13 -74 l\nh\nW\n"
        "n\n1.73205 -0.25 1 0.43301 13 -24 cm\n1 0 0 rg\n1 -6 3 4 re\nf\nQ\nq\n13 -74 m\n"
        "113 -74 l\n113 -24 l\n13 -24 l\n13 -74 l\nh\nW\nn\n"
        "1.73205 -0.25 1 0.43301 13.93301 -23.84599 cm\n1 0 0 rg\n1 -6 3 4 re\nf\nQ\nq\n"
        "13 -74 m\n113 -74 l\n113 -24 l\n13 -24 l\n13 -74 l\nh\nW\nn\n"
        "1.73205 -0.25 1 0.43301 13 -24 cm\n0 0 0 RG\n1 J\n0 0 m\n7 0 l\nS\nQ\nq\n"
        "13 -74 m\n113 -74 l\n113 -24 l\n13 -24 l\n13 -74 l\nh\nW\nn\n"
        "2 0 0 0.5 13 -24 cm\n0 0 0 RG\n1 J\n0 0 m\n6 0 l\nS\n0 0 m\n5 0 l\nS\nQ\nq\n"
        "13 -74 m\n113 -74 l\n113 -24 l\n13 -24 l\n13 -74 l\nh\nW\nn\n1 0 0 1 13 -24 cm\n"
        "0 0 0 RG\n1 J\n0 0 m\n4 0 l\nS\nQ\nq\n1 0 0 1 10 -20 cm\n0 0 0 RG\n1 J\n0 0 m\n"
        "3 0 l\nS\n0 0 m\n2 0 l\nS\n-10 20 m\n-9 20 l\nS\nQ\n\n";
    // The stream keyword and its line end are part of the cut-out text, so they are put before the
    // expected content.
    EXPECT_EQ(content.toStdString(), std::string("stream\r\n") + expected);
}
