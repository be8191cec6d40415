/*
 * Creates, copies, changes and removes the tables of a document, which KorCartella owns once they
 * are added. A new table is mostly built in the same order: texts and views first, then the
 * hand-over to the document, with a plain pointer kept for the caller. The work table, the stored
 * texts and the archive are filled from a source table and remember where they came from. Adding
 * the documents table by request, inserting a user table and removing tables are confirmed as
 * steps without undo, while view and column changes are recorded for it. AggiornaStrutturaVersione
 * brings tables of older documents up to date.
 */
#include "base/document/tabellecartella.h"

#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/services/idialoghi.h"
#include "base/document/idialoghitabelle.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/services/languagedll.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/listaviste.h"
#include "base/document/operazioneundo.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/services/toolmgr.h"
#include "base/table/vista.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cprogrversionnum.h"
#include "system/langmodule.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <memory>

const char *const TabelleCartella::HelpRimuoviTabella = "dlgaggiunginuovafunzionalita";

namespace {

// Amount rounding and language of the document's base data.
ParametriColonne Parametri(const KorCartella &cartella)
{
    return ParametriColonne(cartella.GetParametri().arrotonda, cartella.GetLangModule());
}

// Table texts: the XML name is the same in every language, the rest in the document's.
ColumnTexts Testi(const KorCartella &cartella, int idAppText)
{
    return ColumnTexts(AppText(idAppText), cartella.GetLangModule());
}

// Gives a view with name, number and system flag but no columns; the callers add these before the
// view goes into a ListaViste.
Vista VistaVuota(const KorCartella &cartella, int idAppText, int nr, bool diSistema)
{
    Vista vista(Testi(cartella, idAppText));
    vista.SetNrVista(nr);
    vista.SetDiSistema(diSistema);
    return vista;
}

// Adds the columns in the order of ids. larghezzaPrima applies to the first one alone: three ids
// with 400 give the widths 400, 0 and 0.
void AggiungiColonne(const KorCartella &cartella,
                     Vista &vista,
                     const QVector<int> &ids,
                     int larghezzaPrima = 0)
{
    for (int i = 0; i < ids.size(); ++i) {
        vista.AggiungiColonna(BaseColumns::createBaseColumn(
            ids[i], Parametri(cartella), 0, i == 0 ? larghezzaPrima : 0));
    }
}

// The columns every view of a table starts with.
const QVector<int> &ColonneSistema()
{
    static const QVector<int> ids{
        BaseColumns::CD_BASE_INDEX, BaseColumns::CD_BASE_SYSCOD, BaseColumns::CD_BASE_SECTION};
    return ids;
}

// Both ends of the range are included. Removal and the change of an XML name depend on this test,
// so it decides which tables the user may take away or rename in the XML.
bool IsTabellaUtente(int id)
{
    return id >= KorCartella::IdPrimaTabellaUtente && id <= KorCartella::IdUltimaTabellaUtente;
}

void SegnaModificata(KorCartella &cartella)
{
    cartella.SetModificata(true);
}

} // namespace

// With parametri the language is settled before a table exists, because the table texts are taken
// from the document's language module. Without parametri the document keeps its locale and the
// application gets default parameters. Without an application the settings table is all that is
// made, and that counts as success.
bool TabelleCartella::CreaTabelle(KorCartella &cartella, ParametriNuovaCartella *parametri)
{
    if (parametri) {
        // The language asked for is replaced by the locale of the module found for it, and the
        // caller's parametri change too. If no module is found, the text given is used as it
        // stands.
        if (LanguageDll *lingue = LanguageDll::Instance()) {
            if (const LangModule *modulo = lingue->GetLangModule(parametri->lingua))
                parametri->lingua = modulo->Locale();
        }
        cartella.GetParametri().SetLocaleCreazione(parametri->lingua);
        cartella.GetParametri().SetLocale(parametri->lingua);
    }
    CreaTabellaSyskey(cartella);
    KorAction *applicazione = cartella.GetApplicazione();
    if (!applicazione)
        return true;
    return applicazione->CreaTabelle(parametri ? *parametri : ParametriNuovaCartella());
}

