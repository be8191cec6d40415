/*
 * Lists a directory tree as one table row per entry and fills the rows in passes. ReadDirectory
 * runs them in order: ListDirectory writes the paths, ReadEntryInfo adds type, size and dates,
 * HashFiles optionally adds checksums, and SumDirectories adds the files up into their
 * directories. The row id is both key and path, full or relative to parentDirectory, and
 * PercorsoCompleto turns it back into a full path. The passes work on m_tabella, which CreaTabelle
 * or CollegaTabelle must have set; without it they return at once.
 */
#include "korapp/companions/tables/ffilelisting.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/xmlserialiser.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

const QString kSezione = QStringLiteral("FILELISTING");
const QString kGruppo = QStringLiteral("PARAM");
const QString kCartellaCorrente = QStringLiteral("currentDirectory");
const QString kCartellaSuperiore = QStringLiteral("parentDirectory");
const QString kBaseDirectory = QStringLiteral("baseDirectory");

using C = FlexColumns;

// Advances the progress by one and tells the caller whether to go on. Without a wait tool the
// answer is true, so work runs to its end; on false the callers leave their loop or return.
bool Passo(WaitToolGuard &livello)
{
    WaitTool *tool = livello.GetWaitTool();
    return !tool || tool->Step();
}

QString Iso(const QDateTime &ora)
{
    // An invalid time, such as a creation time the file system does not record, becomes an empty
    // cell.
    return ora.isValid() ? ora.toString(Qt::ISODate) : QString();
}

} // namespace

// FFileListing_Parametri

void FFileListing_Parametri::LeggiXml(const QDomNode &node)
{
    // The record element is located first because both the base class and the field below read
    // from it, not from the node passed in.
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    XmlSerialiser::XmlToString(e, kBaseDirectory, baseDirectory);
}

QDomElement FFileListing_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::StringToXml(kBaseDirectory, baseDirectory, e);
    AggiungiElementoBase(e);
    return e;
}

// FFileListing

FFileListing::FFileListing(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_FILE);
}

FFileListing::~FFileListing() = default;

bool FFileListing::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    auto tabella = std::make_unique<KDTabDati>(cartella, ID_TAB_FILE);
    const QString nome = QStringLiteral("FileList");
    tabella->SetTesti(ColumnTexts(nome, nome, nome, QString()));
    // The row id, which holds the path, is the first key of the table.
    tabella->SetNcdChiave1(BaseColumns::CD_BASE_ROW_ID);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), true);

    const ColumnTexts base(AppText(AppText::NOMEVISTABASE), cartella->GetLangModule());
    Vista vista1(base);
    vista1.SetNrVista(1);
    vista1.SetDiSistema(true);
    for (int ncd : {int(C::CD_FILE_TYPE), int(C::CD_FILE_LEVEL)})
        vista1.AggiungiColonna(CreaColonnaCatalogo(ncd, cartella, 0, 0, QString()));
    vista1.AggiungiColonna(
        ColonnaBase(BaseColumns::CD_BASE_ROW_ID, ColumnDef::FLAG_SINISTRA, 1400));
    for (int ncd : {C::CD_FILE_DIRECTORY,
                    C::CD_FILE_NAME,
                    C::CD_FILE_SUFFIX,
                    C::CD_FILE_COUNT,
                    C::CD_FILE_SIZE,
                    C::CD_FILE_COUNT_SUB,
                    C::CD_FILE_SIZE_SUB,
                    C::CD_FILE_CREATED,
                    C::CD_FILE_LASTMODIFIED,
                    C::CD_FILE_LASTREAD,
                    C::CD_FILE_HASH,
                    C::CD_FILE_OWNER,
                    C::CD_FILE_OWNERID,
                    C::CD_FILE_PERMISIIONS,
                    C::CD_FILE_GROUP,
                    C::CD_FILE_GROUPID})
        vista1.AggiungiColonna(CreaColonnaCatalogo(ncd, cartella, 0, 0, QString()));
    vista1.AggiungiColonna(ColonnaBase(BaseColumns::CD_SYSTEM_SEQUENCE));

    // Both further views start as copies of the first, so they must be taken after its last column
    // is added. A column added to vista1 later would be missing from them.
    Vista vista4 = vista1;
    vista4.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTASYSTEM), cartella->GetLangModule()), true);
    vista4.SetNrVista(4);
    vista4.SetDiSistema(false);
    // The short view shows these nine columns out of the full set copied from vista1.
    vista4.SetColonneVisibili({C::CD_FILE_TYPE,
                               C::CD_FILE_LEVEL,
                               BaseColumns::CD_BASE_ROW_ID,
                               C::CD_FILE_NAME,
                               C::CD_FILE_SUFFIX,
                               C::CD_FILE_SIZE,
                               C::CD_FILE_CREATED,
                               C::CD_FILE_LASTMODIFIED,
                               C::CD_FILE_HASH});
    // Copied from vista1 and not from vista4, so the reduced column choice above does not carry
    // over.
    Vista vista2 = vista1;
    vista2.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTACOMPLETA), cartella->GetLangModule()),
                   true);
    vista2.SetNrVista(2);
    vista2.SetDiSistema(false);
    vista2.NascondiTutteColonne(false);

    ListaViste viste;
    viste.SetVista(vista1);
    viste.SetVista(vista4);
    viste.SetVista(vista2);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(OrdineTabella);
    // The plain pointer has to be kept before release(), which empties the unique_ptr. From then
    // on the document holds the table and m_tabella merely refers to it.
    m_tabella = tabella.get();
    cartella->AggiungiDataUnit(tabella.release());
    AggiornaRegole();
    return true;
}

