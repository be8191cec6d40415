/*
 * Holds translation texts in a table where a row is a message and each language owns a block of
 * columns at a fixed distance from the next. The columns themselves record which languages exist:
 * LanguageMap reads them back, LanguageBlock adds a block for a new code and has AggiornaViste
 * rebuild the views. TsMessage moves one language's fields between a row and memory. The glossary
 * export reads the rows through the same map and writes them as CSV.
 */
#include "korapp/companions/translations/qttsfiles.h"

#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/companions/translations/qttsfilescolumns.h"
#include "system/appmsg.h"
#include "system/apptext.h"

#include <QSaveFile>
#include <QSet>

#include <memory>

namespace {

using T = QtTsFilesColumns;

// The catalogue columns of a language block, in the order they are made.
constexpr int kColonneBlocco[] = {1100,
                                  1102,
                                  1103,
                                  1105,
                                  1106,
                                  1107,
                                  1108,
                                  1111,
                                  1112,
                                  1113,
                                  1114,
                                  1115,
                                  1116,
                                  1117,
                                  1121,
                                  1122,
                                  1123};

// Must match the XML name that LanguageBlock gives the first column of a block, because
// LanguageMap cuts off this many characters to get the language code.
const QString kPrefissoContesto = QStringLiteral("ContextName_");

// Adds the outer quotes only. Quotes inside the text have to be doubled beforehand, as
// GlossaryText does; an empty text becomes an empty CSV field without quotes.
QString Virgolette(const QString &testo)
{
    return testo.isEmpty() ? QString() : QLatin1Char('"') + testo + QLatin1Char('"');
}

} // namespace

// Each field sits at the block start plus a fixed offset, so the same code serves every language.
// The offsets must agree with Scrivi, or a message would change when read and written back.
void TsMessage::Leggi(const TipoRiga &riga, int blocco)
{
    const auto campo = [&](int offset) {
        return riga.CampoDatiGetString(blocco + offset);
    };
    context = campo(0);
    sequence = campo(2);
    messageXml = campo(3);
    numerus = campo(5);
    fileName = campo(6);
    line = campo(7);
    comment = campo(8);
    oldComment = campo(10);
    extraComment = campo(11);
    translatorComment = campo(12);
    source = campo(13);
    type = campo(14);
    translation = campo(16);
    translation2 = campo(17);
    changedFrom1 = campo(21);
    changedFrom2 = campo(22);
    checkMessage = campo(23);
}

// Empty values remove the field, so writing a message over an older one leaves none of its texts
// behind.
void TsMessage::Scrivi(TipoRiga &riga, int blocco) const
{
    const auto campo = [&](int offset, const QString &valore) {
        if (valore.isEmpty())
            riga.CampoDatiRemove(blocco + offset);
        else
            riga.CampoDatiSetString(blocco + offset, valore);
    };
    campo(0, context);
    campo(2, sequence);
    campo(3, messageXml);
    campo(5, numerus);
    campo(6, fileName);
    campo(7, line);
    campo(8, comment);
    campo(10, oldComment);
    campo(11, extraComment);
    campo(12, translatorComment);
    campo(13, source);
    campo(14, type);
    campo(16, translation);
    campo(17, translation2);
    campo(21, changedFrom1);
    campo(22, changedFrom2);
    campo(23, checkMessage);
}

QtTsFiles::QtTsFiles(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : KorAction(cartella, parametri)
{
    // Makes the texts table the one the document starts with.
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_TESTI);
}

QtTsFiles::~QtTsFiles() = default;

KDTabDati *QtTsFiles::Tabella(int id) const
{
    KorCartella *cartella = GetCartella();
    return cartella ? cartella->GetDataUnit(id) : nullptr;
}