// May be called repeatedly: a settings table already set is kept, and one present under its id but
// not yet set is adopted. Only when neither exists is a hidden one built.
void TabelleCartella::CreaTabellaSyskey(KorCartella &cartella)
{
    if (cartella.GetTabellaImpostazioni())
        return;
    if (KDTabDati *esistente = cartella.GetDataUnit(KorCartella::IdTabellaSyskey)) {
        cartella.SetTabellaImpostazioni(esistente);
        return;
    }
    auto tabella = std::make_unique<KDTabDati>(&cartella, KorCartella::IdTabellaSyskey);
    tabella->SetTesti(Testi(cartella, AppText::SYSKEY_NOMETAB));
    Vista vista = VistaVuota(cartella, AppText::NOMEVISTABASE, 1, true);
    AggiungiColonne(cartella,
                    vista,
                    {BaseColumns::CD_SYSKEY_ID_KEY1,
                     BaseColumns::CD_SYSKEY_ID_KEY2,
                     BaseColumns::CD_SYSKEY_ID_KEY3,
                     BaseColumns::CD_SYSKEY_ID_VALUE1});
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetSalvaDati(true);
    tabella->SetOrdine(OrdineSyskey);
    tabella->SetVisibile(false);
    // Kept before release(), which leaves the unique_ptr empty; from then on the document owns the
    // table.
    KDTabDati *fatta = tabella.get();
    cartella.AggiungiDataUnit(tabella.release());
    cartella.SetTabellaImpostazioni(fatta);
}

// Callers ask before they change anything, so a refusal leaves the document as it was.
bool TabelleCartella::ConfermaSenzaUndo()
{
    return ToolMgr::GetDialoghi()->questionMsg(AppMsg(AppMsg::NESSUNUNDODOPO));
}

// The history has to go first, as its steps point to the table and the second call takes the table
// out of the document. If the newest step is A, B touches this table and C is older, A stays while
// B and C go.
void TabelleCartella::RimuoviConUndo(KorCartella &cartella, KDTabDati *tabella)
{
    cartella.GetStoriaUndo()->RimuoviDataUnit(tabella);
    cartella.RimuoviDataUnit(tabella, true);
}

KDTabDati *TabelleCartella::AggiungiTabellaDocumenti(KorCartella &cartella, bool avviso)
{
    // An existing table is returned without a question, since nothing changes. With avviso set,
    // null means that the user refused.
    if (KDTabDati *esistente = cartella.GetDataUnit(KorCartella::IdTabellaDocumenti))
        return esistente;
    if (avviso && !ConfermaSenzaUndo())
        return nullptr;
    return CreaTabellaDocumenti(cartella);
}

bool TabelleCartella::RimuoviTabellaDocumenti(KorCartella &cartella)
{
    KDTabDati *tabella = cartella.GetDataUnit(KorCartella::IdTabellaDocumenti);
    if (!tabella || !ConfermaSenzaUndo())
        return false;
    RimuoviConUndo(cartella, tabella);
    return true;
}

KDTabDati *TabelleCartella::CreaTabellaDocumenti(KorCartella &cartella)
{
    return TabellaDocumentiParametri(cartella, KorCartella::IdTabellaDocumenti);
}

KDTabDati *TabelleCartella::CreaTabellaParametri(KorCartella &cartella)
{
    return TabellaDocumentiParametri(cartella, KorCartella::IdTabellaParametri);
}