bool FFileListing::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    // Looks the table up again by its fixed id. If it is absent, m_tabella becomes null, the rules
    // are left alone and the caller gets false.
    m_tabella = cartella ? cartella->GetDataUnit(ID_TAB_FILE) : nullptr;
    if (!m_tabella)
        return false;
    AggiornaRegole();
    return true;
}

void FFileListing::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella && cartella->GetDataUnit(posizione.idTabella))
        Flex::RecuperaInfo(info, posizione);
}

void FFileListing::Ricalcola()
{
    AggiornaRegole();
    Flex::Ricalcola();
}

void FFileListing::LeggiImpostazioni()
{
    KorAction::LeggiImpostazioni();
    if (KorCartella *cartella = GetCartella()) {
        // The base directory is stored here under "currentDirectory", while the XML record uses
        // "baseDirectory". Reading and writing the settings must keep to the same key, or the
        // saved value is not found again.
        cartella->LeggiImpostazione(
            &m_parametri.baseDirectory, kSezione, kGruppo, kCartellaCorrente);
        cartella->LeggiImpostazione(
            &m_parametri.parentDirectory, kSezione, kGruppo, kCartellaSuperiore);
    }
}

void FFileListing::ScriviImpostazioni()
{
    KorAction::ScriviImpostazioni();
    if (KorCartella *cartella = GetCartella()) {
        cartella->ScriviImpostazione(
            m_parametri.baseDirectory, kSezione, kGruppo, kCartellaCorrente);
        cartella->ScriviImpostazione(
            m_parametri.parentDirectory, kSezione, kGruppo, kCartellaSuperiore);
    }
}

bool FFileListing::LeggiCartella()
{
    // The dialog works on a copy, so cancelling leaves the stored base directory and the existing
    // list as they were. True means that a directory was chosen: it is also returned when the
    // reading is stopped half way.
    QString cartella = m_parametri.baseDirectory;
    if (!IDialoghiTabelle::Get()->SceltaCartella(tr("Select directory"), cartella, nullptr))
        return false;
    m_parametri.baseDirectory = cartella;
    ReadDirectory(m_parametri);
    return true;
}