// Creates the four tables of a new document and keeps plain pointers to them. Fails only when
// there is no document.
bool QtTsFiles::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    const ParametriColonne parametri(cartella->GetParametri().arrotonda, cartella->GetLangModule());
    const auto crea = [&](int id, int testo, int ordine, const QList<int> &colonne) {
        auto tabella = std::make_unique<KDTabDati>(cartella, id);
        tabella->SetTesti(ColumnTexts(QtTsFilesText(testo), cartella->GetLangModule()));
        tabella->SetSalvaDati(true);
        tabella->SetVisibile(true);
        tabella->SetOrdine(ordine);
        // The texts table is created with an empty list and gets no view here; its columns arrive
        // with each language through LanguageBlock.
        if (!colonne.isEmpty()) {
            Vista vista(ColumnTexts(AppText(AppText::NOMEVISTABASE), cartella->GetLangModule()));
            vista.SetNrVista(1);
            for (int ncd : colonne)
                vista.AggiungiColonna(QtTsFilesColumns::createTsColumn(ncd, parametri));
            ListaViste viste;
            viste.SetVista(vista);
            viste.SetVistaCorrente(1);
            tabella->SetListaViste(viste);
        }
        tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), true);
        // The pointer is taken before release, which ends the ownership held here; what is
        // returned is for access only and must not be deleted by the caller.
        KDTabDati *fatta = tabella.get();
        cartella->AggiungiDataUnit(tabella.release());
        return fatta;
    };
    m_testi = crea(ID_TAB_TESTI, QtTsFilesText::TAB_TEXTS_NOMETAB, 1, {});
    m_lingue = crea(ID_TAB_LINGUE,
                    QtTsFilesText::TAB_FILES_NOMETAB,
                    2,
                    {T::CD_FILES_FILE,
                     T::CD_FILES_LANGUAGE,
                     T::CD_FILES_VERSION,
                     T::CD_FILES_DATE,
                     T::CD_FILES_FIRSTNCD});
    m_modifiche = crea(
        ID_TAB_MODIFICHE,
        QtTsFilesText::TAB_CHANGES_NOMETAB,
        3,
        {T::CD_CHANGES_TYPE, T::CD_CHANGES_CONTEXT, T::CD_CHANGES_BEFORE, T::CD_CHANGES_AFTER});
    m_parametri = crea(ID_TAB_PARAMETRI,
                       QtTsFilesText::TAB_PARAMETERS_NOMETAB,
                       4,
                       {T::CD_PARAMETERS_ID,
                        T::CD_PARAMETERS_CONTEXT,
                        T::CD_PARAMETERS_LANGUAGE,
                        T::CD_PARAMETERS_VALUE});
    return true;
}

// Finds the tables by id in a document that already has them. The result is false if even one is
// missing, although the pointers found are set all the same.
bool QtTsFiles::CollegaTabelle()
{
    m_testi = Tabella(ID_TAB_TESTI);
    m_lingue = Tabella(ID_TAB_LINGUE);
    m_modifiche = Tabella(ID_TAB_MODIFICHE);
    m_parametri = Tabella(ID_TAB_PARAMETRI);
    return m_testi && m_lingue && m_modifiche && m_parametri;
}

// Maps each language code to the first column number of its block. Being a QMap it is ordered by
// code, not by block, and that order decides the column order in the combined view and in the
// glossary.
QMap<QString, int> QtTsFiles::LanguageMap() const
{
    QMap<QString, int> mappa;
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return mappa;
    const Vista campi = testi->GetListaViste().GetCampi();
    for (int blocco = PRIMO_BLOCCO; blocco < LIMITE_BLOCCHI; blocco += PASSO_BLOCCO) {
        const int posizione = campi.GetPosByNcd(blocco);
        // The search ends at the first free block start, so blocks must follow one another without
        // a gap; languages behind a gap would not be found.
        if (posizione < 0)
            break;
        mappa.insert(campi.GetColonna(posizione).GetNomeCampoXML().mid(kPrefissoContesto.size()),
                     blocco);
    }
    return mappa;
}