// Builds either of two similar tables; id selects the texts, the columns and whether the first
// view is a system view. An existing table is returned untouched and does not mark the document as
// modified.
KDTabDati *TabelleCartella::TabellaDocumentiParametri(KorCartella &cartella, int id)
{
    if (KDTabDati *esistente = cartella.GetDataUnit(id))
        return esistente;
    const bool documenti = id == KorCartella::IdTabellaDocumenti;
    auto tabella = std::make_unique<KDTabDati>(&cartella, id);
    tabella->SetTesti(Testi(
        cartella, documenti ? AppText::TABDOCUMENTS_NOMETAB : AppText::TABPARAMETERS_NOMETAB));
    tabella->SetSalvaDati(true);
    tabella->SetOrdine(OrdineDocumenti);
    // A blank row gives the new table a first line to type into.
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), true);

    Vista base = VistaVuota(cartella, AppText::NOMEVISTABASE, 1, documenti);
    if (documenti) {
        AggiungiColonne(cartella,
                        base,
                        {BaseColumns::CD_BASE_ROW_ID,
                         BaseColumns::CD_BASE_DESCRIPTION,
                         BaseColumns::CD_BASE_ATTACHEMENTS,
                         BaseColumns::CD_BASE_ARCHIVED_DATE,
                         BaseColumns::CD_BASE_ARCHIVED_NOTES},
                        400);
    } else {
        AggiungiColonne(cartella,
                        base,
                        {BaseColumns::CD_SYSKEY_ID_KEY1,
                         BaseColumns::CD_SYSKEY_ID_KEY2,
                         BaseColumns::CD_SYSKEY_ID_KEY3,
                         BaseColumns::CD_BASE_DESCRIPTION,
                         BaseColumns::CD_SYSKEY_ID_VALUE1});
    }
    // Copied once the columns are in, so both views have the same ones; a column added to base
    // after this point would be missing here. The copy then gets its own names and number, loses
    // the system flag and shows its columns.
    Vista completa = base;
    completa.SetNomi(Testi(cartella, AppText::NOMEVISTACOMPLETA), true);
    completa.SetNrVista(2);
    completa.SetDiSistema(false);
    completa.NascondiTutteColonne(false);
    ListaViste viste;
    viste.SetVista(base);
    viste.AggiungiVista(completa);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetVisibile(true);
    KDTabDati *fatta = tabella.get();
    cartella.AggiungiDataUnit(tabella.release());
    SegnaModificata(cartella);
    return fatta;
}

// Prepares table id as an empty table with the views of the source; rows are the caller's
// business. The two ids must differ, since an existing target is emptied and would be the source
// itself. CreaTabellaEstrai and CreaVistaDerivata both rule that out beforehand.
KDTabDati *TabelleCartella::AggiungiTabDatiCopia(KorCartella &cartella, int id, int idSorgente)
{
    KDTabDati *sorgente = cartella.GetDataUnit(idSorgente);
    if (!sorgente)
        return nullptr;
    KDTabDati *tabella = cartella.GetDataUnit(id);
    if (!tabella) {
        auto nuova = std::make_unique<KDTabDati>(&cartella, id);
        nuova->SetNcdChiave1(sorgente->GetNcdChiave1());
        nuova->SetNcdChiave2(sorgente->GetNcdChiave2());
        tabella = nuova.get();
        cartella.AggiungiDataUnit(nuova.release());
    } else {
        // An existing table is emptied and used again instead of being replaced, so pointers to it
        // stay valid.
        RigaList vuota;
        vuota.idLista = RigaList::IdListaBase;
        tabella->SetRighe(vuota);
    }
    tabella->NotifyViewBeginResetTable();
    // Cuts the links to whatever the table showed before. Callers set their own links after this
    // method returns; set earlier, they would be wiped here.
    tabella->SetAttributo23(0);
    tabella->SetAttributoNonSalvato(0);
    tabella->SetTabellaOrigine(0);
    if (id == KorCartella::IdTabellaLavoro) {
        tabella->SetOrdine(OrdineLavoro);
        tabella->SetTesti(Testi(cartella, AppText::ESTRAI_NOMETAB));
    } else if (id == KorCartella::IdTabellaTestiMemorizzati) {
        tabella->SetOrdine(OrdineTestiMemorizzati);
        tabella->SetTesti(Testi(cartella, AppText::ESEMPI_NOMETAB));
    } else if (id == KorCartella::IdTabellaArchivio) {
        tabella->SetOrdine(OrdineArchivio);
        tabella->SetTesti(Testi(cartella, AppText::ESEMPI_NOMETAB));
    }
    tabella->SetListaViste(sorgente->GetListaViste());
    tabella->NotifyViewEndResetTable();
    return tabella;
}

