#include "report/pdffontmanager.h"

#include "system/lavoroparallelo.h"

#include <QDir>
#include <QFileInfo>
#include <QRawFont>
#include <QSet>
#include <QStandardPaths>

namespace Report {

namespace {

// Font files one thread of the scan reads at least.
constexpr int kFilesPerThread = 2;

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
    // Each file is read whole: side by side, each face in the thread that
    // loaded it, the records kept in the order of the files.
    QVector<FontFileInfo> records(candidates.size());
    LavoroParallelo::PerIntervalli(
        candidates.size(), kFilesPerThread, [&](int, int begin, int end) {
            for (int i = begin; i < end; ++i) {
                QRawFont raw;
                raw.loadFromFile(candidates.at(i), 10, QFont::PreferDefaultHinting);
                if (!raw.isValid())
                    continue;
                FontFileInfo &record = records[i];
                record.found = 1;
                record.path = candidates.at(i);
                record.family = raw.familyName();
                record.style = int(raw.style());
                record.weight = raw.weight();
            }
        });
    for (const FontFileInfo &record : qAsConst(records)) {
        if (record.found)
            m_files.append(record);
    }
}

} // namespace Report
