/*
 * Reads, merges, filters and saves lists of script apps, each known by its path and carrying an
 * enabled flag. A derived Load empties the list and refills it from JSON catalogues (LoadFiles,
 * ReadJson), from folders (ScanFolder) or from both. AddApp keeps one app per path, so the order
 * of the sources decides which description stays. The flags sit in a separate map keyed by path.
 * Saving runs the other way through the virtual WriteJson, which lets a derived class add its own
 * section. Folder overrides and fixed group flags are program-wide and reach a library at its next
 * Load.
 */
#include "korapp/filtri/addonslibrary.h"

#include "base/document/korcartella.h"
#include "base/file/rccfile.h"
#include "base/portal/addonsupdater.h"
#include "base/portal/korvelportal.h"
#include "base/services/pr2app.h"
#include "korapp/datev/datevapps.h"
#include "korapp/filtri/scriptfilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QSaveFile>

namespace {

// Folder overrides by kind, shared by every library in the process. The local static is built at
// first use, so no initialisation order between globals matters.
QMap<int, QString> &Cartelle()
{
    static QMap<int, QString> cartelle;
    return cartelle;
}

QMap<QString, bool> &GruppiFissi()
{
    static QMap<QString, bool> gruppi;
    return gruppi;
}

struct GruppoPredefinito
{
    const char *chiave;
    const char *descrizione;
};

// The macro just marks the texts for translation; Load translates them, under the same context
// name, so that the language set at that moment applies.
constexpr GruppoPredefinito kGruppi[] = {
    {":/korvel/korapp/reportivaitalia", QT_TRANSLATE_NOOP("SystemAddonsLibrary", "Italy")},
    {":/korvel/korapp/datev", QT_TRANSLATE_NOOP("SystemAddonsLibrary", "Datev")},
    {":/labels", QT_TRANSLATE_NOOP("SystemAddonsLibrary", "Labels printing")},
    {":/vatswitzerland", QT_TRANSLATE_NOOP("SystemAddonsLibrary", "VAT Switzerland")},
};

const QString kMontaggio = QStringLiteral(":/temprcc");

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed write leaves
// the previous catalogue whole. A failed open and a failed commit both end in the same error text.
bool ScriviJson(const QString &path, const QJsonObject &json, QString &errore)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
        if (file.commit())
            return true;
    }
    errore = path + QStringLiteral(": ") + file.errorString();
    return false;
}

// The folder of the catalogue made; false with the reason when it cannot be.
bool CreaCartella(const QString &cartella, QString &errore)
{
    // mkpath also answers true when the folder is already there.
    if (QDir().mkpath(cartella))
        return true;
    errore = cartella + QStringLiteral(": the folder cannot be created");
    return false;
}

// Splits a semicolon list: "x; ;y " gives "x" and "y". SkipEmptyParts drops parts of no length,
// and the test after trimming drops those made of spaces.
QStringList Parti(const QString &testo)
{
    QStringList parti;
    for (const QString &parte : testo.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pulita = parte.trimmed();
        if (!pulita.isEmpty())
            parti.append(pulita);
    }
    return parti;
}

} // namespace

AddonsLibrary::~AddonsLibrary()
{
    qDeleteAll(m_apps);
}

QString AddonsLibrary::Cartella(int tipo)
{
    const QString scelta = Cartelle().value(tipo);
    // SetCartella removes the entry for an empty folder, so an empty value here means that no
    // override is set.
    QString cartella = scelta.isEmpty() ? Pr2App::GetPath(tipo) : scelta;
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    return cartella;
}

void AddonsLibrary::SetCartella(int tipo, const QString &folder)
{
    if (folder.isEmpty())
        Cartelle().remove(tipo);
    else
        Cartelle().insert(tipo, folder);
}

QStringList AddonsLibrary::ElencaFile(const QString &folder, const QString &pattern)
{
    QStringList file;
    QDir dir(folder);
    // QDir takes an empty path as the current directory; without this test an unset folder would
    // list whatever the program was started in.
    if (folder.isEmpty() || !dir.exists())
        return file;
    // The absolute path becomes the app's key in ScanFolder and is compared there as exact text.
    for (const QFileInfo &info : dir.entryInfoList({pattern}, QDir::Files, QDir::NoSort))
        file.append(info.absoluteFilePath());
    for (const QFileInfo &info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort))
        file += ElencaFile(info.absoluteFilePath(), pattern);
    return file;
}