bool FFileListing::CalcolaHash()
{
    if (!m_tabella)
        return false;
    QList<int> righe;
    for (int i = 0; i < m_tabella->GetNumeroRighe(); ++i)
        righe << i;
    // Passes all row indexes, since HashFiles itself skips the rows that are not files. Relative
    // row ids are resolved with the current m_parametri, so percorsiRelativi and parentDirectory
    // must still be those the list was read with.
    HashFiles(m_parametri, m_tabella, righe);
    return true;
}

QString FFileListing::PercorsoCompleto(const FFileListing_Parametri &parametri,
                                       const QString &rowId) const
{
    // Reverses the shortening done in ListDirectory by plain joining, with no separator added.
    // With parent "/home", "/data/a.txt" becomes "/home/data/a.txt"; with parent "/", the id is
    // "data/a.txt" and the slash comes from the parent.
    return parametri.percorsiRelativi ? parametri.parentDirectory + rowId : rowId;
}

void FFileListing::ReadDirectory(FFileListing_Parametri &parametri)
{
    KDTabDati *tabella = m_tabella;
    if (!tabella)
        return;
    const int massimo = 4 + (parametri.hashInLettura ? 1 : 0) + (parametri.passoExtra ? 1 : 0);
    WaitToolGuard livello(tr("Reading: ") + parametri.baseDirectory, massimo);
    if (!Passo(livello))
        return;
    // Must come first: it replaces the rows and sets parentDirectory, which the later passes need
    // to resolve relative ids. The indexes are therefore collected after it, from the new row
    // count.
    ListDirectory(parametri);
    QList<int> righe;
    for (int i = 0; i < tabella->GetNumeroRighe(); ++i)
        righe << i;
    if (!Passo(livello))
        return;
    ReadEntryInfo(parametri, tabella, righe);
    if (!Passo(livello))
        return;
    if (!Passo(livello))
        return;
    // Hashing depends on the type column written by ReadEntryInfo, so it cannot move ahead of that
    // pass.
    if (parametri.hashInLettura)
        HashFiles(parametri, tabella, righe);
    if (!Passo(livello))
        return;
    // Needs type, directory, size and count from ReadEntryInfo. It does not depend on the hashes,
    // so it gives the same totals whether or not they were computed.
    SumDirectories(parametri, tabella);
    if (!Passo(livello))
        return;
    tabella->SetModificato(true);
    tabella->NotifyViewAllDataChanged();
}

void FFileListing::ListDirectory(FFileListing_Parametri &parametri)
{
    KDTabDati *tabella = m_tabella;
    if (!tabella)
        return;
    // The old rows are dropped before the base directory is checked, so an empty path or one that
    // is not a directory leaves an empty table. The change is flagged up front to cover that early
    // return as well.
    tabella->SetModificato(true);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    lista.Clear();
    const QFileInfo base(parametri.baseDirectory);
    if (parametri.baseDirectory.isEmpty() || !base.isDir()) {
        tabella->NotifyViewAllDataChanged();
        return;
    }
    QDir superiore(parametri.baseDirectory);
    superiore.cdUp();
    // Written back into the caller's parameters, so that later passes and the saved settings use
    // the same parent as the row ids.
    parametri.parentDirectory = superiore.path();
    // Cuts the parent off the front of a path: with parent "/home", "/home/data/a.txt" becomes
    // "/data/a.txt". The lambda reads parentDirectory through a reference at each call, so it must
    // be used after the assignment above. Paths outside the parent stay whole.
    const auto relativo = [&parametri](const QString &percorso) {
        if (parametri.percorsiRelativi && percorso.startsWith(parametri.parentDirectory))
            return percorso.mid(parametri.parentDirectory.size());
        return percorso;
    };

    // Hidden entries are listed too, and on Unix System adds sockets, pipes, device files and
    // broken links.
    const QDir::Filters filtri =
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QStringList cime =
        QDir(parametri.baseDirectory).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // Progress is measured in first-level directories, since the total number of entries is
    // unknown before the walk. Five of them give a range of six.
    WaitToolGuard livello(cime.size() + 1);

    TipoRiga riga;
    // The base directory gets the first row of its own, because the iterator returns just what
    // lies below it. SumDirectories needs this row to hold the totals of the whole tree.
    riga.CampoDatiSetString(BaseColumns::CD_BASE_ROW_ID, relativo(parametri.baseDirectory));
    lista.AppendRiga(riga, true);
    // Holds full paths and not bare names, so a deeper directory that shares its name with a
    // first-level one does not count as a step.
    QSet<QString> primoLivello;
    for (const QString &nome : cime)
        primoLivello.insert(QDir(parametri.baseDirectory).filePath(nome));

    // Links are entries of their own: the walk never follows them.
    QDirIterator giro(parametri.baseDirectory, filtri, QDirIterator::Subdirectories);
    while (giro.hasNext()) {
        const QString percorso = giro.next();
        if (percorso.endsWith(QLatin1String("/.")) || percorso.endsWith(QLatin1String("/..")))
            continue;
        TipoRiga voce;
        voce.CampoDatiSetString(BaseColumns::CD_BASE_ROW_ID, relativo(percorso));
        lista.AppendRiga(voce, true);
        // The step is taken when a first-level directory turns up, so a stop request has no effect
        // in between. Breaking out keeps the rows found so far and still notifies the views.
        if (primoLivello.contains(percorso) && !Passo(livello))
            break;
    }
    tabella->NotifyViewAllDataChanged();
}