// Returns the block of a language, creating its columns and views on first use. Callers must be
// ready for -1, given when the texts table is missing or there is no room for another language.
int QtTsFiles::LanguageBlock(const QString &codice)
{
    KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return -1;
    const QMap<QString, int> mappa = LanguageMap();
    if (mappa.contains(codice))
        return mappa.value(codice);
    // The new block goes directly behind the highest one in use, or to PRIMO_BLOCCO when there is
    // none, which keeps the blocks contiguous for LanguageMap.
    int blocco = PRIMO_BLOCCO;
    for (int inizio : mappa)
        blocco = qMax(blocco, inizio + PASSO_BLOCCO);
    // A block from here on would lie beyond the map and never be found again.
    if (blocco >= LIMITE_BLOCCHI) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            QtTsFilesMsg msg(QtTsFilesMsg::MSG_TOO_MANY_LANGUAGES);
            msg.Arg(codice).Arg(QString::number(MASSIMO_LINGUE));
            messaggi->AggiungiMsgCartella(msg, GetCartella());
        }
        return -1;
    }
    KorCartella *cartella = GetCartella();
    const ParametriColonne parametri(cartella->GetParametri().arrotonda, cartella->GetLangModule());
    ListaViste viste = testi->GetListaViste();
    Vista campi = viste.GetCampi();
    for (int ncd : kColonneBlocco) {
        TipoColonna colonna = QtTsFilesColumns::createTsColumn(ncd, parametri);
        // Shifts the catalogue number by the distance of the block from the first one, so that a
        // column keeps the same offset in each language.
        colonna.SetNrCampoDati(ncd + blocco - PRIMO_BLOCCO);
        colonna.SetNomeCampo(colonna.GetNomeCampo() + QLatin1Char('_') + codice);
        // The code is appended to the XML name for more than uniqueness: LanguageMap recovers the
        // language from it.
        colonna.SetNomeCampoXML(colonna.GetNomeCampoXML() + QLatin1Char('_') + codice);
        colonna.SetIntestazione1(colonna.GetIntestazione1() + QLatin1Char(' ') + codice);
        colonna.SetDescrizione(colonna.GetDescrizione() + QLatin1Char(' ') + codice);
        // Hidden in the field list; the views built by AggiornaViste decide what is shown.
        colonna.SetVisible(false);
        if (campi.NcdExist(colonna.GetNrCampoDati()))
            campi.SetColonna(colonna, false);
        else
            campi.AggiungiColonna(colonna);
    }
    viste.SetCampi(campi);
    // The new columns must be stored before AggiornaViste runs, because it fetches the view list
    // again and calls LanguageMap, which would otherwise miss the new language.
    testi->SetListaViste(viste);
    AggiornaViste(codice, blocco);
    return blocco;
}

// Rebuilds the combined view 1 and the complete view 2, and makes the view of the given language.
// The table and document are used without a check, so they must exist, as they do when
// LanguageBlock calls.
void QtTsFiles::AggiornaViste(const QString &codice, int blocco)
{
    KDTabDati *testi = Tabella(ID_TAB_TESTI);
    KorCartella *cartella = GetCartella();
    ListaViste viste = testi->GetListaViste();
    const Vista campi = viste.GetCampi();
    // Each view starts as a copy of all fields and differs in what is visible. An empty list hides
    // nothing, which is how the complete view is made.
    const auto vista = [&](int numero, const ColumnTexts &nome, const QList<int> &visibili) {
        Vista v = campi;
        v.SetNrVista(numero);
        v.SetNomi(nome, true);
        v.NascondiTutteColonne(!visibili.isEmpty());
        if (!visibili.isEmpty())
            v.SetColonneVisibili(visibili);
        viste.SetVista(v);
    };
    QList<int> combinata = {
        T::CD_TEXTS_CONTEXT, T::CD_TEXTS_TRANSLATION_TYPE, T::CD_TEXTS_SOURCE_TEXT};
    const QMap<QString, int> mappa = LanguageMap();
    // Offsets 14 and 16 are the type and translation fields of TsMessage, so the combined view
    // shows this pair for each language.
    for (int inizio : mappa)
        combinata << inizio + 14 << inizio + 16;
    vista(1, ColumnTexts(AppText(AppText::NOMEVISTABASE), cartella->GetLangModule()), combinata);
    // Language views are numbered from 100 by block position: the third block, two steps from the
    // first, gets view 102.
    vista(100 + (blocco - PRIMO_BLOCCO) / PASSO_BLOCCO,
          ColumnTexts(codice, codice, codice, QString()),
          {blocco, blocco + 14, blocco + 13, blocco + 16, blocco + 21, blocco + 23});
    viste.RimuoviVista(2);
    vista(2, ColumnTexts(AppText(AppText::NOMEVISTACOMPLETA), cartella->GetLangModule()), {});
    viste.SetVistaCorrente(1);
    testi->SetListaViste(viste);
    if (KDTabDati *lingue = Tabella(ID_TAB_LINGUE))
        lingue->SetModificato(true);
    // The column structure has changed, so attached views are told to reset and not merely to
    // refresh cells.
    testi->NotifyViewBeginResetTable();
    testi->NotifyViewEndResetTable(true);
}

// Reduces an interface text to a plain glossary term ready for CSV. For example, Tools;&Say
// "hi"... becomes Say ""hi"", with Virgolette adding the outer quotes later.
QString QtTsFiles::GlossaryText(const QString &testo)
{
    QString risultato = testo;
    const int puntiVirgola = risultato.count(QLatin1Char(';'));
    // With one or two semicolons only the last part is kept; a text with three or more is left
    // whole.
    if (puntiVirgola == 1 || puntiVirgola == 2)
        risultato = risultato.mid(risultato.lastIndexOf(QLatin1Char(';')) + 1);
    for (int i = 0; i + 1 < risultato.size(); ++i) {
        // Only the first ampersand standing before a letter is removed, as a shortcut mark; one
        // followed by a space, as in "A & B", stays.
        if (risultato.at(i) == QLatin1Char('&') && risultato.at(i + 1).isLetter()) {
            risultato.remove(i, 1);
            break;
        }
    }
    risultato.replace(QLatin1String("\""), QLatin1String("\"\""));
    risultato.remove(QLatin1String("..."));
    return risultato;
}

