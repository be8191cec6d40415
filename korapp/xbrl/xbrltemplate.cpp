/*
 * Turns one or two entry schemas into lookup maps and filled tables. LoadTaxonomy resets the state
 * and calls LoadSchema, which follows includes and imports recursively; local files are read at
 * once, while http documents come back later through downloadFinished or downloadError. Whichever
 * of these finds pendingDownloads empty calls BuildTables, which first loads the schemas the arcs
 * point to and returns early if that started new downloads. Only after that are the concept and
 * label maps built, which the table fillers and the getters read.
 */
#include "korapp/xbrl/xbrltemplate.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "korapp/xbrl/xbrlxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

Q_LOGGING_CATEGORY(lcXbrlTemplate, "korvel.xbrl.template", QtInfoMsg)

namespace {

// Bounds of the search for a linked file that is missing.
constexpr int kProfonditaMassima = 8;
constexpr int kCartelleMassime = 10000;

bool IsHttp(const QString &testo)
{
    return testo.startsWith(QLatin1String("http://"));
}

} // namespace

XbrlTemplate::XbrlTemplate(ContXbrlProsp *application_)
    : application(application_)
    , limits(XbrlDownloadLimits::FromSettings())
{}

XbrlTemplate::~XbrlTemplate()
{
    qDeleteAll(schemas);
    qDeleteAll(downloaders);
}

void XbrlTemplate::AddMessage(const QString &testo)
{
    messages.append(XbrlXml::Messaggio(testo));
}

// entryDir and buildCount are not reset: LoadTaxonomy sets the first after this call, and the
// second counts over the whole life of the template.
void XbrlTemplate::Clear()
{
    messages.clear();
    labelMap.clear();
    conceptMap.clear();
    languages.clear();
    qDeleteAll(schemas);
    schemas.clear();
    pendingDownloads.clear();
    // The member list is emptied before the deletion, so that nothing run by it can find a
    // dangling pointer there.
    const QList<XbrlSchemaDownloader *> attesi = downloaders;
    downloaders.clear();
    qDeleteAll(attesi);
    downloadsStarted = 0;
}

void XbrlTemplate::LoadTaxonomy(const XbrlDocumentParam &parametri)
{
    WaitToolGuard guard(QStringLiteral("Loading schemas..."), 3);
    WaitTool *attesa = guard.GetWaitTool();
    if (application != nullptr)
        application->ClearTaxonomyTables();
    Clear();
    // Only a local first entry schema gives a folder to search: /tax/2020/entry.xsd gives
    // /tax/2020. For an http or empty path it stays empty, and FindMissingFile then returns its
    // input unchanged.
    entryDir = parametri.schema_path.isEmpty() || IsHttp(parametri.schema_path)
                   ? QString()
                   : QDir::cleanPath(QFileInfo(parametri.schema_path).absolutePath());
    if (!parametri.schema_path.isEmpty()) {
        LoadSchema(parametri.schema_path);
        if (attesa)
            attesa->Step();
    }
    if (!parametri.schema2_path.isEmpty()) {
        LoadSchema(parametri.schema2_path);
        if (attesa)
            attesa->Step();
    }
    // With downloads still open the tables are left to the slot that handles the last one;
    // otherwise, even with both paths empty, they are built here.
    if (pendingDownloads.isEmpty()) {
        BuildTables();
        if (attesa)
            attesa->Step();
    }
}

