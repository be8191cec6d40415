#pragma once

#include "base/table/infomessaggio.h"
#include "korapp/xbrl/xbrlschema.h"
#include "korapp/xbrl/xbrlschemadownloader.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class ContXbrlProsp;
class QXmlStreamReader;
class RigaList;
class XbrlDocumentParam;

// Loads a taxonomy (the entry schemas, their includes and imports, local or
// over http, and the schemas the linkbases point to) and fills the taxonomy
// tables of its application once no download is pending.
class XbrlTemplate : public QObject
{
    Q_OBJECT

public:
    explicit XbrlTemplate(ContXbrlProsp *application);
    ~XbrlTemplate() override;

    void LoadTaxonomy(const XbrlDocumentParam &parametri);
    void Clear();
    void LoadSchema(const QString &location, const QByteArray &bytes = QByteArray());
    void ReadTaxonomySchemaRef(QXmlStreamReader &reader, const QString &baseDir);
    void BuildTables();

    static QString GetBaseDir(const QString &path);
    static QString ResolveLocation(const QString &location, const QString &baseDir);

    bool FindConcept(const QString &id, XbrlConcept &concept) const;
    QString GetLabel(const QString &conceptId, const QString &language) const;
    QMap<QString, QString> GetConceptLabels(const QString &conceptId) const;
    QList<InfoMessaggio> GetMessages() const;
    // The label languages in the order of the label columns: ascending text.
    QStringList GetLanguages() const;
    QList<XbrlSchema *> GetSchemas() const { return schemas; }
    bool IsDownloadPending() const { return !pendingDownloads.isEmpty(); }
    // How many times the tables were built since the template was made.
    int GetBuildCount() const { return buildCount; }

    XbrlDownloadLimits GetDownloadLimits() const { return limits; }
    void SetDownloadLimits(const XbrlDownloadLimits &nuovi) { limits = nuovi; }

    // The tables builder.
    void FillConceptsTable();
    void FillPresentationTable();
    void FillCalculationTable();
    void FillDimensionTable();
    void FillInfoTable();
    void SortPresentationTable();
    void SetGroupPaths(RigaList &rows, int groupCol, int grCol, int pathCol, int levelCol);
    void SetInternalSort(RigaList &rows, int groupCol, int pathCol, int orderCol, int sortCol);
    static void SetGroupHasChildren(RigaList &rows, int groupCol, int grCol, int markCol);
    static QString FormatOrder(const QString &order);

public slots:
    void downloadFinished(XbrlSchemaDownloader *schemaDownloader);
    void downloadError(XbrlSchemaDownloader *schemaDownloader);

private:
    void LoadLinkedSchemas();
    QString FindMissingFile(const QString &location) const;
    void BuildConceptMap();
    void BuildLabelMap();
    void RemoveDownloader(XbrlSchemaDownloader *schemaDownloader);
    void AddMessage(const QString &testo);

    ContXbrlProsp *application = nullptr;
    QList<InfoMessaggio> messages;
    QMap<QString, XbrlSchemaDownloader *> pendingDownloads;
    // Every downloader not yet finished, also one whose entry a later request
    // of the same location replaced; owned.
    QList<XbrlSchemaDownloader *> downloaders;
    QList<XbrlSchema *> schemas;
    QMap<QPair<QString, QString>, QString> labelMap;
    QMap<QString, XbrlConcept> conceptMap;
    QSet<QString> languages;

    XbrlDownloadLimits limits;
    int downloadsStarted = 0;
    QString entryDir; // the folder below which missing linked files are searched
    int buildCount = 0;
};
