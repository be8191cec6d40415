#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace Report {

// One font file found by the search, with its first face's family, style and weight as Qt's
// FreeType font engine reads them.
struct FontFileInfo
{
    int found = 0; // 1 for every listed file
    QString path;
    QString family;
    int style = 0;   // QFont::Style: 0 normal, 1 italic, 2 oblique
    int weight = 50; // QFont::Weight scale
};

// The font files a PDF device may load: Type 1 and TrueType files of its own fonts folder, then
// the TrueType files of the system font folders and their sub-folders. Scanned once, on the first
// lookup: the folders are listed anew, but a file an earlier scan of the process read is read
// again only when its size or times changed.
class PdfFontManager
{
public:
    PdfFontManager();
    virtual ~PdfFontManager();

    // Searched first, without sub-folders.
    void SetFontsFolder(const QString &folder) { m_fontsFolder = folder; }
    QString GetFontsFolder() const { return m_fontsFolder; }
    // The folders of QStandardPaths::FontsLocation unless set.
    void SetSystemFontFolders(const QStringList &folders) { m_systemFolders = folders; }
    QStringList GetSystemFontFolders() const { return m_systemFolders; }

    // The best file for the family (blanks and hyphens ignored, any case), scored by weight and
    // style; an empty record (found 0) when no family matches.
    FontFileInfo FindFont(const QString &family, bool bold, bool italic);
    // Scans when not yet done.
    const QVector<FontFileInfo> &GetFontFiles();

private:
    void Scan();

    QString m_fontsFolder;
    QStringList m_systemFolders;
    bool m_scanned = false;
    QVector<FontFileInfo> m_files;
};

} // namespace Report