// The flag is stored even when no app with this path is listed, so it may be set before or after
// AddApp.
void AddonsLibrary::SetEnabled(const QString &path, bool enabled)
{
    if (!path.isEmpty())
        m_enabled.insert(path, enabled);
}

bool AddonsLibrary::IsFilterEnabled(const IFilter *filtro) const
{
    // The qualified call must stay: SystemAddonsLibrary::IsEnabled calls this method, and a
    // virtual call here would lead back to it without end.
    return filtro && AddonsLibrary::IsEnabled(filtro->GetFileName());
}

// A path with no stored flag counts as disabled.
bool AddonsLibrary::IsEnabled(const QString &path) const
{
    return !path.isEmpty() && m_enabled.value(path, false);
}

// A linear search on the exact, case-sensitive path. The pointer still belongs to the library and
// ends with RemoveApp, ReloadApp or Clear.
IFilter *AddonsLibrary::TrovaFiltro(const QString &path) const
{
    for (IFilter *filtro : m_apps)
        if (filtro->GetFileName() == path)
            return filtro;
    return nullptr;
}

IFilter *AddonsLibrary::AddApp(const QString &path, const QString &description, const QString &uri)
{
    // For a path already listed the description and uri passed in are ignored; ReloadApp is the
    // way to replace them.
    if (IFilter *esistente = TrovaFiltro(path))
        return esistente;
    auto *filtro = new ScriptFilter(path);
    filtro->SetDescrizioneCatalogo(description);
    if (!uri.isEmpty())
        filtro->SetExtraText(uri);
    m_apps.append(filtro);
    return filtro;
}

// Deletes the app and forgets its flag, so pointers to it taken earlier from the List functions no
// longer hold.
bool AddonsLibrary::RemoveApp(const QString &path)
{
    IFilter *filtro = TrovaFiltro(path);
    if (!filtro)
        return false;
    m_apps.removeOne(filtro);
    m_enabled.remove(path);
    delete filtro;
    return true;
}

IFilter *
AddonsLibrary::ReloadApp(const QString &path, const QString &description, const QString &uri)
{
    // Read before RemoveApp, which erases the flag. Callers must go on with the returned pointer,
    // since the former app is deleted.
    const bool abilitata = IsEnabled(path);
    RemoveApp(path);
    IFilter *filtro = AddApp(path, description, uri);
    if (filtro)
        SetEnabled(path, abilitata);
    return filtro;
}

// Leaves m_enabled as it is; the reading that follows in Load sets the flag again for each app it
// adds.
void AddonsLibrary::Clear()
{
    qDeleteAll(m_apps);
    m_apps.clear();
}

// Files are read in the order given. One that cannot be opened is skipped, and one that is not
// valid JSON yields an empty object and so adds nothing. ReadJson is virtual, so the derived
// class's sections are read too.
void AddonsLibrary::LoadFiles(const QStringList &files)
{
    for (const QString &path : files) {
        if (path.isEmpty())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ReadJson(QJsonDocument::fromJson(file.readAll()).object());
    }
}

void AddonsLibrary::ScanFolder(const QString &folder)
{
    for (const QString &path : ElencaFile(folder, QStringLiteral("*.js"))) {
        // Skipping a listed path keeps the flag a catalogue gave it, which the SetEnabled below
        // would turn off. Catalogues whose flags must survive are therefore loaded before the
        // scan.
        if (TrovaFiltro(path))
            continue;
        AddApp(path, QString(), QStringLiteral("file:///") + path);
        SetEnabled(path, false);
    }
}

// The first entry for a path gives the description and uri, while each later entry still sets the
// flag. An entry that is no object, or has no "filterpath", is passed over.
void AddonsLibrary::ReadJson(const QJsonObject &json)
{
    const QJsonArray apps = json.value(QStringLiteral("apps")).toArray();
    for (const QJsonValue &voce : apps) {
        const QJsonObject app = voce.toObject();
        const QString path = app.value(QStringLiteral("filterpath")).toString();
        if (path.isEmpty())
            continue;
        if (!TrovaFiltro(path))
            AddApp(path,
                   app.value(QStringLiteral("description")).toString(),
                   app.value(QStringLiteral("uri")).toString());
        // The file stores the flag inverted, so an entry without "disabled" is enabled.
        SetEnabled(path, !app.value(QStringLiteral("disabled")).toBool(false));
    }
}

