/*
 * Carries out the command of a table cell, such as the next date, the next number, a similar row
 * or an amount with its VAT worked out. EseguiMacroEnabled tells whether a cell offers a command
 * and prepares its caption; EseguiMacro chooses the method by table and column. The methods for a
 * single row change a copy of it and pass the copy to ModificaRiga, so an earlier false leaves the
 * table as it was. IncollaMovimentoRicorrente may write several rows, and therefore edits the
 * table and builds the undo step itself.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/table/strueseguimacro.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/model/smartfillbase.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipocalciva.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <memory>

namespace {

constexpr int kData = 1010;
constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kDataDocumento = 1015;
constexpr int kDataScadenza = 1016;
constexpr int kData1017 = 1017;
constexpr int kDataValuta = 1018;
constexpr int kDocProtocollo = 1019;
constexpr int kApertura = 1024;
constexpr int kDocFattura = 1031;
constexpr int kBudget = 1035;
constexpr int kAperturaDivisa = 1051;
constexpr int kDataFine = 1060;
constexpr int kCodiceIva = 1111;
constexpr int kDare = 1350;    // Category in income and expense
constexpr int kAvere = 1351;   // Income
constexpr int kImporto = 1352; // Expenses
constexpr int kConto = 1357;
constexpr int kImportoDivisa = 1371;

// Rows searched upwards for a base date, the current one included.
constexpr int kRigheData = 20;
// The program shortcut that runs a cell's command.
constexpr int kScorciatoiaComando = 4;

// An empty text removes the field instead of storing an empty value, so copying from an empty
// source clears the target.
void Imposta(TipoRiga &riga, int ncd, const QString &testo)
{
    if (testo.isEmpty())
        riga.CampoDatiRemove(ncd);
    else
        riga.CampoDatiSetString(ncd, testo);
}

QString Etichetta(int id)
{
    return ContaText(id).Arg(shortcutText(kScorciatoiaComando)).GetTextProgramma();
}

// The nearest non-empty value of the column above the row.
QString ValoreSopra(const RigaList &righe, int riga, int ncd)
{
    // Starts one row above, so the row's own value never counts; the first row gets an empty
    // result.
    for (int i = riga - 1; i >= 0; --i) {
        const QString valore = righe.At(i).CampoDatiGetString(ncd);
        if (!valore.isEmpty())
            return valore;
    }
    return QString();
}

} // namespace

// Returns the row whose description begins with testo and sorts first. With "Rent May" in row 3,
// "Rent April" in row 8 and "Rent May" in row 9, the text "rent" takes row 9, then row 8, and row
// 3 does not replace it. An empty testo matches any row that has a description.
bool TrovaRigaSimile(const RigaList &righe, int rigaEsclusa, const QString &testo, int &trovata)
{
    trovata = -1;
    QString migliore;
    for (int i = righe.Count() - 1; i >= 0; --i) {
        // Passing -1 excludes no row, as the index never gets there.
        if (i == rigaEsclusa)
            continue;
        const QString descrizione = righe.At(i).CampoDatiGetString(kDescrizione);
        if (descrizione.isEmpty() || !descrizione.startsWith(testo, Qt::CaseInsensitive))
            continue;
        // Strictly less, so among equal descriptions the one lowest in the table, met first, is
        // kept. This comparison is case-sensitive although the match above ignores case.
        if (trovata < 0 || descrizione < migliore) {
            trovata = i;
            migliore = descrizione;
        }
    }
    return trovata >= 0;
}

KDTabDati *ContBase::TabellaComando(int idTabella) const
{
    KorCartella *cartella = GetCartella();
    return cartella ? cartella->GetDataUnit(idTabella) : nullptr;
}

bool ContBase::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    macro.testoComando.clear();
    KDTabDati *tabella = TabellaComando(macro.idTabella);
    if (tabella == nullptr)
        return false;
    if (macro.idTabella == ID_TAB_CONTI) {
        // The command belongs to one opening column at a time, the currency amount in
        // multi-currency accounting and the base amount otherwise. EseguiMacro makes the same
        // choice, and the two must stay in step.
        const int colonna =
            IsContDoppia() && datiBaseConta.conMultiDivisa ? kAperturaDivisa : kApertura;
        if (macro.campo != colonna)
            return false;
        TipoRiga riga;
        // With an empty opening amount the method still returns true but leaves the caption empty.
        if (tabella->GetRiga(macro.riga, riga) && !riga.CampoDatiGetString(colonna).isEmpty())
            macro.testoComando = Etichetta(ContaText::TXT_INVERIIMPORTO);
        return true;
    }
    if (macro.idTabella != ID_TAB_MOVIMENTI)
        return false;
    int id = -1;
    // Only the columns with a caption are listed; EseguiMacro accepts others as well, for example
    // kDataScadenza and kDocProtocollo.
    switch (macro.campo) {
    case kData:
    case kDataValuta:
        id = ContaText::TXT_F6_COLDATA;
        break;
    case kDataDocumento:
        id = ContaText::TXT_F6_COLDATADOC;
        break;
    case kDoc:
        id = ContaText::TXT_F6_COLDOC;
        break;
    case kDocFattura:
        id = ContaText::TXT_F6_COLDOCINVOICE;
        break;
    case kDescrizione:
        id = ContaText::TXT_F6_COLDES;
        break;
    case kCodiceIva: {
        TipoRiga riga;
        tabella->GetRiga(macro.riga, riga);
        // The caption depends on the VAT code of the row: a code working on amounts without VAT
        // announces a subtraction. IMPORTO_IVA offers no command, in agreement with
        // MacroCodiceIva, which refuses it.
        TipoCalcIva iva(this);
        iva.LeggiCodiceIva(riga);
        if (iva.importoBaseIs == TipoCalcIva::IMPORTO_IVA)
            return false;
        id = iva.importoBaseIs == TipoCalcIva::IMPORTO_SENZA_IVA
                 ? ContaText::TXT_F6_COLIVACOD_SUBTRACT
                 : ContaText::TXT_F6_COLIVACOD;
        break;
    }
    default:
        return false;
    }
    macro.testoComando = Etichetta(id);
    return true;
}

bool ContBase::EseguiMacro(StruEseguiMacro &macro)
{
    KDTabDati *tabella = TabellaComando(macro.idTabella);
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(macro.riga))
        return false;
    const PosizioneCella posizione = macro.Posizione();
    const int campo = macro.campo;
    if (macro.idTabella == ID_TAB_CONTI || macro.idTabella == ID_TAB_CATEGORIE) {
        const bool multi = IsContDoppia() && datiBaseConta.conMultiDivisa;
        // The budget column accepts the sign change in either case, while the two opening columns
        // exclude each other.
        if (campo == kBudget || (campo == kApertura && !multi)
            || (campo == kAperturaDivisa && multi))
            return InvertiSegnoImporto(macro);
        return false;
    }
    if (macro.idTabella == ID_TAB_MOVIMENTI) {
        switch (campo) {
        case kData:
        case kDataValuta:
        case kDataScadenza:
        case kData1017:
        case kDataFine:
            return MacroData(posizione, macro.testo);
        case kDataDocumento:
            return MacroDataDocumento(posizione);
        case kDoc:
            macro.rigaDestinazione = macro.riga;
            return IncollaMovimentoRicorrente(posizione, macro.testo);
        case kDocFattura:
            // The invoice column has two commands: typed text completes the row from that text, an
            // empty cell takes the next number.
            if (macro.testo.trimmed().isEmpty()) {
                macro.rigaDestinazione = macro.riga;
                return MacroNumeroProgressivo(posizione, QString());
            }
            return CompletaRigaDaTesto(posizione, macro.testo, macro.descrizioneSuggerimento);
        case kDocProtocollo:
            macro.rigaDestinazione = macro.riga;
            return MacroNumeroProgressivo(posizione, QString());
        case kDescrizione:
            return ImportaRigaSimile(posizione, macro.testo);
        case kCodiceIva:
            // Without VAT in the accounting, the method is not even called.
            return datiBaseConta.conIva && MacroCodiceIva(posizione, macro.testo);
        default:
            return false;
        }
    }
    if (macro.idTabella == ID_TAB_BUDGET) {
        if (campo == kDescrizione)
            return ImportaRigaSimile(posizione, macro.testo);
        if (campo == kDoc) {
            // The table engine's own command: the next number of the series typed.
            macro.rigaDestinazione = macro.riga;
            return SmartFillBase::InserisciNumeroProgressivo(GetCartella(), posizione, macro.testo);
        }
        // The remaining budget columns are left to the base class.
        return KorAction::EseguiMacro(macro);
    }
    return false;
}

bool ContBase::InvertiSegnoImporto(const StruEseguiMacro &macro)
{
    KDTabDati *tabella = TabellaComando(macro.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(macro.riga, riga))
        return false;
    // Text being typed takes precedence over the stored value and is converted from the local
    // number format first; the stored one is already in the internal format.
    const QString importo = macro.testo.isEmpty() ? riga.CampoDatiGetString(macro.campo)
                                                  : CStringNumero::ConvLocalToSNum(macro.testo);
    const QString invertito = CStringNumero::ImportoInvertiSegno(importo);
    TipoRiga nuova(riga);
    const TipoColonna colonna = tabella->GetListaViste().GetColonnaByNcd(macro.campo);
    // In a numeric column the amount is stored as a decimal with the column's own rounding. Other
    // columns, and an empty result, go through Imposta as text.
    if (colonna.IsValid() && colonna.GetDefCampo().IsNumerico() && !invertito.isEmpty())
        nuova.CampoDatiSetDecimal(
            macro.campo, CDecimal(invertito), colonna.GetDefCampo().arrotondamento, 0);
    else
        Imposta(nuova, macro.campo, invertito);
    return GetCartella()->ModificaRiga(tabella, macro.riga, nuova);
}

// Writes the day after a base date, which is the typed one or the nearest found going up from the
// row.
bool ContBase::MacroData(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaComando(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    QString base;
    if (!testo.trimmed().isEmpty()) {
        // A typed date is a starting point too and not the result: typing 31 January stores 1
        // February.
        base = CStringNumero::ConvLocalDateToSNum(testo.trimmed());
    } else {
        const RigaList &righe = tabella->GetRighe();
        // The current row is read first, so repeating the command moves its date on by one day
        // each time. The search covers kRigheData rows at most: from row 30 it reads rows 30 to 11
        // and then gives up.
        for (int i = posizione.riga; i >= 0 && i > posizione.riga - kRigheData && base.isEmpty();
             --i)
            base = righe.At(i).CampoDatiGetString(posizione.campo);
    }
    if (base.isEmpty())
        return false;
    const QString data = CDate::AggiungiGiorni(base, 1);
    if (data.isEmpty())
        return false;
    TipoRiga nuova(riga);
    nuova.CampoDatiSetString(posizione.campo, data);
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

bool ContBase::MacroDataDocumento(const PosizioneCella &posizione)
{
    KDTabDati *tabella = TabellaComando(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    TipoRiga nuova(riga);
    // Copies the transaction date; if the row has none, the document date is cleared.
    Imposta(nuova, kDataDocumento, riga.CampoDatiGetString(kData));
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

bool ContBase::MacroNumeroProgressivo(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaComando(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    const RigaList &righe = tabella->GetRighe();
    // The typed text names the series, in capitals. Without it, the nearest value above in the
    // same column serves as the model.
    QString prefisso = testo.trimmed().toUpper();
    if (prefisso.isEmpty())
        prefisso = ValoreSopra(righe, posizione.riga, posizione.campo);
    QString valore = SmartFillBase::GetNextValoreAlphaNum(righe, posizione.campo, prefisso);
    // The series starts at 1 only when there is neither a model nor a next value. With a model but
    // no next value, valore stays empty and the field is removed.
    if (valore.isEmpty() && prefisso.isEmpty())
        valore = QStringLiteral("1");
    TipoRiga nuova(riga);
    Imposta(nuova, posizione.campo, valore);
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

// Replaces the current row with the first recurring transaction whose code matches testo and
// inserts the other matches below it. Everything is collected and completed in raccolte before the
// table is touched, so the early returns need nothing undone. Without a code it only puts in the
// next document number.
bool ContBase::IncollaMovimentoRicorrente(const PosizioneCella &posizione, const QString &testo)
{
    const QString codice = testo.trimmed().toUpper();
    if (codice.isEmpty())
        return MacroNumeroProgressivo(posizione, QString());
    if (posizione.idTabella != ID_TAB_MOVIMENTI || tabMovimenti == nullptr)
        return false;
    TipoRiga corrente;
    if (!tabMovimenti->GetRiga(posizione.riga, corrente))
        return false;
    KorCartella *cartella = GetCartella();
    cartella->GetTabelleModificate();

    RigaList raccolte;
    QString regola;
    bool conRegola = false;
    // One progress operation for the whole paste, a step per recurring row.
    const bool conRicorrenti = tabMovimenti->ListaEsiste(RigaList::IdListaTemplates);
    WaitToolGuard attesa(
        AppText(AppText::WAIT_OPERAZIONEINCORSO),
        conRicorrenti ? tabMovimenti->GetRigaList(RigaList::IdListaTemplates).Count() : 0);
    if (conRicorrenti) {
        const RigaList &ricorrenti = tabMovimenti->GetRigaList(RigaList::IdListaTemplates);
        for (int i = 0; i < ricorrenti.Count(); ++i) {
            // Canceled: nothing was changed yet.
            if (WaitTool *tool = attesa.GetWaitTool(); tool != nullptr && !tool->Step())
                return false;
            const TipoRiga &r = ricorrenti.At(i);
            const QString chiave = r.CampoDatiGetString(kDoc).trimmed().toUpper();
            // A DOCNUM row sets the numbering rule and is never pasted. It counts only while
            // nothing has been collected, and a later one replaces an earlier one: with DOCNUM in
            // rows 0, 3 and 7 and the first match in row 5, the rule of row 3 applies.
            if (chiave == QLatin1String("DOCNUM")) {
                if (raccolte.IsEmpty()) {
                    regola = r.CampoDatiGetString(kDescrizione).trimmed();
                    conRegola = true;
                }
                continue;
            }
            if (chiave != codice)
                continue;
            QString descrizione = r.CampoDatiGetString(kDescrizione);
            // Has to come before the test for a single asterisk, which these descriptions would
            // pass as well.
            if (descrizione.startsWith(QLatin1String("**")))
                continue;
            TipoRiga copia(r);
            // Only the first character goes: "*Rent" becomes "Rent", while "\*Rent" becomes
            // "*Rent" and so keeps a real asterisk.
            if (descrizione.startsWith(QLatin1Char('*'))
                || descrizione.startsWith(QLatin1String("\\*"))) {
                descrizione.remove(0, 1);
                Imposta(copia, kDescrizione, descrizione);
            }
            raccolte.AppendRiga(copia, false);
        }
    }
    if (raccolte.IsEmpty()) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTestoExtra(
                ContaMsg(ContaMsg::MOVRICORRENTINONTROVATI), codice, cartella);
        return false;
    }

    const RigaList &righe = tabMovimenti->GetRighe();
    QString numero;
    // The rule "0" asks for no number. The empty numero then clears the document field, which in
    // the copies still holds the code of the recurring transaction.
    if (conRegola && regola == QLatin1String("0")) {
        numero.clear();
    } else if (conRegola && !regola.isEmpty()) {
        // Any other rule is used as the model for the next number, or as the number itself if none
        // can be derived from it.
        numero = SmartFillBase::GetNextValoreAlphaNum(righe, kDoc, regola);
        if (numero.isEmpty())
            numero = regola;
    } else {
        // With no rule, or an empty one, the number continues from the nearest document number
        // above the row.
        const QString sopra = ValoreSopra(righe, posizione.riga, kDoc);
        numero = sopra.isEmpty() ? QString() : SmartFillBase::GetNextValoreAlphaNum(sopra);
    }

    QList<int> campi;
    const Vista &colonne = tabMovimenti->GetListaViste().GetCampi();
    for (int i = 0; i < colonne.Count(); ++i) {
        const TipoColonna colonna = colonne.GetColonna(i);
        // Deleted and protected system columns are not carried over from the current row.
        if (!colonna.IsCancellata() && !colonna.IsDiSistemaProtetto())
            campi.append(colonna.GetNrCampoDati());
    }
    for (int i = 0; i < raccolte.Count(); ++i) {
        TipoRiga &r = raccolte.At(i);
        for (const int ncd : campi) {
            // The current row only fills gaps: a recurring transaction with its own description
            // keeps it, and one without takes the description already typed in the row.
            if (r.CampoDatiGetString(ncd).isEmpty() && !corrente.CampoDatiGetString(ncd).isEmpty())
                r.CampoDatiSetString(ncd, corrente.CampoDatiGetString(ncd));
        }
        // Date and number are the exception to that rule: they replace what the recurring
        // transaction holds, and all the pasted rows share them. A current row without a date
        // leaves them without one.
        Imposta(r, kData, corrente.CampoDatiGetString(kData));
        Imposta(r, kDoc, numero);
        // The copy must not carry over the undo index of the recurring row it came from.
        r.indiceUndo = 0;
        r.CampoDatiRemove(2);
        // The application completes each row before it is stored.
        NotificaModifica(ID_TAB_MOVIMENTI, r);
    }
    // The first pasted row takes the place of the current one and so keeps its identity; the
    // others go in as new rows.
    raccolte.At(0).id = corrente.id;

    StoriaUndo *storia = cartella->GetStoriaUndo();
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHECOPIA));
    const PosizioneCella posRiga(ID_TAB_MOVIMENTI,
                                 RigaList::IdListaBase,
                                 posizione.riga,
                                 PosizioneCella::CAMPO_RIGA_SOSTITUITA,
                                 PosizioneCella::OP_MODIFICA_CELLA);
    // The last point at which the paste can be refused: returning here discards the undo step, and
    // the table has not been changed.
    if (!ControllaModificaRiga(posRiga))
        return false;
    // Saves corrente, the copy read at the start, so that undoing restores the row as it was
    // before the paste.
    passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_MODIFICATE, tabMovimenti, posizione.riga, 1)
        ->AggiungiRiga(corrente, posizione.riga);
    tabMovimenti->SetRiga(posRiga, raccolte.At(0), true);
    tabMovimenti->SetModificato(true);
    // Each row in the table is announced to the application, then recalculated
    // with what the announcement completed.
    NotificaModifica(ID_TAB_MOVIMENTI, posizione.riga);
    RicalcolaRiga(posRiga);
    if (raccolte.Count() > 1) {
        RigaList altre;
        for (int i = 1; i < raccolte.Count(); ++i)
            altre.AppendRiga(raccolte.At(i), false);
        // The insertion is recorded in the same undo step, so a single undo takes back both the
        // replaced row and the new ones. The step is lent here and still owned by passo.
        cartella->InserisciRighe(tabMovimenti, posizione.riga + 1, altre, true, passo.get());
        // Element i of raccolte now lies at posizione.riga + i: a paste of three rows at row 10
        // replaces row 10 and fills rows 11 and 12.
        for (int i = 1; i < raccolte.Count(); ++i) {
            NotificaModifica(ID_TAB_MOVIMENTI, posizione.riga + i);
            RicalcolaRigaTabella(
                ID_TAB_MOVIMENTI, posizione.riga + i, PosizioneCella::OP_RICALCOLO);
        }
    }
    // The step is handed over only once it is complete; with the history disabled it is destroyed
    // on return.
    if (storia->IsAbilitato())
        storia->AggiungiPasso(std::move(passo));
    return true;
}

// Completes the row from the transaction whose description begins with testo, looking first in the
// current transactions and then, if the settings allow it, in those of the previous year.
bool ContBase::ImportaRigaSimile(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaComando(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || tabMovimenti == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    // The source is the transactions table even for a budget row, whose row number means nothing
    // there, so no row is excluded. In the transactions the row must not find itself.
    const int esclusa = posizione.idTabella == ID_TAB_BUDGET ? -1 : posizione.riga;
    int trovata = -1;
    TipoRiga sorgente;
    if (TrovaRigaSimile(tabMovimenti->GetRighe(), esclusa, testo, trovata)) {
        sorgente = tabMovimenti->GetRighe().At(trovata);
    } else if (datiBaseConta.riprendiDesMovAnnoPrec
               && !datiBaseConta.nomeFileAnnoPrecedente.isEmpty()) {
        // Loaded only after the search in the current year has failed; the search below relies on
        // righeAnnoPrecedente being filled by this call.
        CaricaMovimentiAnnoPrecedente();
        if (!TrovaRigaSimile(righeAnnoPrecedente, -1, testo, trovata))
            return false;
        sorgente = righeAnnoPrecedente.At(trovata);
    } else {
        return false;
    }

    TipoRiga nuova(riga);
    // Overwrites what the row holds, and an empty source field clears it; fields that must survive
    // need their own test before the call.
    const auto copia = [&](int ncd) {
        Imposta(nuova, ncd, sorgente.CampoDatiGetString(ncd));
    };
    for (const int ncd : {kDescrizione, 1020, 1021, 1022})
        copia(ncd);
    if (datiBaseConta.conIva) {
        for (const int ncd : {kCodiceIva, 1110, 1113, 1116, 1118})
            copia(ncd);
    }
    if (IsContDoppia()) {
        copia(kDare);
        copia(kAvere);
        // An amount already entered is kept, while the two account columns above are always taken
        // from the source.
        if (riga.CampoDatiGetString(kImporto).isEmpty())
            copia(kImporto);
        if (datiBaseConta.conMultiDivisa) {
            copia(1370);
            // The test reads riga and not nuova: nuova may just have received kImporto from the
            // copy above, and the currency amount would then be skipped.
            if (riga.CampoDatiGetString(kImporto).isEmpty())
                copia(kImportoDivisa);
            copia(1372);
            copia(1373);
        }
    } else {
        copia(kConto);
        copia(kDare);
        // Income and expenses are copied together or not at all. A row with 50 already entered as
        // income would otherwise also receive the expense of the source row.
        if (riga.CampoDatiGetString(kAvere).isEmpty()
            && riga.CampoDatiGetString(kImporto).isEmpty()) {
            copia(kAvere);
            copia(kImporto);
        }
    }
    // Of the user fields of the source, only those numbered from 4096 to 8192, both included, are
    // copied.
    for (const int ncd : sorgente.GetCampiUtente()) {
        if (ncd >= 4096 && ncd <= 8192)
            copia(ncd);
    }
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

// Applies the VAT code to the row and converts its amount into the kind the code expects, with VAT
// or without.
bool ContBase::MacroCodiceIva(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaComando(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    // Picks the amount to convert: the currency amount in multi-currency accounting and the plain
    // amount in other double entry. In income and expense accounting it is the income if filled,
    // otherwise the expenses.
    int colonna = kImporto;
    if (IsContDoppia()) {
        if (datiBaseConta.conMultiDivisa)
            colonna = kImportoDivisa;
    } else if (!riga.CampoDatiGetString(kAvere).isEmpty()) {
        colonna = kAvere;
    }
    QString importo = riga.CampoDatiGetString(colonna);
    if (importo.isEmpty())
        return false;
    // The calculation works on the amount without its sign, which is put back at the end: -110 is
    // converted as 110 and, if that gives 100, stored as -100.
    const bool negativo = importo.startsWith(QLatin1Char('-'));
    if (negativo)
        importo.remove(0, 1);

    TipoRiga nuova(riga);
    // Nothing typed: the row's own code, as the command's caption says.
    const QString codice =
        testo.trimmed().isEmpty() ? riga.CampoDatiGetString(kCodiceIva) : testo.trimmed().toUpper();
    Imposta(nuova, kCodiceIva, codice);
    // A new code brings its own defaults; the row's own choices stay with its code.
    if (codice != riga.CampoDatiGetString(kCodiceIva))
        CompletaDaCodiceIva(nuova, true, true);
    // Reads nuova and not riga, so that a newly typed code and the defaults it brought decide the
    // conversion. If the code cannot be read, nothing is stored.
    TipoCalcIva iva(this);
    if (!iva.LeggiCodiceIva(nuova))
        return false;
    QString vat;
    QString risultato;
    // A code for amounts without VAT takes the present amount as gross: at 10 percent, 110 becomes
    // 100. A code for amounts with VAT does the reverse, and 100 becomes 110.
    if (iva.importoBaseIs == TipoCalcIva::IMPORTO_SENZA_IVA) {
        if (!CalcolaDaImportoLordo(
                importo, iva.csPercIva, vat, risultato, iva.arrotImporti, iva.csArrotMinimo))
            return false;
    } else if (iva.importoBaseIs == TipoCalcIva::IMPORTO_CON_IVA) {
        if (!CalcolaDaImportoNetto(
                importo, iva.csPercIva, vat, risultato, iva.arrotImporti, iva.csArrotMinimo))
            return false;
    } else {
        // Other kinds, IMPORTO_IVA among them, have no conversion and leave the row unchanged,
        // including a newly typed code.
        return false;
    }
    if (negativo && !risultato.isEmpty())
        risultato = CStringNumero::ImportoInvertiSegno(risultato);
    Imposta(nuova, colonna, risultato);
    // The base currency amount belonged to the previous currency amount and would no longer agree
    // with the converted one.
    if (IsContDoppia() && datiBaseConta.conMultiDivisa)
        nuova.CampoDatiRemove(kImporto);
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}