void XbrlTemplate::LoadSchema(const QString &location, const QByteArray &bytes)
{
    if (location.isEmpty())
        return;
    // A location counts as loaded when its text matches exactly. Since the schema is appended
    // below before its own references are read, this check also ends circular includes.
    for (const XbrlSchema *s : qAsConst(schemas)) {
        if (s->GetSchemaPath() == location)
            return;
    }
    QByteArray dati = bytes;
    if (dati.isEmpty()) {
        if (IsHttp(location)) {
            // The counter covers requests started, whether they succeed or not. A location over
            // the cap gets the same message as a failed download, and the load goes on without it.
            if (downloadsStarted >= limits.maxDownloads) {
                AddMessage(QStringLiteral("XbrlTemplate: downloadError from ") + location);
                return;
            }
            ++downloadsStarted;
            auto *downloader = new XbrlSchemaDownloader(this, limits);
            downloaders.append(downloader);
            pendingDownloads.insert(location, downloader);
            downloader->download(location);
            return;
        }
        QFile file(location);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            AddMessage(QStringLiteral("[") + location + QStringLiteral("] ") + file.errorString());
            return;
        }
        dati = file.readAll();
        file.close();
        if (dati.isEmpty())
            return;
    }
    auto *schema = new XbrlSchema(location, dati);
    schemas.append(schema);
    // References are resolved against the folder of this document, not of the entry schema, as a
    // nested include is relative to the file that names it.
    const QString nuovaBaseDir = GetBaseDir(location);
    QXmlStreamReader reader(dati);
    ReadTaxonomySchemaRef(reader, nuovaBaseDir);
    qCDebug(lcXbrlTemplate) << "schema loaded, GetSchemaPath(): " << schema->GetSchemaPath()
                            << " _url: " << location << " nuovaBaseDir: " << nuovaBaseDir;
}

QString XbrlTemplate::GetBaseDir(const QString &path)
{
    return XbrlSchema::BaseDir(path);
}

QString XbrlTemplate::ResolveLocation(const QString &location, const QString &baseDir)
{
    if (IsHttp(location))
        return location;
    if (IsHttp(baseDir)) {
        if (baseDir.endsWith(QLatin1Char('/')))
            return baseDir + location;
        return baseDir + QLatin1Char('/') + location;
    }
    if (QDir::isAbsolutePath(location) || baseDir.isEmpty())
        return location;
    if (baseDir.endsWith(QLatin1Char('/')))
        return baseDir + location;
    return baseDir + QLatin1Char('/') + location;
}