bool AddonsLibrary::SaveFile(const QString &path) const
{
    // Cleared first, so that a reason left by an earlier failure is not reported after a save that
    // works.
    m_erroreSalvataggio.clear();
    QJsonObject json;
    WriteJson(json);
    return ScriviJson(path, json, m_erroreSalvataggio);
}

// The "pubdate" and "task" members are written for readers of the file; ReadJson takes back just
// the path, description, uri and flag.
void AddonsLibrary::WriteJson(QJsonObject &json) const
{
    json.insert(QStringLiteral("version"), QStringLiteral("1.0"));
    QJsonArray apps;
    for (const IFilter *filtro : m_apps) {
        QJsonObject app;
        app.insert(QStringLiteral("description"), filtro->GetDescrizione());
        app.insert(QStringLiteral("filterpath"), filtro->GetFileName());
        app.insert(QStringLiteral("pubdate"), filtro->GetAttributo(QStringLiteral("pubdate")));
        app.insert(QStringLiteral("task"), IFilter::GetTaskName(filtro->GetTask()));
        app.insert(QStringLiteral("disabled"), !IsEnabled(filtro->GetFileName()));
        if (auto *script = dynamic_cast<const ScriptFilter *>(filtro))
            app.insert(QStringLiteral("uri"), script->GetExtraText());
        apps.append(app);
    }
    json.insert(QStringLiteral("apps"), apps);
}

// Keeps the apps that need no document, plus those whose list of types fits the given one. The
// former pass even when cartella is null.
QList<IFilter *> AddonsLibrary::ListByDocType(const KorCartella *cartella) const
{
    QList<IFilter *> scelte;
    for (IFilter *filtro : m_apps) {
        QList<TipoFileApp> tipi;
        const int esito = filtro->VerificaDocType(tipi);
        if (esito == IFilter::DOCTYPE_NO_DOCUMENT) {
            scelte.append(filtro);
            continue;
        }
        if (esito != IFilter::DOCTYPE_LIST || !cartella)
            continue;
        const int gruppo = cartella->GetParametri().tipoFileGruppo;
        const int numero = cartella->GetParametri().tipoFileNumero;
        // A listing app that names no types accepts whatever document is given.
        bool tiene = tipi.isEmpty();
        for (const TipoFileApp &tipo : qAsConst(tipi)) {
            // Zero or less stands for "any" on one side of the pair. For a document of group 100
            // and number 110, the pairs (100, 110), (0, 110) and (100, 0) fit, and (100, 120) does
            // not. The pair (0, 0) is no general wildcard: it fits just a document whose group or
            // number is 0.
            if ((tipo.gruppo == gruppo && tipo.numero == numero)
                || (tipo.gruppo <= 0 && tipo.numero == numero)
                || (tipo.numero <= 0 && tipo.gruppo == gruppo)) {
                tiene = true;
                break;
            }
        }
        if (tiene)
            scelte.append(filtro);
    }
    return scelte;
}

// Narrows ListByDocType to the apps whose "docproperties" are each present in the document. With
// document properties "a;b", an app asking for "a" stays and one asking for "a;c" goes. An app
// asking for none stays, and without a document no other app does.
QList<IFilter *> AddonsLibrary::ListForDocument(const KorCartella *cartella) const
{
    const QStringList proprieta =
        cartella ? Parti(cartella->GetParametri().ProprietaAddons) : QStringList();
    QList<IFilter *> scelte;
    for (IFilter *filtro : ListByDocType(cartella)) {
        bool tiene = true;
        for (const QString &parte : Parti(filtro->GetAttributo(QStringLiteral("docproperties"))))
            if (!proprieta.contains(parte)) {
                tiene = false;
                break;
            }
        if (tiene)
            scelte.append(filtro);
    }
    return scelte;
}

QList<IFilter *> AddonsLibrary::ListByTask(int mask) const
{
    if (mask & 2)
        return m_apps;
    QList<IFilter *> scelte;
    for (IFilter *filtro : m_apps) {
        const int task = filtro->GetTask();
        // With mask 5, task 4 passes (4 & 5 is 4) and task 12 does not (12 & 5 is 4, not 12). An
        // app with task 0 is listed for mask 0, and otherwise just through the value 2 above.
        if ((task != 0 && (task & mask) == task) || (task == 0 && mask == 0))
            scelte.append(filtro);
    }
    return scelte;
}