void FFileListing::ReadEntryInfo(const FFileListing_Parametri &parametri,
                                 KDTabDati *tabella,
                                 const QList<int> &righe)
{
    if (!tabella)
        return;
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // A trailing "/" names the same directory: "/data/" lists as "/data" does,
    // and the root "/" (or "C:/") gives its direct entries level 1.
    QString base = parametri.baseDirectory;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The level is the number of slashes beyond those of the base. For "/home/data" the base has
    // 2, so "/home/data/a.txt" with 3 is on level 1 and "/home/data/sub/b.txt" with 4 is on level
    // 2.
    const int livelloBase = base.count(QLatin1Char('/'));
    WaitToolGuard livello(righe.size());
    for (int indice : righe) {
        if (!Passo(livello))
            return;
        if (!lista.IsIndiceValido(indice))
            continue;
        // Fills a copy of the row, which SetRiga puts back at the end of the loop body.
        TipoRiga riga = lista.At(indice);
        const QString percorso =
            PercorsoCompleto(parametri, riga.CampoDatiGetString(BaseColumns::CD_BASE_ROW_ID));
        const QFileInfo info(percorso);
        // QFileInfo answers isFile and isDir for the target of a link, so the link test has to
        // come first. A link to a directory is thus typed as a file and gets no directory totals.
        const bool collegamento = info.isSymLink();
        const bool file = collegamento || info.isFile();
        if (file)
            riga.CampoDatiSetString(C::CD_FILE_TYPE, QString::number(TIPO_FILE));
        else if (info.isBundle())
            riga.CampoDatiSetString(C::CD_FILE_TYPE, QString::number(TIPO_BUNDLE));
        else if (info.isDir())
            riga.CampoDatiSetString(C::CD_FILE_TYPE, QString::number(TIPO_CARTELLA));
        const QString cartella = info.path();
        // The path of a root directory is the root itself, so its directory cell stays empty
        // instead of naming the row as its own parent.
        if (cartella != percorso)
            riga.CampoDatiSetString(C::CD_FILE_DIRECTORY, cartella);
        riga.CampoDatiSetString(C::CD_FILE_NAME, info.fileName());
        riga.CampoDatiSetString(C::CD_FILE_OWNER, info.owner());
        riga.CampoDatiSetString(C::CD_FILE_OWNERID, QString::number(info.ownerId()));
        riga.CampoDatiSetString(C::CD_FILE_GROUP, info.group());
        riga.CampoDatiSetString(C::CD_FILE_GROUPID, QString::number(info.groupId()));
        if (file) {
            // Keeps the part after the last dot in lower case: "Photo.JPG" gives "jpg" and
            // "a.tar.gz" gives "gz".
            riga.CampoDatiSetString(C::CD_FILE_SUFFIX, info.suffix().toLower());
            // A link's own size is not its target's: links count as empty files.
            const QString dimensione = QString::number(collegamento ? 0 : info.size());
            riga.CampoDatiSetString(C::CD_FILE_SIZE, dimensione);
            // A file counts as a subtree of one, so its direct and subtree values are equal.
            // Directory rows get no size or count here; SumDirectories fills them.
            riga.CampoDatiSetString(C::CD_FILE_SIZE_SUB, dimensione);
            riga.CampoDatiSetString(C::CD_FILE_COUNT, QStringLiteral("1"));
            riga.CampoDatiSetString(C::CD_FILE_COUNT_SUB, QStringLiteral("1"));
        }
        riga.CampoDatiSetString(C::CD_FILE_CREATED, Iso(info.birthTime()));
        riga.CampoDatiSetString(C::CD_FILE_LASTMODIFIED, Iso(info.lastModified()));
        riga.CampoDatiSetString(C::CD_FILE_LASTREAD, Iso(info.lastRead()));
        // Stores the Qt permission flags as a decimal number, not as a Unix octal mode:
        // QFile::ReadOwner alone is 0x4000 and is written as 16384.
        riga.CampoDatiSetString(C::CD_FILE_PERMISIIONS, QString::number(int(info.permissions())));
        riga.CampoDatiSetString(C::CD_FILE_LEVEL,
                                QString::number(percorso.count(QLatin1Char('/')) - livelloBase));
        lista.SetRiga(indice, riga);
    }
}