// Fills the work table with a copy of one list of the source. Asking for an extract of the work
// table itself returns it unchanged, as preparing it would empty the rows to be copied. A list the
// source lacks gives an empty extract.
KDTabDati *TabelleCartella::CreaTabellaEstrai(KorCartella &cartella, int idTabella, int lista)
{
    KDTabDati *sorgente = cartella.GetDataUnit(idTabella);
    if (!sorgente)
        return nullptr;
    if (idTabella == KorCartella::IdTabellaLavoro)
        return sorgente;
    KDTabDati *tabella = AggiungiTabDatiCopia(cartella, KorCartella::IdTabellaLavoro, idTabella);
    if (!tabella)
        return nullptr;
    const AppText testi(AppText::ESTRAI_NOMETAB);
    tabella->SetNome(testi.GetTextProgramma());
    if (sorgente->ListaEsiste(lista)) {
        RigaList righe = sorgente->GetRigaList(lista);
        righe.idLista = RigaList::IdListaBase;
        // The table is empty here and its views are reset below: the copy
        // moves in without a second one.
        tabella->GetRigaList(RigaList::IdListaBase) = std::move(righe);
        tabella->SetModificato(true);
    }
    // Has to follow AggiungiTabDatiCopia, which sets it to 0. This value also makes
    // CreaVistaDerivata refuse the extract as a source.
    tabella->SetTabellaOrigine(idTabella);
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        riga.protezione = 1;
        // The copy has the same rows in the same order, so i is also the row's index in the source
        // list: the third row gets origin index 2. Sorting or filtering before this loop would
        // make the origins point to other rows.
        riga.SetOrigine(PosizioneCella(idTabella, lista, i, PosizioneCella::CAMPO_RIGA, 0));
    }
    tabella->SetIntestazione(ColumnTexts(testi, nullptr).intestazione + QStringLiteral(" (")
                             + sorgente->GetIntestazioneONome() + QStringLiteral(")"));
    tabella->SetSolaLettura(false);
    tabella->SetVisibile(true);
    tabella->NotifyViewResetTable();
    return tabella;
}

KDTabDati *TabelleCartella::CreaTabellaTestiMemorizzati(KorCartella &cartella, int idTabella)
{
    return CreaVistaDerivata(
        cartella, KorCartella::IdTabellaTestiMemorizzati, idTabella, RigaList::IdListaTemplates);
}

KDTabDati *TabelleCartella::CreaTabellaArchivio(KorCartella &cartella, int idTabella, int lista)
{
    // Lists numbered below the templates list are no archive and give null; the templates list
    // itself is accepted.
    if (lista < RigaList::IdListaTemplates)
        return nullptr;
    return CreaVistaDerivata(cartella, KorCartella::IdTabellaArchivio, idTabella, lista);
}

// Shared by the stored texts and the archive: table id receives its own copy of one list of the
// source, so edits to it do not reach the source by themselves. Null comes back when the source is
// missing, is the target itself or is a derived table.
KDTabDati *
TabelleCartella::CreaVistaDerivata(KorCartella &cartella, int id, int idTabella, int lista)
{
    KDTabDati *sorgente = cartella.GetDataUnit(idTabella);
    // Views never chain: no view of a view or of an extract.
    if (!sorgente || idTabella == id || sorgente->GetAttributo23() != 0
        || sorgente->GetTabellaOrigine() != 0)
        return nullptr;
    cartella.GetTabelleModificate();
    KDTabDati *tabella = AggiungiTabDatiCopia(cartella, id, idTabella);
    if (!tabella)
        return nullptr;
    RigaList righe;
    if (sorgente->ListaEsiste(lista))
        righe = sorgente->GetRigaList(lista);
    // In its own list the source rows carry the number lista, but here they become the base list
    // of the view and need that list's number.
    righe.idLista = RigaList::IdListaBase;
    tabella->SetRighe(righe);
    // If the source list is missing or empty, the view still gets a row to type into.
    if (tabella->GetNumeroRighe() == 0)
        tabella->AggiungiRigaVuota();
    const ColumnTexts testi =
        Testi(cartella,
              id == KorCartella::IdTabellaTestiMemorizzati ? AppText::ESEMPI_NOMETAB
                                                           : AppText::ARCHIVIO_NOMETAB);
    tabella->SetTesti(testi);
    // Source table and list together tell which rows the view stands for. Both must be set after
    // AggiungiTabDatiCopia, which clears them. A value other than 0 in the first also marks this
    // table as a view, which the test at the top refuses as a source.
    tabella->SetAttributo23(idTabella);
    tabella->SetAttributoNonSalvato(lista);
    tabella->SetIntestazione(
        QStringLiteral("%1 (%2)").arg(testi.intestazione, sorgente->GetIntestazioneONome()));
    tabella->SetSolaLettura(false);
    tabella->SetVisibile(true);
    // Freshly copied: nothing to write back until the user edits it.
    tabella->SetModificato(false);
    return tabella;
}