QList<IFilter *> AddonsLibrary::ListEnabledByTask(int mask) const
{
    QList<IFilter *> scelte;
    for (IFilter *filtro : ListByTask(mask))
        if (IsFilterEnabled(filtro))
            scelte.append(filtro);
    return scelte;
}

// Mounts the package as a Qt resource, builds a ScriptFilter for each script in it and unmounts
// it. The filters belong to the caller, who must delete them.
bool AddonsLibrary::ListPackageScripts(const QString &path,
                                       QString &base,
                                       QList<QPair<QString, ScriptFilter *>> &scripts)
{
    // Empties the list without deleting the filters in it, so those of an earlier call must be
    // released beforehand.
    scripts.clear();
    base.clear();
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path)) {
        base = path;
    } else {
        // A path that is not on disk is taken as a script inside a package: "p/x.rcc/a.js" gives
        // the base "p/x.rcc". One folder level is cut, no more.
        const int i = path.lastIndexOf(QLatin1Char('/'));
        if (i > 0)
            base = path.left(i);
    }
    if (!base.endsWith(QLatin1String(".xkpa")) && !base.endsWith(QLatin1String(".rcc")))
        return false;
    if (!IsRccFile(base))
        return false;
    if (!QResource::registerResource(base, kMontaggio))
        return false;
    QDirIterator it(kMontaggio,
                    {QStringLiteral("*.js")},
                    QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString risorsa = it.next();
        // Built and checked while the package is mounted, since the path lies below the mount
        // point.
        auto *filtro = new ScriptFilter(risorsa);
        if (!filtro->IsValid()) {
            delete filtro;
            continue;
        }
        // Replaces the mount point by the package path: with base "p/x.rcc", ":/temprcc/sub/a.js"
        // becomes "p/x.rcc/sub/a.js".
        scripts.append({base + risorsa.mid(kMontaggio.size()), filtro});
    }
    // Each call uses the same mount point, so scripts of this package would turn up in the next
    // listing if it stayed registered. The file and root must be those given at registration.
    QResource::unregisterResource(base, kMontaggio);
    return true;
}

SystemAddonsLibrary::SystemAddonsLibrary()
{
    // A virtual call in a constructor goes no further than this class; the overrides of a class
    // derived from it would not run here.
    Load();
}

void SystemAddonsLibrary::SetCatalogo(const QMap<QString, bool> &gruppi)
{
    // Libraries already loaded keep their flags until their next Load.
    GruppiFissi() = gruppi;
}

SystemAddonsLibrary::AppGroup &SystemAddonsLibrary::Group(const QString &key)
{
    // An unknown key creates a disabled group with no description; HasEntry asks without creating
    // one.
    return m_groups[key];
}

bool SystemAddonsLibrary::HasEntry(const QString &path) const
{
    return m_groups.contains(path) || TrovaFiltro(path);
}

void SystemAddonsLibrary::SetEnabled(const QString &path, bool enabled)
{
    if (m_groups.contains(path))
        m_groups[path].enabled = enabled;
    else
        AddonsLibrary::SetEnabled(path, enabled);
}

bool SystemAddonsLibrary::IsFilterEnabled(const IFilter *filtro) const
{
    return filtro && IsEnabled(filtro->GetFileName());
}

// Stricter than the base: a flag stored for a path that is not listed does not count.
bool SystemAddonsLibrary::IsEnabled(const QString &path) const
{
    if (m_groups.contains(path))
        return true;
    const IFilter *filtro = TrovaFiltro(path);
    return filtro && AddonsLibrary::IsFilterEnabled(filtro);
}

void SystemAddonsLibrary::Load()
{
    Clear();
    m_groups.clear();
    const QString utente = Cartella(Pr2App::PATH_APPS_UTENTE);
    LoadFiles(ElencaFile(utente, QStringLiteral("*.cfg")));
    ScanFolder(utente);
    // Read after the scan, these catalogues can still enable a script that ScanFolder added as
    // disabled, because ReadJson sets flags on listed apps too.
    LoadFiles(ElencaFile(Cartella(Pr2App::PATH_APPS_COMUNI), QStringLiteral("*.cfg")));
    LoadFiles(ElencaFile(Cartella(Pr2App::PATH_APPS), QStringLiteral("*.cfg")));
    for (const GruppoPredefinito &gruppo : kGruppi) {
        const QString chiave = QString::fromLatin1(gruppo.chiave);
        // A group is enabled by default just when no catalogue named it, so a saved "disabled" is
        // kept. The description is replaced in either case, to follow the current language.
        if (!m_groups.contains(chiave))
            m_groups[chiave].enabled = true;
        m_groups[chiave].description =
            QCoreApplication::translate("SystemAddonsLibrary", gruppo.descrizione);
    }
    // Applied last, so that the fixed flags win over the catalogues and the defaults.
    for (auto it = GruppiFissi().cbegin(); it != GruppiFissi().cend(); ++it)
        m_groups[it.key()].enabled = it.value();
}