// Computes the SHA-256 of the file content as Base64 text. The 32 bytes of the digest take 43
// characters once the closing "=" is dropped. The hash is cleared first, so it is empty whenever
// the answer is false, while an empty file is a success and has a full digest.
bool FFileListing::HashFile(const QString &percorso, QString &hash)
{
    hash.clear();
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash sha(QCryptographicHash::Sha256);
    // Given the open device, addData reads the content piece by piece, so a large file need not
    // fit in memory. It returns false if the end is not reached.
    if (!sha.addData(&file))
        return false;
    hash = QString::fromLatin1(sha.result().toBase64(QByteArray::OmitTrailingEquals));
    return true;
}

void FFileListing::HashFiles(const FFileListing_Parametri &parametri,
                             KDTabDati *tabella,
                             const QList<int> &righe)
{
    if (!tabella)
        return;
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    WaitToolGuard livello(righe.size());
    for (int indice : righe) {
        if (!Passo(livello))
            return;
        // The index is checked before At uses it. Directories, bundles and untyped rows drop out
        // here, but links pass, because ReadEntryInfo types them as files; they are sorted out
        // below.
        if (!lista.IsIndiceValido(indice)
            || lista.At(indice).CampoDatiGetRef(C::CD_FILE_TYPE) != QString::number(TIPO_FILE))
            continue;
        TipoRiga riga = lista.At(indice);
        const QString percorso =
            PercorsoCompleto(parametri, riga.CampoDatiGetString(BaseColumns::CD_BASE_ROW_ID));
        QString hash;
        // A link is never followed, so never read.
        const bool collegamento = QFileInfo(percorso).isSymLink();
        // The order of the tests matters: a link is not opened, and a message is added when
        // hashing fails and there is a message manager to take it. The message is tied to the hash
        // cell of this row.
        if (!collegamento && !HashFile(percorso, hash) && messaggi) {
            AppMsg msg(AppMsg::ERR_FILENONAPRE);
            msg.Arg(percorso);
            messaggi->AggiungiMsgRecord(msg, tabella, indice, C::CD_FILE_HASH);
        }
        // Also written when hash is empty, so a link or an unreadable file does not keep a
        // checksum from an earlier run.
        riga.CampoDatiSetString(C::CD_FILE_HASH, hash);
        lista.SetRiga(indice, riga);
    }
    tabella->SetModificato(true);
    tabella->NotifyViewAllDataChanged();
}

