#pragma once

#include "base/reportstyle/ibasedevice.h"
#include "report/icjkfonttarget.h"
#include "report/pdffontmanager.h"
#include "report/pdftransform.h"

#include <QHash>
#include <QMap>
#include <QPolygonF>
#include <QRawFont>
#include <QSet>
#include <QTransform>

#include <hpdf.h>

#include <map>
#include <memory>
#include <vector>

namespace Report {

class PdfFont;
class PdfImage;

// Draws a laid-out report into a libHaru document (owned by the PDF output). Works on libHaru's
// current page; mirrors the layout's downward y onto the page by moving each page's origin to
// its top edge the first time it is drawn on. libHaru errors leave as PdfException (see
// PdfErrorHandler).
class PdfDevice : public IBaseDevice, public ICjkFontTarget
{
public:
    explicit PdfDevice(HPDF_Doc document);
    ~PdfDevice() override;

    PdfDevice(const PdfDevice &) = delete;
    PdfDevice &operator=(const PdfDevice &) = delete;

    IBaseFont *GetFont(const QString &name, double size, bool bold, bool italic) override;
    IBaseImage *GetImage(const QString &name) override;
    QSizeF GetTextSize(IBaseFont *font, const QString &text) override;
    int GetFittingLength(IBaseFont *font, const QString &text, double width) override;
    double GetLineHeight(IBaseFont *font) override;
    double GetAscent(IBaseFont *font) override;

    void DrawText(const QString &text,
                  const QRectF &rect,
                  IBaseFont *font,
                  const QColor &color,
                  bool clip) override;
    void DrawLine(const QColor &color,
                  double width,
                  int style,
                  const QPointF &from,
                  const QPointF &to) override;
    void DrawFill(const QColor &color, const QRectF &rect) override;
    void DrawEllipse(const QColor &color, const QRectF &rect) override;
    void DrawImage(IBaseImage *image, const QRectF &rect, bool stretch, bool clip) override;
    void SetTransform(const QTransform &transform) override;
    // Only the outermost saved state is a libHaru state (its stack holds 28); the ones inside it
    // are kept here and put back on the page before the next drawing call.
    void SaveState() override;
    void RestoreState() override;
    void SetClipRect(const QRectF &rect) override;
    void SetFileProvider(IFileProvider *provider) override { m_fileProvider = provider; }
    // The first anchor of a name wins; it jumps to 30 points above the position.
    void AddAnchor(const QString &name, const QPointF &position) override;
    // The annotation is made by CreateLinks, once all anchors are known.
    void AddLink(const QString &anchorName, const QRectF &rect) override;
    void AddUrlLink(const QString &url, const QRectF &rect) override;

    // Null without a document. The new page becomes libHaru's current page; an invalid size is
    // logged and used anyway.
    virtual HPDF_Page AddPage(const QSizeF &size);
    // Kept for the output; TrueType files are always embedded.
    virtual void SetEmbedExternalFonts(bool embed) { m_embedExternalFonts = embed; }
    // False: only libHaru's built-in fonts.
    virtual void SetUseFontFiles(bool use) { m_useFontFiles = use; }
    // Searched before the system font folders.
    virtual void SetFontsFolder(const QString &folder);
    // Resizes the current page and moves its origin to the new top edge.
    virtual void SetPageSize(const QSizeF &size);
    // Before saving: the link annotations.
    virtual void Finish();
    // One annotation per pending link whose anchor exists; the others are skipped silently.
    virtual void CreateLinks();

    HPDF_Doc GetDocument() const { return m_document; }
    // Null when no anchor has the name.
    HPDF_Destination GetDestination(const QString &name) const;
    // Families that fell back to a built-in font.
    QSet<QString> GetMissingFonts() const { return m_missingFonts; }
    // The built-in family used for each of them.
    QHash<QString, QString> GetFontReplacements() const { return m_fontReplacements; }
    // The characters drawn or measured that no font at hand holds, each once, in the order met.
    QString GetMissingCharacters() const { return m_missingCharacters; }
    bool GetEmbedExternalFonts() const { return m_embedExternalFonts; }
    bool GetUseFontFiles() const { return m_useFontFiles; }
    PdfFontManager &GetFontManager() { return m_fontManager; }

    // libHaru's East Asian code pages and fonts, loaded once per document.
    void EnableChineseFonts() override;
    void EnableJapaneseFonts() override;
    void EnableKoreanFonts() override;

    // The device font for the request and the text's code page; null when not even a built-in
    // font can be had. A text that no single-byte code page holds is given a TrueType font of
    // the font files that holds it (the family's own, else DejaVu Sans, else the first that
    // does): embedded, it reads everywhere, unlike the library's East Asian fonts, which are
    // used only when no file holds the whole text. Without either, the file that holds most of
    // it, else the fallback code page; the characters lost are noted (GetMissingCharacters).
    PdfFont *
    ResolveFont(const QString &name, double size, bool bold, bool italic, const QString &text);
    // The same for a text of the FontEncoding type.
    PdfFont *ResolveFontOfType(const QString &name, double size, bool bold, bool italic, int type);

    // first * second, the same values QTransform's product gives; two translations are added
    // here.
    static QTransform Compose(const QTransform &first, const QTransform &second);
    // The page's fill (or stroke) colour set to the RGB components, as libHaru's setters do.
    static void WriteRgb(HPDF_Page page, HPDF_REAL r, HPDF_REAL g, HPDF_REAL b, bool stroke);
    // The text (in the page font's code page) as one text object placed at the point, with the
    // bytes and the page state the library's BeginText, TextOut and EndText give; buffer is room
    // the caller keeps.
    static void WriteTextObject(
        HPDF_Page page, HPDF_REAL x, HPDF_REAL y, const QByteArray &text, QByteArray *buffer);

private:
    struct PendingLink
    {
        QString anchorName;
        HPDF_Page page;
        HPDF_Rect rect; // page space
    };