void XbrlTemplate::ReadTaxonomySchemaRef(QXmlStreamReader &reader, const QString &baseDir)
{
    if (reader.atEnd())
        return;
    while (!reader.atEnd()) {
        if (XbrlXml::Avanza(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.namespaceUri() != XbrlSchema::XsdNamespace())
            continue;
        if (reader.name() != QLatin1String("include") && reader.name() != QLatin1String("import"))
            continue;
        const QString location = XbrlXml::PrimoAttributo(reader, QStringLiteral("schemaLocation"));
        if (!location.isEmpty())
            LoadSchema(ResolveLocation(location, baseDir));
    }
    if (reader.hasError())
        AddMessage(QStringLiteral("[XbrlTemplate::ReadTaxonomySchemaRef] ") + reader.errorString());
}

void XbrlTemplate::RemoveDownloader(XbrlSchemaDownloader *schemaDownloader)
{
    pendingDownloads.remove(schemaDownloader->getUrl());
    downloaders.removeOne(schemaDownloader);
    // This runs inside a signal of the downloader, so the object may only be deleted once control
    // is back in the event loop.
    schemaDownloader->deleteLater();
}

void XbrlTemplate::downloadFinished(XbrlSchemaDownloader *schemaDownloader)
{
    if (schemaDownloader == nullptr)
        return;
    const QByteArray dati = schemaDownloader->getData();
    const QString url = schemaDownloader->getUrl();
    // An empty body loads nothing and is not asked for again.
    if (!dati.isEmpty())
        LoadSchema(url, dati);
    RemoveDownloader(schemaDownloader);
    // The check has to follow LoadSchema, which may have entered new downloads for the references
    // of this document.
    if (pendingDownloads.isEmpty())
        BuildTables();
}

void XbrlTemplate::downloadError(XbrlSchemaDownloader *schemaDownloader)
{
    if (schemaDownloader == nullptr)
        return;
    AddMessage(QStringLiteral("XbrlTemplate: downloadError from ") + schemaDownloader->getUrl());
    RemoveDownloader(schemaDownloader);
    // A failure gives up its place in the list like a success, otherwise the tables would wait for
    // it without end.
    if (pendingDownloads.isEmpty())
        BuildTables();
}

// Breadth-first search by file name for a link whose path climbs with /.. and leads nowhere.
// /tax/2020/../core/a.xsd starts at /tax/2020, the part before the climb, and looks for a.xsd in
// the folders below; the nearest level wins, with siblings taken in name order. Without a match
// the location comes back unchanged.
QString XbrlTemplate::FindMissingFile(const QString &location) const
{
    const int salita = location.indexOf(QLatin1String("/.."));
    if (salita <= 0)
        return location;
    const QString radice = QDir::cleanPath(location.left(salita + 1));
    // Only below the entry schema's folder.
    if (entryDir.isEmpty()
        || (radice != entryDir && !radice.startsWith(entryDir + QLatin1Char('/'))))
        return location;
    const QString nome = location.mid(location.lastIndexOf(QLatin1Char('/')) + 1);
    if (nome.isEmpty())
        return location;
    QList<QPair<QString, int>> daVisitare{qMakePair(radice, 0)};
    int visitate = 0;
    bool prima = true;
    while (!daVisitare.isEmpty() && visitate < kCartelleMassime) {
        const QPair<QString, int> voce = daVisitare.takeFirst();
        QDir cartella(voce.first);
        // The starting folder itself is not searched, only what lies below it.
        if (!prima) {
            ++visitate;
            if (cartella.exists(nome) && QFileInfo(cartella.filePath(nome)).isFile())
                return cartella.absoluteFilePath(nome);
        }
        prima = false;
        // A folder at the depth limit is still searched, but its children are not queued.
        if (voce.second >= kProfonditaMassima)
            continue;
        // Leaving out symbolic links keeps the walk from running in circles.
        const QStringList figli =
            cartella.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
        for (const QString &f : figli)
            daVisitare.append(qMakePair(cartella.filePath(f), voce.second + 1));
    }
    return location;
}

void XbrlTemplate::LoadLinkedSchemas()
{
    QSet<QString> posizioni;
    QStringList ordine;
    auto aggiungi = [&](const QString &p) {
        if (!posizioni.contains(p)) {
            posizioni.insert(p);
            ordine.append(p);
        }
    };
    // A snapshot: LoadSchema below appends to schemas, and what it adds is not searched for links
    // in the same pass.
    const QList<XbrlSchema *> presenti = schemas;
    for (const XbrlSchema *s : presenti) {
        const QString base = GetBaseDir(s->GetSchemaPath());
        const QList<CalculationArc> calc = s->GetCalculationArcs(QString());
        for (const CalculationArc &a : calc) {
            aggiungi(ResolveLocation(a.fromLocator.file, base));
            for (const Locator &l : a.toLocators)
                aggiungi(ResolveLocation(l.file, base));
        }
        const QList<DefinitionArc> def = s->GetDefinitionArcs(QString());
        for (const DefinitionArc &a : def) {
            aggiungi(ResolveLocation(a.fromLocator.file, base));
            for (const Locator &l : a.toLocators)
                aggiungi(ResolveLocation(l.file, base));
        }
        const QList<PresentationArc> pres = s->GetPresentationArcs(QString());
        for (const PresentationArc &a : pres) {
            aggiungi(ResolveLocation(a.fromLocator.file, base));
            for (const Locator &l : a.toLocators)
                aggiungi(ResolveLocation(l.file, base));
        }
    }
    for (QString posizione : qAsConst(ordine)) {
        if (!IsHttp(posizione) && !QFileInfo(posizione).isFile())
            posizione = FindMissingFile(posizione);
        LoadSchema(posizione);
    }
}

void XbrlTemplate::BuildConceptMap()
{
    conceptMap.clear();
    for (const XbrlSchema *s : qAsConst(schemas)) {
        const QList<XbrlConcept> concetti = s->GetElements();
        for (const XbrlConcept &c : concetti)
            conceptMap.insert(c.id, c);
    }
}

void XbrlTemplate::BuildLabelMap()
{
    labelMap.clear();
    // Labels are joined to concepts over the label name. A resource lab_Cash in en with the text
    // Cash and an arc from x_Cash to lab_Cash give the entry (x_Cash, en) = Cash. Resources and
    // arcs of all schemas are pooled first, so the two may come from different schemas; for equal
    // keys the last one wins.
    QMap<QPair<QString, QString>, LabelResource> risorse;
    QHash<QString, LabelArc> archi;
    for (const XbrlSchema *s : qAsConst(schemas)) {
        const QList<LabelResource> labels = s->GetLabels();
        for (const LabelResource &r : labels)
            risorse.insert(qMakePair(r.label, r.lang), r);
        const QList<LabelArc> arcs = s->GetLabelArcs();
        for (const LabelArc &a : arcs)
            archi.insert(a.to, a);
    }
    for (auto it = risorse.constBegin(); it != risorse.constEnd(); ++it) {
        const LabelResource &r = it.value();
        const auto arco = archi.constFind(r.label);
        if (arco != archi.constEnd()) {
            const QString id = arco.value().fromLocator.fragment;
            if (!id.isEmpty() && !r.text.isEmpty())
                labelMap.insert(qMakePair(id, r.lang), r.text);
        }
        languages.insert(r.lang);
    }
}

void XbrlTemplate::BuildTables()
{
    LoadLinkedSchemas();
    // The slot that handles the last of these downloads calls this method again from the top.
    // Locations already loaded are skipped then, and the download cap bounds the number of rounds.
    if (!pendingDownloads.isEmpty())
        return;
    BuildConceptMap();
    BuildLabelMap();
    FillConceptsTable();
    FillPresentationTable();
    FillCalculationTable();
    FillDimensionTable();
    FillInfoTable();
    ++buildCount;

    // Collected after the fillers, because SetInternalSort adds messages of its own.
    const QList<InfoMessaggio> tutti = GetMessages();
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (msgMgr == nullptr || tutti.isEmpty())
        return;
    msgMgr->SetMsgDisplay(true);
    KorCartella *cartella = application != nullptr ? application->GetCartella() : nullptr;
    for (const InfoMessaggio &m : tutti) {
        MsgItem item;
        item.cartella = cartella;
        item.riga = m.riga;
        item.colonna = m.colonna;
        item.testo = m.messaggio;
        item.testoExtra = m.testo2;
        item.tipo = m.tipo;
        msgMgr->AggiungiMsg(item);
    }
}

bool XbrlTemplate::FindConcept(const QString &id, XbrlConcept &concept) const
{
    const auto it = conceptMap.constFind(id);
    if (it == conceptMap.constEnd()) {
        // The tree builder ignores the return value and relies on this reset to get empty names
        // for an unknown id.
        concept = XbrlConcept();
        return false;
    }
    concept = it.value();
    return true;
}

QString XbrlTemplate::GetLabel(const QString &conceptId, const QString &language) const
{
    if (conceptId.isEmpty() || language.isEmpty())
        return QString();
    const auto it = labelMap.constFind(qMakePair(conceptId, language));
    if (it != labelMap.constEnd())
        return it.value();
    // Without a label in this language the prefixed name stands in; an unknown id gives a default
    // concept and thus an empty text.
    return conceptMap.value(conceptId).prefixedName;
}

QMap<QString, QString> XbrlTemplate::GetConceptLabels(const QString &conceptId) const
{
    QMap<QString, QString> labels;
    if (conceptId.isEmpty())
        return labels;
    // The map is sorted by id, then language, so the entries of one concept lie together and start
    // at the id with an empty language.
    for (auto it = labelMap.lowerBound(qMakePair(conceptId, QString()));
         it != labelMap.constEnd() && it.key().first == conceptId;
         ++it)
        labels.insert(it.key().second, it.value());
    return labels;
}

QList<InfoMessaggio> XbrlTemplate::GetMessages() const
{
    QList<InfoMessaggio> tutti = messages;
    for (const XbrlSchema *s : schemas)
        tutti.append(s->GetMessages());
    return tutti;
}

QStringList XbrlTemplate::GetLanguages() const
{
    // A set has no fixed order, while the position here decides the label column in
    // FillConceptsTable and the LANGCOL row in FillInfoTable.
    QStringList lingue = languages.values();
    std::sort(lingue.begin(), lingue.end());
    return lingue;
}