// Uses the work table, so an extract shown there before is replaced. The caller gets an empty
// table with the system columns and three text columns, and has to fill in the rows.
KDTabDati *TabelleCartella::CreaTabellaDifferenze(KorCartella &cartella)
{
    KDTabDati *tabella = cartella.GetDataUnit(KorCartella::IdTabellaLavoro);
    if (!tabella) {
        tabella = new KDTabDati(&cartella, KorCartella::IdTabellaLavoro);
        cartella.AggiungiDataUnit(tabella);
    }
    Vista vista;
    vista.SetNrVista(1);
    AggiungiColonne(cartella, vista, ColonneSistema());
    struct Colonna
    {
        int ncd;
        const char *testo;
        int larghezza;
    };
    static const Colonna colonne[] = {
        {CD_DIFF_DESCRIPTION, QT_TRANSLATE_NOOP("TabelleCartella", "Description;Description"), 800},
        {CD_DIFF_VALUE_ACTUAL, QT_TRANSLATE_NOOP("TabelleCartella", "Actual;Actual"), 900},
        {CD_DIFF_VALUE_PREC, QT_TRANSLATE_NOOP("TabelleCartella", "Previous;Previous"), 900},
    };
    // Each text has two halves. The one before the semicolon is taken untranslated, so it is the
    // same in every language; the one behind it comes from the translation and is the visible
    // text. "Actual;Attuale" as a translation shows Attuale and keeps Actual inside. A translation
    // without a semicolon leaves the visible text empty.
    for (const Colonna &c : colonne) {
        const QString testo = QCoreApplication::translate("TabelleCartella", c.testo);
        const QStringList parti = testo.split(QLatin1Char(';'));
        TipoColonna colonna(
            ColumnTexts(parti.value(1),
                        QString::fromLatin1(c.testo).section(QLatin1Char(';'), 0, 0),
                        parti.value(1),
                        QString()),
            c.ncd,
            TipoDefCampo(TipoDefCampo::TESTO),
            c.larghezza);
        colonna.SetVisible(true);
        vista.AggiungiColonna(colonna);
    }
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    // Views, rows and texts change together between the two notifications, so attached views
    // reload once, when the table is complete.
    tabella->NotifyViewBeginResetTable();
    tabella->SetListaViste(viste);
    RigaList vuota;
    vuota.idLista = RigaList::IdListaBase;
    tabella->GetRigaList(RigaList::IdListaBase) = vuota;
    // Clears the links of a former view or extract, otherwise the table would still count as
    // derived from its old source.
    tabella->SetAttributo23(0);
    tabella->SetAttributoNonSalvato(0);
    tabella->SetTabellaOrigine(0);
    tabella->SetOrdine(OrdineLavoro);
    tabella->SetTesti(Testi(cartella, AppText::CAPTION_TAB_DIFFERENZE));
    tabella->SetVisibile(true);
    tabella->NotifyViewEndResetTable();
    return tabella;
}