bool SystemAddonsLibrary::Save()
{
    const QString cartella = Cartella(Pr2App::PATH_APPS_UTENTE);
    // The folder is made first because QSaveFile does not create missing directories.
    if (!CreaCartella(cartella, m_erroreSalvataggio))
        return false;
    return SaveFile(cartella + QStringLiteral("apps.cfg"));
}

void SystemAddonsLibrary::ReadJson(const QJsonObject &json)
{
    AddonsLibrary::ReadJson(json);
    for (const QJsonValue &voce : json.value(QStringLiteral("system")).toArray()) {
        const QJsonObject gruppo = voce.toObject();
        // The first mention of a resource creates the group; a later catalogue overwrites both its
        // fields.
        AppGroup &record = Group(gruppo.value(QStringLiteral("resource")).toString());
        record.description = gruppo.value(QStringLiteral("description")).toString();
        record.enabled = !gruppo.value(QStringLiteral("disabled")).toBool(false);
    }
}

void SystemAddonsLibrary::WriteJson(QJsonObject &json) const
{
    AddonsLibrary::WriteJson(json);
    QJsonArray gruppi;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        QJsonObject gruppo;
        gruppo.insert(QStringLiteral("resource"), it.key());
        gruppo.insert(QStringLiteral("description"), it.value().description);
        gruppo.insert(QStringLiteral("disabled"), !it.value().enabled);
        gruppi.append(gruppo);
    }
    json.insert(QStringLiteral("system"), gruppi);
}

FilterAddonsLibrary::FilterAddonsLibrary()
{
    Load();
}

void FilterAddonsLibrary::Load()
{
    Clear();
    // The catalogue comes before the scans: filters it lists keep their flags, and those found
    // just by scanning start disabled. Save writes the filters of the three folders into this one
    // catalogue, so flags of shared filters return from it as well.
    LoadFiles(ElencaFile(Cartella(Pr2App::PATH_FILTRI_UTENTE), QStringLiteral("*.cfg")));
    ScanFolder(Cartella(Pr2App::PATH_FILTRI_UTENTE));
    ScanFolder(Cartella(Pr2App::PATH_FILTRI_COMUNI));
    ScanFolder(Cartella(Pr2App::PATH_FILTRI));
}

bool FilterAddonsLibrary::Save()
{
    const QString cartella = Cartella(Pr2App::PATH_FILTRI_UTENTE);
    if (!CreaCartella(cartella, m_erroreSalvataggio))
        return false;
    return SaveFile(cartella + QStringLiteral("filters.cfg"));
}

ResourceAddonsLibrary::ResourceAddonsLibrary(const QString &folder)
    : m_folder(folder)
{
    Load();
}

void ResourceAddonsLibrary::Load()
{
    // The built-in apps' resources live in a static library.
    DatevApps::InizializzaRisorse();
    Clear();
    // A resource folder not yet registered would look absent to ElencaFile and give an empty list,
    // hence the initialisation above.
    ScanFolder(m_folder);
}

namespace {

AddOnsUpdater *CreaUpdater(int tipoCartella, const QUrl &lista)
{
    const QString cartella = AddonsLibrary::Cartella(tipoCartella);
    // Done before the portal is checked, so the user's folder is made even when null is returned.
    QDir().mkpath(cartella);
    if (!KorvelPortal::Instance())
        return nullptr;
    auto *updater = new AddOnsUpdater(lista);
    updater->SetDir(cartella);
    return updater;
}

} // namespace

AddOnsUpdater *CreateAppsUpdater()
{
    return CreaUpdater(Pr2App::PATH_APPS_UTENTE, KorvelPortal::appsListUrl());
}

AddOnsUpdater *CreateFiltersUpdater()
{
    return CreaUpdater(Pr2App::PATH_FILTRI_UTENTE, KorvelPortal::filtersListUrl());
}