    struct SavedState
    {
        PdfTransform transform;
        std::size_t clips;
    };

    HPDF_Page CurrentPage() const;
    // The font for the text; for a printable ASCII text of one piece, its bytes are found in the
    // same pass and left in m_textBytes, and *kept tells whether they are the font's.
    PdfFont *ResolveTextFont(IBaseFont *font, const QString &text, bool *kept);
    // Brings the page to the kept state (transform and clip areas) before drawing on it: after a
    // RestoreState inside the outermost SaveState, or after SetTransform calls not yet written.
    void SyncState(HPDF_Page page);
    // Whether the page has saved states that this device keeps.
    bool KeepsStates(HPDF_Page page) const { return page == m_statePage && !m_saved.empty(); }
    // Moves the page's origin to its top edge once per page.
    void PreparePage(HPDF_Page page);
    // Layout point to the page's default user space, through the current transformation.
    QPointF ToPageSpace(HPDF_Page page, const QPointF &point) const;
    HPDF_Rect ToPageSpace(HPDF_Page page, const QRectF &rect) const;
    // A layout coordinate in the page's user space as last synced: mirrored, and moved by the
    // translation not written as a matrix.
    double UserX(double x) const { return x + m_offset.x(); }
    double UserY(double y) const { return -y + m_offset.y(); }
    PdfFont *LoadTrueType(
        const FontFileInfo &record, const QString &name, double size, bool bold, bool italic);
    PdfFont *LoadType1(const FontFileInfo &record,
                       const QString &name,
                       double size,
                       bool bold,
                       bool italic,
                       int encoding);
    PdfFont *
    MakeBuiltInFont(const QString &name, double size, bool bold, bool italic, int encoding);
    PdfFont *Keep(std::unique_ptr<PdfFont> font);
    // The family's own font file as the request's font, or null.
    PdfFont *LoadFamilyFile(
        const QString &name, double size, bool bold, bool italic, int encoding);
    // A TrueType font of the font files for the text (see ResolveFont); with mustCover, only one
    // that holds every character. Null when there is none.
    PdfFont *ResolveUnicodeFont(
        const QString &name, double size, bool bold, bool italic, const QString &text, bool mustCover);
    // The characters of the file's first face; null when Qt cannot read it. Read once.
    const QRawFont *Coverage(const QString &path);
    // Notes the text's characters that the font (null: the fallback code page) does not hold.
    void NoteMissingCharacters(const QString &text, const PdfFont *font);

    HPDF_Doc m_document;
    IFileProvider *m_fileProvider = nullptr;
    QMap<QString, HPDF_Destination> m_anchors;
    std::vector<PendingLink> m_pendingLinks;
    bool m_embedExternalFonts = true;
    bool m_useFontFiles = true;
    bool m_chineseFonts = false;
    bool m_japaneseFonts = false;
    bool m_koreanFonts = false;
    bool m_utfEncodings = false;
    std::vector<std::unique_ptr<PdfFont>> m_fonts; // also the font cache
    // The last font resolved and its request. Fonts are only ever appended, so the first
    // match of a request, which the search returns, stays its answer.
    struct ResolvedFont
    {
        QString name;
        double size = 0.0;
        bool bold = false;
        bool italic = false;
        int encoding = -1;
        PdfFont *font = nullptr;
    };
    ResolvedFont m_lastResolved;
    // The last font a printable ASCII text resolved to itself, for that text type.
    struct SelfResolved
    {
        PdfFont *font = nullptr;
        int type = -1;
        bool kept = false;
    };
    SelfResolved m_selfResolved;
    QByteArray m_textBytes; // a text encoded for libHaru; reused so its room stays
    QByteArray m_textObject; // a text object's operators, written at once
    std::map<QString, std::unique_ptr<PdfImage>> m_images;
    QHash<QString, QString> m_loadedFontFiles; // path -> libHaru font name
    QSet<HPDF_Font> m_identityMaps; // UTF-8 fonts whose ToUnicode map is written
    QSet<QString> m_missingFonts;
    QString m_missingCharacters;
    QSet<uint> m_missingSet;
    // TrueType fonts standing in for families that lack characters of a text; apart from
    // m_fonts, whose Unicode entries answer for their family in every code page.
    std::vector<std::unique_ptr<PdfFont>> m_substitutes;
    std::map<QString, std::unique_ptr<QRawFont>> m_coverage; // font file -> its characters
    QSet<uint> m_uncovered; // characters no font file holds
    PdfFont *m_lastUnicode = nullptr; // the last answer of ResolveUnicodeFont
    QHash<QString, QString> m_fontReplacements;
    QSet<HPDF_Page> m_preparedPages; // origin moved to the top edge; asked by every drawing call
    HPDF_Page m_lastPreparedPage = nullptr; // of m_preparedPages, the one asked last
    // The page AddPage added last, the document's current one: asked for by every drawing and
    // measuring call. Null until then, when the document is asked.
    HPDF_Page m_currentPage = nullptr;
    PdfFontManager m_fontManager;
    // Since the outermost saved state of m_statePage, in that state's space: the transforms
    // (PDF convention) and the clip areas.
    HPDF_Page m_statePage = nullptr;
    std::vector<SavedState> m_saved;
    PdfTransform m_transform;
    PdfTransform m_written; // the part of m_transform already on the page
    std::vector<QPolygonF> m_clips;
    std::size_t m_writtenClips = 0; // on the page: at most the first this many of m_clips
    QPointF m_offset; // the part of m_transform not on the page: a translation, set by SyncState
    bool m_stateStale = false; // the page holds a clip or setting the kept state has not
};

} // namespace Report