// Returns the table with this name, or makes it if there is none, so a result does not prove that
// it is new. Null means that both names are empty, that the name belongs to a data unit of another
// kind, or that the user range is full.
KDTabDati *
TabelleCartella::AggiungiTabellaUtente(KorCartella &cartella, QString nome, QString nomeXml)
{
    if (nome.isEmpty())
        nome = nomeXml;
    if (nomeXml.isEmpty())
        nomeXml = nome;
    // Each empty name has just been filled from the other, so an empty nome here means that both
    // were empty.
    if (nome.isEmpty())
        return nullptr;
    if (KorDataUnit *esistente = cartella.TrovaDataUnitNome(nome, false))
        return qobject_cast<KDTabDati *>(esistente);
    if (KorDataUnit *esistente = cartella.TrovaDataUnit(nomeXml, false))
        return qobject_cast<KDTabDati *>(esistente);

    // Takes the lowest free id, so the number of a removed table is used again: with the first and
    // third id taken, the second is chosen.
    int id = KorCartella::IdPrimaTabellaUtente;
    while (id <= KorCartella::IdUltimaTabellaUtente && cartella.TrovaDataUnitId(id))
        ++id;
    // Ids from 22000 belong to table copies: the user range is full.
    if (id > KorCartella::IdUltimaTabellaUtente)
        return nullptr;

    auto tabella = std::make_unique<KDTabDati>(&cartella, id);
    tabella->SetNome(nome);
    tabella->SetNomeXml(nomeXml);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(TipoRiga(), true);
    Vista vista = VistaVuota(cartella, AppText::NOMEVISTABASE, 1, true);
    QVector<int> ids = ColonneSistema();
    ids << BaseColumns::CD_BASE_ROW_ID << BaseColumns::CD_BASE_DESCRIPTION;
    AggiungiColonne(cartella, vista, ids);
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(OrdineTabellaUtente);
    KDTabDati *fatta = tabella.get();
    cartella.AggiungiDataUnit(tabella.release());
    // Set on the table once the document has it, so the new table counts as changed even though it
    // holds just a blank row.
    fatta->SetModificato(true);
    return fatta;
}

KDTabDati *TabelleCartella::InserisciTabellaUtente(KorCartella &cartella, bool avviso)
{
    if (avviso && !ConfermaSenzaUndo())
        return nullptr;
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const QString etichetta =
        QCoreApplication::translate("TabelleCartella", "Insert new table name");
    for (;;) {
        QString nome;
        if (!dialoghi->getText(etichetta, nome) || nome.isEmpty())
            return nullptr;
        // A taken name brings the question up again. Without this test AggiungiTabellaUtente would
        // return the existing table as if it had been inserted. Cancelling or leaving the name
        // empty is the way out of the loop.
        if (cartella.TrovaDataUnitNome(nome, false) || cartella.TrovaDataUnit(nome, false))
            continue;
        return AggiungiTabellaUtente(cartella, nome, nome);
    }
}

// Offers the user tables as pairs of id and heading, then asks for confirmation, and removes
// nothing before both answers are in. False means there was nothing to offer or the user backed
// out.
bool TabelleCartella::RimuoviTabelleUtente(KorCartella &cartella)
{
    QList<QPair<QString, QString>> candidati;
    for (KDTabDati *tabella : cartella.GetListaDataUnit(false, false)) {
        if (IsTabellaUtente(tabella->GetId()))
            candidati.append({QString::number(tabella->GetId()), tabella->GetIntestazioneONome()});
    }
    if (candidati.isEmpty())
        return false;
    QStringList selezionati;
    if (!IDialoghiTabelle::Get()->SceltaLista(
            QCoreApplication::translate("TabelleCartella", "Remove table"),
            QString::fromLatin1(HelpRimuoviTabella),
            candidati,
            false,
            selezionati))
        return false;
    if (!ConfermaSenzaUndo())
        return false;
    // The dialog answers with the ids as text, and each table is looked up again by its id, so one
    // no longer in the document is skipped.
    for (const QString &testo : selezionati) {
        bool ok = false;
        const int id = testo.toInt(&ok);
        // Only the offered user tables may go, whatever the dialog answers.
        if (ok && IsTabellaUtente(id)) {
            if (KDTabDati *tabella = cartella.GetDataUnit(id))
                RimuoviConUndo(cartella, tabella);
        }
        SegnaModificata(cartella);
    }
    return true;
}

