#include "report/pdffontmanager.h"

#include "system/lavoroparallelo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

namespace Report {

namespace {

// Font files one thread of the scan reads at least.
constexpr int kFilesPerThread = 16;

// What the scans of this process read of one listed file, read again only when the file's
// size or times change: a font installed or replaced meanwhile is read by the next scan.
struct KeptFile
{
    qint64 size = -1;
    qint64 modified = 0;
    qint64 changed = 0;
    FontFileInfo record;
};

struct KeptFiles
{
    std::mutex lock;
    QHash<QString, KeptFile> files;
};

KeptFiles &Kept()
{
    static KeptFiles kept;
    return kept;
}

KeptFile Stamp(const QString &path)
{
    const QFileInfo info(path);
    KeptFile stamp;
    stamp.size = info.size();
    stamp.modified = info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    stamp.changed = info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch();
    return stamp;
}

bool SameStamp(const KeptFile &a, const KeptFile &b)
{
    return a.size == b.size && a.modified == b.modified && a.changed == b.changed;
}

// The first face of the file with its family, style and weight as Qt's FreeType engine names
// them (the family as the face's own, italic and bold from its style flags); found 0 when
// the file holds no face.
FontFileInfo ReadFace(FT_Library library, const QString &path)
{
    FontFileInfo record;
    FT_Face face = nullptr;
    QByteArray bytes;
    FT_Error error = 0;
    if (path.startsWith(QLatin1Char(':'))) {
        // A resource only Qt's files can open.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return record;
        bytes = file.readAll();
        if (bytes.isEmpty())
            return record;
        error = FT_New_Memory_Face(library,
                                   reinterpret_cast<const FT_Byte *>(bytes.constData()),
                                   FT_Long(bytes.size()),
                                   0,
                                   &face);
    } else {
        error = FT_New_Face(library, QFile::encodeName(path).constData(), 0, &face);
    }
    if (error != 0 || !face)
        return record;
    record.found = 1;
    record.path = path;
    record.family = QString::fromLatin1(face->family_name);
    record.style = (face->style_flags & FT_STYLE_FLAG_ITALIC) ? int(QFont::StyleItalic)
                                                              : int(QFont::StyleNormal);
    record.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? int(QFont::Bold)
                                                             : int(QFont::Normal);
    FT_Done_Face(face);
    return record;
}

const QStringList &Type1Filters()
{
    static const QStringList filters{QStringLiteral("*.pfa"), QStringLiteral("*.pfb")};
    return filters;
}

const QStringList &TrueTypeFilters()
{
    static const QStringList filters{QStringLiteral("*.ttf"), QStringLiteral("*.ttc")};
    return filters;
}

// Name filters match in any case, so "X.TTF" is listed too.
void ListFiles(const QString &folder, const QStringList &filters, QStringList *out)
{
    const QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(filters, QDir::Files, QDir::Name))
        out->append(info.filePath());
}

// Files first, then each sub-folder in name order; linked folders are not followed, so a link
// back up cannot loop.
void ListFilesRecursive(const QString &folder, const QStringList &filters, QStringList *out)
{
    ListFiles(folder, filters, out);
    const QDir dir(folder);
    const QFileInfoList subFolders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &sub : subFolders)
        ListFilesRecursive(sub.filePath(), filters, out);
}

QString SimplifiedFamily(const QString &family)
{
    QString simplified = family;
    simplified.remove(QLatin1Char(' '));
    simplified.remove(QLatin1Char('-'));
    return simplified.toLower();
}

int Score(const FontFileInfo &record, const QString &family, bool bold, bool italic)
{
    if (SimplifiedFamily(record.family) != family)
        return 0;
    int score = 0;
    if (bold)
        score += record.weight == 75 ? 4 : (record.weight < 63 ? 2 : 3);
    else
        score += record.weight == 50 ? 4 : (record.weight < 50 ? 3 : 2);
    if ((italic && record.style == 1) || (!italic && record.style == 0))
        score += 2;
    return score;
}

} // namespace

PdfFontManager::PdfFontManager()
    : m_systemFolders(QStandardPaths::standardLocations(QStandardPaths::FontsLocation))
{}

PdfFontManager::~PdfFontManager() = default;

FontFileInfo PdfFontManager::FindFont(const QString &family, bool bold, bool italic)
{
    const QString wanted = SimplifiedFamily(family);
    const FontFileInfo *best = nullptr;
    int bestScore = 0;
    for (const FontFileInfo &record : GetFontFiles()) {
        const int score = Score(record, wanted, bold, italic);
        if (score > bestScore) {
            best = &record;
            bestScore = score;
        }
    }
    return best ? *best : FontFileInfo();
}

const QVector<FontFileInfo> &PdfFontManager::GetFontFiles()
{
    if (!m_scanned)
        Scan();
    return m_files;
}

void PdfFontManager::Scan()
{
    m_scanned = true;
    QStringList candidates;
    const bool hasFolder = !m_fontsFolder.isEmpty() && QDir(m_fontsFolder).exists();
    if (hasFolder) {
        ListFiles(m_fontsFolder, Type1Filters(), &candidates);
        ListFiles(m_fontsFolder, TrueTypeFilters(), &candidates);
    }
    QStringList systemFiles;
    for (const QString &folder : qAsConst(m_systemFolders)) {
        if (!folder.isEmpty() && QDir(folder).exists())
            ListFilesRecursive(folder, TrueTypeFilters(), &systemFiles);
    }
    // Font folders of one system often overlap (a home folder linked into another).
    QSet<QString> seen;
    for (const QString &path : qAsConst(candidates))
        seen.insert(QFileInfo(path).canonicalFilePath());
    for (const QString &path : qAsConst(systemFiles)) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (seen.contains(canonical))
            continue;
        seen.insert(canonical);
        candidates.append(path);
    }
    // Files read by an earlier scan and unchanged since are taken as read; the others are
    // read side by side, each thread with its own library, the records kept in the order of
    // the files.
    QVector<KeptFile> stamps(candidates.size());
    for (int i = 0; i < candidates.size(); ++i)
        stamps[i] = Stamp(candidates.at(i));
    QVector<FontFileInfo> records(candidates.size());
    QVector<int> unread;
    {
        KeptFiles &kept = Kept();
        const std::lock_guard<std::mutex> guard(kept.lock);
        for (int i = 0; i < candidates.size(); ++i) {
            const auto known = kept.files.constFind(candidates.at(i));
            if (known != kept.files.constEnd() && SameStamp(*known, stamps.at(i)))
                records[i] = known->record;
            else
                unread.append(i);
        }
    }
    LavoroParallelo::PerIntervalli(unread.size(), kFilesPerThread, [&](int, int begin, int end) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return;
        for (int i = begin; i < end; ++i) {
            const int file = unread.at(i);
            records[file] = ReadFace(library, candidates.at(file));
        }
        FT_Done_FreeType(library);
    });
    {
        KeptFiles &kept = Kept();
        const std::lock_guard<std::mutex> guard(kept.lock);
        for (const int file : qAsConst(unread)) {
            // A file that gave no face (or a library that failed to start) is tried again.
            if (!records.at(file).found)
                continue;
            KeptFile &entry = kept.files[candidates.at(file)];
            entry = stamps.at(file);
            entry.record = records.at(file);
        }
    }
    for (const FontFileInfo &record : qAsConst(records)) {
        if (record.found)
            m_files.append(record);
    }
}

} // namespace Report