// An empty path means the dialog was cancelled, and nothing is touched. Otherwise the old messages
// are cleared first, so that those shown afterwards belong to this export.
void QtTsFiles::ExportGlossary()
{
    const QString percorso =
        ToolMgr::GetDialoghi()->getSaveFileName(AppText(AppText::CAPTION_SALVA_FILE).GetText(),
                                                QString(),
                                                QStringLiteral("Csv (*.csv *.txt)"));
    if (percorso.isEmpty())
        return;
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->SetMsgDisplay(true);
        messaggi->ClearList(GetCartella(), false);
    }
    ScriviGlossario(percorso);
}

// Gathers the terms in memory, then writes one line per term with a column per language. Header
// and lines both follow the order of the map, which keeps the columns aligned. False means that
// the table was missing or the file could not be written.
bool QtTsFiles::ScriviGlossario(const QString &percorso)
{
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return false;
    const QMap<QString, int> mappa = LanguageMap();
    struct Voce
    {
        QString sorgente;
        QMap<int, QString> valori;
    };
    QList<Voce> voci;
    Voce testata;
    testata.sorgente = QStringLiteral("en");
    // Underscores in codes become hyphens in the header, for example pt_BR to pt-BR.
    for (auto it = mappa.cbegin(); it != mappa.cend(); ++it)
        testata.valori.insert(it.value(),
                              QString(it.key()).replace(QLatin1Char('_'), QLatin1Char('-')));
    voci << testata;
    QSet<QString> visti;
    const RigaList &righe = testi->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        Voce voce;
        QString chiave;
        bool tieni = true;
        for (int blocco : mappa) {
            TsMessage msg;
            msg.Leggi(righe.At(i), blocco);
            // The term comes from the first language block whose cleaned source is not empty, as a
            // message need not be present in every language.
            if (chiave.isEmpty())
                chiave = GlossaryText(msg.source);
            // Obsolete in one language is enough to leave the message out for all of them.
            if (msg.IsObsoleto())
                tieni = false;
            else
                voce.valori.insert(blocco, GlossaryText(msg.translation));
        }
        // Terms of fewer than two characters are dropped. Duplicates are judged after cleaning, so
        // "&Save" and "Save..." are one term and the first row kept supplies the translations; a
        // row dropped as obsolete does not block a later one.
        if (tieni && chiave.size() > 1 && !visti.contains(chiave)) {
            voce.sorgente = chiave;
            visti.insert(chiave);
            voci << voce;
        }
    }

    const auto errore = [&] {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            AppMsg msg(AppMsg::ERR_FILENONSCRIVE);
            msg.Arg(percorso);
            messaggi->AggiungiMsgCartella(msg, GetCartella());
        }
        return false;
    };
    // The old file stays until the new one is complete.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return errore();
    for (const Voce &voce : qAsConst(voci)) {
        QString linea = Virgolette(voce.sorgente);
        for (int blocco : mappa)
            linea += QLatin1Char(',') + Virgolette(voce.valori.value(blocco));
        linea += QLatin1String("\r\n");
        file.write(linea.toUtf8());
    }
    // QSaveFile remembers a failed write and makes commit fail, so this one check covers the
    // writes in the loop as well.
    if (!file.commit())
        return errore();
    return true;
}

// Like the commands after it, this returns true without regard to how the called method ended.
bool QtTsFiles::CreaNuovaLingua()
{
    CreateNewLanguage();
    return true;
}

bool QtTsFiles::EliminaObsoleti()
{
    DeleteObsolete();
    return true;
}

// True does not mean that a file exists: a cancelled dialog or a failed write in ExportGlossary
// ends here in the same way.
bool QtTsFiles::EsportaGlossario()
{
    ExportGlossary();
    return true;
}

bool QtTsFiles::EsportaTs()
{
    ExportTs();
    return true;
}

bool QtTsFiles::ImportaFile()
{
    ImportFile();
    return true;
}

bool QtTsFiles::ImportaTuttiFiles()
{
    ImportAllFiles();
    return true;
}