// Computes directory totals in three passes: index the directories by path, add each file to the
// directories above it, then write the results. Nothing is written to the rows until the last
// pass, so stopping earlier leaves the previous totals in place.
void FFileListing::SumDirectories(const FFileListing_Parametri &parametri, KDTabDati *tabella)
{
    if (!tabella)
        return;
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    const QString cartella = QString::number(TIPO_CARTELLA);
    const QString file = QString::number(TIPO_FILE);
    // Up to one step per row in each of the three loops; the last one covers directories alone and
    // may use fewer. Widening before the multiplication keeps a very long list from overflowing
    // int.
    WaitToolGuard livello(3 * qlonglong(lista.Count()));

    // The first pair covers files lying directly in the directory, the second pair all files
    // counted for its subtree.
    struct Totali
    {
        qint64 dimensione = 0;
        qint64 numero = 0;
        qint64 dimensioneAlbero = 0;
        qint64 numeroAlbero = 0;
    };
    // Directory full path -> row index and totals.
    QHash<QString, int> cartelle;
    // Has one slot per row, so a row index serves directly as the position. The slots of rows that
    // are not directories stay unused.
    std::vector<Totali> totali(size_t(lista.Count()));
    for (int i = 0; i < lista.Count(); ++i) {
        if (!Passo(livello))
            return;
        // The keys are full paths because the climb below starts from the directory column, which
        // ReadEntryInfo fills with full paths even when the row ids are relative.
        if (lista.At(i).CampoDatiGetRef(C::CD_FILE_TYPE) == cartella)
            cartelle.insert(
                PercorsoCompleto(parametri,
                                 lista.At(i).CampoDatiGetString(BaseColumns::CD_BASE_ROW_ID)),
                i);
    }
    for (int i = 0; i < lista.Count(); ++i) {
        if (!Passo(livello))
            return;
        const TipoRiga &riga = lista.At(i);
        // Adding up file rows alone keeps directory totals from an earlier run out of the sums, so
        // a repeated run does not count anything twice.
        if (riga.CampoDatiGetRef(C::CD_FILE_TYPE) != file)
            continue;
        const qint64 dimensione = riga.CampoDatiGetRef(C::CD_FILE_SIZE).toLongLong();
        const qint64 numero = riga.CampoDatiGetRef(C::CD_FILE_COUNT).toLongLong();
        QString su = riga.CampoDatiGetString(C::CD_FILE_DIRECTORY);
        bool diretta = true;
        // Every directory above the file in the listing takes it into its subtree.
        while (cartelle.contains(su)) {
            Totali &t = totali[size_t(cartelle.value(su))];
            if (diretta) {
                t.dimensione += dimensione;
                t.numero += numero;
                diretta = false;
            }
            t.dimensioneAlbero += dimensione;
            t.numeroAlbero += numero;
            const QString sopra = QFileInfo(su).path();
            // A root directory is its own parent, so without this test a listing that starts at
            // "/" would loop forever.
            if (sopra == su)
                break;
            su = sopra;
        }
    }
    // Goes through all indexed directories, so one without files gets "0" in its four cells and
    // not an empty text. The row is a reference into the list, so the values land there without
    // SetRiga.
    for (auto it = cartelle.cbegin(); it != cartelle.cend(); ++it) {
        if (!Passo(livello))
            return;
        const Totali &t = totali[size_t(it.value())];
        TipoRiga &riga = lista.At(it.value());
        riga.CampoDatiSetString(C::CD_FILE_SIZE, QString::number(t.dimensione));
        riga.CampoDatiSetString(C::CD_FILE_COUNT, QString::number(t.numero));
        riga.CampoDatiSetString(C::CD_FILE_SIZE_SUB, QString::number(t.dimensioneAlbero));
        riga.CampoDatiSetString(C::CD_FILE_COUNT_SUB, QString::number(t.numeroAlbero));
    }
}