// Makes a further table on each call, with the keys and views of the source but without its rows
// or texts. The first free id of the copies' range is taken, and the search has no upper limit.
KDTabDati *TabelleCartella::AggiungiTabDati(KorCartella &cartella, int idSorgente)
{
    KDTabDati *sorgente = cartella.GetDataUnit(idSorgente);
    if (!sorgente)
        return nullptr;
    int id = KorCartella::IdPrimaTabellaCopia;
    while (cartella.TrovaDataUnitId(id))
        ++id;
    auto tabella = std::make_unique<KDTabDati>(&cartella, id);
    tabella->SetNcdChiave1(sorgente->GetNcdChiave1());
    tabella->SetNcdChiave2(sorgente->GetNcdChiave2());
    KDTabDati *fatta = tabella.get();
    cartella.AggiungiDataUnit(tabella.release());
    fatta->NotifyViewBeginResetTable();
    fatta->SetListaViste(sorgente->GetListaViste());
    fatta->NotifyViewEndResetTable();
    return fatta;
}

// The dialog collects the changes by table id and they are applied here, all in one undo step, so
// a single undo takes back the changes to several tables. Cancelling changes nothing and returns
// false.
bool TabelleCartella::ModificaTabelle(KorCartella &cartella,
                                      int idTabella,
                                      int nrVista,
                                      QWidget *genitore)
{
    QMap<int, StruTabelleModificate> modificate;
    if (!IDialoghiTabelle::Get()->ListaTabelle(
            cartella.GetApplicazione(), idTabella, nrVista, genitore, modificate))
        return false;
    std::unique_ptr<ListaOperazioniUndo> passo;
    for (auto it = modificate.cbegin(); it != modificate.cend(); ++it) {
        KDTabDati *tabella = cartella.GetDataUnit(it.key());
        if (!tabella)
            continue;
        // Made at the first table found, so a dialog answer without existing tables creates no
        // step. If the tables are then skipped below, the step stays empty and the history
        // discards it.
        if (!passo)
            passo = std::make_unique<ListaOperazioniUndo>(&cartella,
                                                          AppText(AppText::UNDO_MODIFICAVISTA));
        const ListaViste &viste = tabella->GetListaViste();
        QString nomeVista;
        if (!viste.GetNomeVista(viste.GetNrVistaAt(0), nomeVista) || nomeVista.isEmpty())
            continue;
        const StruTabelleModificate &modifica = it.value();
        // The operation must take the old values before the setters below run; afterwards the
        // table holds the new ones. viste refers to the table's own list, so it too has to be
        // saved before SetListaViste.
        OperazioneUndo *operazione = passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella);
        // Undo gives back the name, XML name and visibility too.
        operazione->SetTabellaSalvata(tabella->GetNome(), tabella->GetNomeXml(), tabella->IsVisibile());
        tabella->SetModificato(true);
        if (modifica.viste.Count() > 0) {
            operazione->SetListaVisteSalvata(viste);
            tabella->SetListaViste(modifica.viste);
        }
        // An unset optional means that the dialog left the visibility alone, which differs from a
        // false that hides the table. For the texts below an empty string has that meaning, so a
        // name cannot be cleared this way.
        if (modifica.visibile.has_value() && *modifica.visibile != tabella->IsVisibile())
            tabella->SetVisibile(*modifica.visibile);
        if (!modifica.intestazione.isEmpty()
            && modifica.intestazione != tabella->GetIntestazioneONome()) {
            operazione->SetIntestazioneSalvata(tabella->GetIntestazioneONome());
            tabella->SetIntestazione(modifica.intestazione);
        }
        if (!modifica.nome.isEmpty() && modifica.nome != tabella->GetNome())
            tabella->SetNome(modifica.nome);
        // The XML name of a table outside the user range stays fixed, even if the dialog returns
        // another one.
        if (!modifica.nomeXml.isEmpty() && modifica.nomeXml != tabella->GetNomeXml()
            && IsTabellaUtente(tabella->GetId()))
            tabella->SetNomeXml(modifica.nomeXml);
    }
    if (passo)
        cartella.GetStoriaUndo()->AggiungiPasso(std::move(passo));
    cartella.AggiornaApplicazione();
    emit cartella.TabVisibilityChanged();
    return true;
}

// Carries a changed column set to the tables whose attribute 21 equals tipo. If a column is marked
// as deleted, the deleted fields are taken out of the table; otherwise its views alone are
// updated. A null passo makes the change without an undo record.
void TabelleCartella::ApplicaModificaColonne(KorCartella &cartella,
                                             int tipo,
                                             const Vista &colonne,
                                             ListaOperazioniUndo *passo)
{
    const bool conCancellate = std::any_of(colonne.GetColonne().cbegin(),
                                           colonne.GetColonne().cend(),
                                           [](const TipoColonna &c) { return c.IsCancellata(); });
    for (KDTabDati *tabella : cartella.GetListaDataUnit(false, true)) {
        if (tabella->GetAttributo21() != tipo)
            continue;
        if (passo) {
            OperazioneUndo *operazione = nullptr;
            // Deleting columns also costs data, so the rows are saved along with the views, but
            // just for tables that store their data. In the other cases the views are enough.
            if (conCancellate && tabella->IsSalvaDati()) {
                operazione = passo->AggiungiOperazione(OperazioneUndo::LISTA_SOSTITUITA, tabella);
                operazione->SetRighe(tabella->GetRighe());
            } else {
                operazione = passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella);
            }
            operazione->SetListaVisteSalvata(tabella->GetListaViste());
        }
        if (conCancellate) {
            tabella->RimuoviCampiCancellati(colonne);
        } else {
            // Changed as a copy and set back whole, so the table receives the finished list
            // through its setter.
            ListaViste viste = tabella->GetListaViste();
            viste.AggiornaCampi(colonne);
            tabella->SetListaViste(viste);
        }
        tabella->NotifyViewResetTable();
    }
}

// Runs the changes an older document needs, chosen by the highest and the last version that saved
// it. A highest version of 6.0.0 goes through both blocks. With 8.1.0 as the highest and 7.5.0 as
// the last, the second block alone runs. The application's own update comes last and decides the
// result; without an application it is true.
bool TabelleCartella::AggiornaStrutturaVersione(KorCartella &cartella)
{
    const CProgrVersionNum massima(cartella.GetVersioneMassimaSalvataggio());
    const CProgrVersionNum ultima(cartella.GetVersioneUltimoSalvataggio());
    KorAction *applicazione = cartella.GetApplicazione();
    const QList<KDTabDati *> tabelle = cartella.GetListaDataUnit(false, true);

    if (massima < CProgrVersionNum(7, 0, 0)) {
        for (KDTabDati *tabella : tabelle) {
            // Tables that already have the column are passed over, so a second run does not insert
            // it twice.
            if (tabella->NcdExist(BaseColumns::CD_BASE_SECTION))
                continue;
            TipoColonna sezione =
                BaseColumns::createBaseColumn(BaseColumns::CD_BASE_SECTION, Parametri(cartella));
            sezione.SetVisible(true);
            ListaViste viste = tabella->GetListaViste();
            viste.InserisciCampo(sezione, BaseColumns::CD_BASE_SYSCOD);
            tabella->SetListaViste(viste);
        }
        if (KDTabDati *impostazioni = cartella.GetTabellaImpostazioni()) {
            constexpr int AttributoLunghezzaMassima = TipoColonna::ATTR_LUNGHEZZAMAX;
            const TipoColonna valore =
                impostazioni->GetColonnaByNcd(BaseColumns::CD_SYSKEY_ID_VALUE1);
            // Written back only if there is a limit to remove, which leaves a settings table
            // without one untouched.
            if (valore.IsValid() && !valore.GetAttributo(AttributoLunghezzaMassima).isEmpty()) {
                ListaViste viste = impostazioni->GetListaViste();
                viste.SetAttributoColonna(
                    BaseColumns::CD_SYSKEY_ID_VALUE1, AttributoLunghezzaMassima, QString());
                impostazioni->SetListaViste(viste);
            }
        }
        if (applicazione)
            applicazione->SetVersioneDati(cartella.GetParametri().arrotonda.GetMode());
    }

    if (massima < CProgrVersionNum(8, 0, 5) || ultima < CProgrVersionNum(8, 0, 0)) {
        for (KDTabDati *tabella : tabelle) {
            RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
            // Names already present are kept; only lists without an XML name get their texts.
            if (lista.nomeXml.isEmpty())
                lista.ImpostaTesti(true);
        }
    }
    return !applicazione || applicazione->AggiornaDopoLettura();
}
