/*
 * Answers what kind of accounting a document keeps, where its periods begin and end, what a column
 * refers to and how the text of a cell is completed. The questions about the kind share one
 * lookup, which prefers the application of the document to the object asked. The classification of
 * columns first reduces a table to the one its rows come from, then decides by column id, in
 * places also by the kind of accounting. The text format is built in steps, separator first and
 * completion after, and is then handed to the base class.
 */
#include "base/document/korcartella.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "system/cdate.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kTabProspettoConti = 151;
constexpr int kTabProspettoCategorie = 152;
constexpr int kTabGiornalePeriodo = 160;
constexpr int kTabClientiFornitori = 162;
constexpr int kTabMovimentiMemorizzati = 1001;

// Column ids of the hooks' tables.
constexpr int kGroup = 1010;
constexpr int kAccount = 1011;
constexpr int kBClass = 1013;
constexpr int kGr = 1014;
constexpr int kSezione = 4;
constexpr int kConti_Disable = 1021;
constexpr int kConti_VatNumber = 1040;
constexpr int kConti_FiscalNumber = 1041;
constexpr int kConti_VatCode = 1042;
constexpr int kConti_Currency = 1050;
constexpr int kConti_AccountExchangeDifference = 1062;
constexpr int kConti_PrimoIndirizzo = 1100;
constexpr int kConti_UltimoIndirizzo = 1110;

constexpr int kMov_DateDocument = 1015;
constexpr int kMov_DateExpiration = 1016;
constexpr int kMov_1017 = 1017;
constexpr int kMov_DateValue = 1018;
constexpr int kMov_DocProtocol = 1019;
constexpr int kMov_DocLink = 1027;
constexpr int kMov_DocType = 1030;
constexpr int kMov_DocInvoice = 1031;
constexpr int kMov_DateExpected = 1034;
constexpr int kMov_DateEnd = 1060;
constexpr int kMov_JAccount = 2015;
constexpr int kMov_Conto1 = 1350; // AccountDebit, or Category in the cash book
constexpr int kMov_AccountCredit = 1351;
constexpr int kMov_ContraAccount = 1355;
constexpr int kMov_CashAccount = 1357;
constexpr int kMov_AccountSelected = 1364;

constexpr int kBudget_Repeat = 1061;
constexpr int kBudget_ForNewYear = 1062;

constexpr int kCambi_1019 = 1019;

// Kinds of GetTipoTabella.
enum TipoRiferimento : int {
    // GetTipoTabella returns these values as plain int; 0 covers both a column without a reference
    // and a table that does not exist.
    RIF_NESSUNO = 0,
    RIF_CONTO = 1,
    RIF_CONTO_SEGMENTI = 2,
    RIF_GRUPPO = 3,
    RIF_CLASSE = 4,
    RIF_CC1 = 5,
    RIF_CC2 = 6,
    RIF_CC3 = 7,
    RIF_CODICE_IVA = 8,
    RIF_ALIQUOTA_IVA = 9,
    RIF_LINK = 10,
    RIF_FATTURA = 11,
};

bool In(int valore, std::initializer_list<int> valori)
{
    return std::find(valori.begin(), valori.end(), valore) != valori.end();
}

// Finds the object whose base data decide the kind of accounting. Without a document, or with a
// document that has no application yet, the object answers for itself.
const ContBase *ApplicazioneContabile(const ContBase *questo)
{
    const KorCartella *cartella = questo->GetCartella();
    if (!cartella || !cartella->GetApplicazione())
        return questo;
    // Mostly the document's own application: no cast to search for it.
    if (cartella->GetApplicazione() == static_cast<const KorAction *>(questo))
        return questo;
    // The cast gives null when the document's application is not a ContBase, so callers have to
    // test the result; the kind checks then answer false.
    return dynamic_cast<const ContBase *>(cartella->GetApplicazione());
}

} // namespace

bool ContBase::IsContDoppia() const
{
    const ContBase *app = ApplicazioneContabile(this);
    return app && app->datiBaseConta.tipoContabilita == TIPO_DOPPIA;
}

bool ContBase::IsContCassa() const
{
    const ContBase *app = ApplicazioneContabile(this);
    return app && app->datiBaseConta.tipoContabilita == TIPO_CASSA;
}

// Together with IsLibroCassa this splits TIPO_CASSA by conEntrateUscite: when IsContCassa is true,
// exactly one of the two is true.
bool ContBase::IsEntrateUscite() const
{
    const ContBase *app = ApplicazioneContabile(this);
    return app && app->datiBaseConta.tipoContabilita == TIPO_CASSA
           && app->datiBaseConta.conEntrateUscite;
}

// The lookup is written once for const objects. The const_cast lets a const method hand out a
// modifiable application, so constness of the caller's object does not protect the one returned.
ContBase *ContBase::GetApplicazioneContabile() const
{
    return const_cast<ContBase *>(ApplicazioneContabile(this));
}

// Null in two cases: no accounting application was found, or the one found gives null from
// ComeContDoppia.
ContDoppia *ContBase::GetContDoppia() const
{
    ContBase *app = GetApplicazioneContabile();
    return app ? app->ComeContDoppia() : nullptr;
}

ContCassa *ContBase::GetContCassa() const
{
    ContBase *app = GetApplicazioneContabile();
    return app ? app->ComeContCassa() : nullptr;
}

ContDoppia *ContBase::ComeContDoppia()
{
    return nullptr;
}

ContCassa *ContBase::ComeContCassa()
{
    return nullptr;
}

bool ContBase::IsLibroCassa() const
{
    const ContBase *app = ApplicazioneContabile(this);
    return app && app->datiBaseConta.tipoContabilita == TIPO_CASSA
           && !app->datiBaseConta.conEntrateUscite;
}

// Takes the separator from this object's own base data, not from the application lookup that the
// kind checks use.
TipoCampoConParti ContBase::GetTipoCampoConParti() const
{
    return TipoCampoConParti(datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti ? QLatin1Char('-')
                                                                              : QLatin1Char(':'));
}

// Only the two ids of account tables are known. The result can be null for a known id as well,
// when the table itself is not there.
KDTabDati *ContBase::GetTabellaConti(int idTabella) const
{
    if (idTabella == ID_TAB_CONTI)
        return tabConti;
    if (idTabella == ID_TAB_CATEGORIE)
        return tabCategorie;
    return nullptr;
}

// The id alone is not enough: the table must exist in the document and draw its rows from the
// movements.
bool ContBase::IsTabellaMovimentiMemorizzati(int idTabella) const
{
    if (idTabella != kTabMovimentiMemorizzati || !GetCartella())
        return false;
    const KDTabDati *tabella = GetCartella()->GetDataUnit(idTabella);
    return tabella && tabella->GetTabellaOrigine() == ID_TAB_MOVIMENTI;
}

QString ContBase::GetInizioPeriodo(const QString &codicePeriodo) const
{
    if (codicePeriodo.isEmpty())
        return datiBaseConta.dataInizio;
    return CDate::StartPeriod(datiBaseConta.dataInizio, codicePeriodo);
}

// A period code is resolved from the start date here too, as in GetInizioPeriodo, so both ends of
// a period share one reference; dataFine serves only when there is no code.
QString ContBase::GetFinePeriodo(const QString &codicePeriodo) const
{
    if (codicePeriodo.isEmpty())
        return datiBaseConta.dataFine;
    return CDate::EndPeriod(datiBaseConta.dataInizio, codicePeriodo);
}

int ContBase::GetTipoTabella(int idTabella, int campo)
{
    const KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(idTabella) : nullptr;
    if (!tabella)
        return RIF_NESSUNO;
    // A table whose rows come from one of these four is classified like its origin. Table 1001
    // with rows from ID_TAB_MOVIMENTI, for example, is handled as movements; other tables keep
    // their own id.
    int id = idTabella;
    const int tipoRighe = tabella->GetTabellaOrigine();
    if (In(tipoRighe, {ID_TAB_CONTI, ID_TAB_CATEGORIE, ID_TAB_MOVIMENTI, ID_TAB_CODICIIVA}))
        id = tipoRighe;

    if (In(id, {ID_TAB_CONTI, ID_TAB_CATEGORIE, kTabProspettoConti, kTabProspettoCategorie})) {
        if (campo == kGroup || campo == kGr)
            return RIF_GRUPPO;
        if (campo == kAccount)
            return RIF_CONTO;
        if (campo == kBClass)
            return RIF_CLASSE;
        return RIF_NESSUNO;
    }
    if (In(id,
           {ID_TAB_MOVIMENTI,
            ID_TAB_BUDGET,
            ID_TAB_RIASSUNTOIVA,
            ID_TAB_SCHEDACONTO,
            kTabGiornalePeriodo,
            kTabClientiFornitori})) {
        // These columns mean the same in both kinds of accounting, so they are settled before the
        // kind is asked for.
        switch (campo) {
        case CampiMov::Cc1:
            return RIF_CC1;
        case CampiMov::Cc2:
            return RIF_CC2;
        case CampiMov::Cc3:
            return RIF_CC3;
        case kMov_DocLink:
            return RIF_LINK;
        case kMov_DocInvoice:
            return RIF_FATTURA;
        case CampiMov::VatAccount:
            return RIF_CONTO_SEGMENTI;
        case kMov_JAccount:
            return RIF_CONTO;
        default:
            break;
        }
        // Which columns hold accounts depends on the kind: 1350 and 1364 count in both, 1351 and
        // 1355 only here, 1357 only in the cash case that follows.
        if (IsContDoppia()
            && In(campo,
                  {kMov_Conto1, kMov_AccountCredit, kMov_ContraAccount, kMov_AccountSelected}))
            return RIF_CONTO_SEGMENTI;
        if (IsContCassa() && In(campo, {kMov_Conto1, kMov_CashAccount, kMov_AccountSelected}))
            return RIF_CONTO_SEGMENTI;
        if (campo == CampiMov::VatCode)
            return RIF_CODICE_IVA;
        if (campo == CampiMov::VatRate)
            return RIF_ALIQUOTA_IVA;
        return RIF_NESSUNO;
    }
    if (id == ID_TAB_CODICIIVA) {
        if (campo == CampiCodIva::VatCode)
            return RIF_CODICE_IVA;
        if (campo == CampiCodIva::VatRate)
            return RIF_ALIQUOTA_IVA;
        if (campo == CampiCodIva::VatAccount)
            return RIF_CONTO_SEGMENTI;
    }
    return RIF_NESSUNO;
}

// Fills the format in a fixed order: separator, parts, then at most one branch of the completion
// chain. The first matching branch wins, so narrow cases must stay ahead of the general ones for
// movements.
void ContBase::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    const int id = posizione.idTabella;
    const int campo = posizione.campo;
    // A narrower set than the one in GetTipoTabella: movements, budget, ID_TAB_SCHEDACONTO and the
    // memorized movements, the last recognised by origin as well as by id.
    const bool movimenti = In(id, {ID_TAB_MOVIMENTI, ID_TAB_BUDGET, ID_TAB_SCHEDACONTO})
                           || IsTabellaMovimentiMemorizzati(id);

    // This column is split at a colon even when the document uses the minus sign between segments.
    if (movimenti && campo == kMov_DocType) {
        formato.separatore = QLatin1Char(':');
        formato.conParti = true;
    } else {
        formato.separatore = GetTipoCampoConParti().Separator();
    }
    if ((id == ID_TAB_CODICIIVA && campo == CampiCodIva::VatAccount)
        || (id == ID_TAB_ITEMS && campo == CampiItems::Account))
        formato.conParti = true;

    // With false the whole-key flag is left as it came in rather than cleared, so a value set by
    // the caller survives.
    const auto completa = [&formato](bool chiaveIntera) {
        formato.completamento = true;
        if (chiaveIntera)
            formato.chiaveIntera = true;
    };
    // Both ends of the range belong to it: 1100, 1105 and 1110 match, 1111 does not; 1116 and 1130
    // are added one by one.
    const bool indirizzo = (campo >= kConti_PrimoIndirizzo && campo <= kConti_UltimoIndirizzo)
                           || campo == 1116 || campo == 1130;

    if (In(id, {ID_TAB_CONTI, ID_TAB_CATEGORIE})
        && In(campo, {kGr, kSezione, kBClass, kConti_Currency, kConti_VatCode, kConti_Disable})) {
        completa(true);
    } else if (id == ID_TAB_CONTI && campo == kConti_AccountExchangeDifference) {
        // Replaces the separator chosen above, because this column divides its parts with a
        // semicolon.
        formato.conParti = true;
        formato.separatore = QLatin1Char(';');
        completa(true);
    } else if (id == ID_TAB_BUDGET && In(campo, {kBudget_Repeat, kBudget_ForNewYear})) {
        // The budget also counts as movements, so this branch has to come before those; otherwise
        // the two columns would end in the general case, which never asks for the whole key.
        completa(true);
    } else if (id == ID_TAB_CONTI
               && (In(campo, {kConti_VatNumber, kConti_FiscalNumber}) || indirizzo)) {
        completa(false);
    } else if (id == ID_TAB_ITEMS && campo >= 1013 && campo <= 1017) {
        completa(true);
    } else if (movimenti
               && In(campo,
                     {CampiMov::VatCode,
                      CampiMov::VatExtraInfo,
                      CampiMov::VatAmountType,
                      CampiMov::Cc1,
                      CampiMov::Cc2,
                      CampiMov::Cc3,
                      CampiMov::ItemsId,
                      kMov_DocType})) {
        completa(true);
    } else if (movimenti
               && In(campo,
                     {CampiMov::Date,
                      CampiMov::Doc,
                      CampiMov::Description,
                      kMov_DateDocument,
                      kMov_DateExpiration,
                      kMov_1017,
                      kMov_DateValue,
                      kMov_DocProtocol,
                      kMov_DocInvoice,
                      kMov_DateExpected,
                      kMov_DateEnd})) {
        completa(false);
    } else if (movimenti) {
        // Remaining movement columns are completed only if they hold text. The type is looked up
        // in tabMovimenti even when the cell belongs to the budget or another table of the group;
        // without that table, or for a column it does not know, no completion is set.
        if (tabMovimenti) {
            const TipoColonna colonna = tabMovimenti->GetColonnaByNcd(campo);
            if (colonna.IsValid() && colonna.GetTipoCampo() == TipoDefCampo::TESTO)
                completa(false);
        }
    } else if (id == ID_TAB_CODICIIVA
               && In(campo, {CampiCodIva::Disable, CampiCodIva::VatAccount, CampiCodIva::Gr, CampiCodIva::AmountType})) {
        completa(true);
    } else if (id == ID_TAB_CAMBI && campo == kCambi_1019) {
        completa(false);
    }

    // Called last, so the base class receives the separator and flags already chosen here.
    KorAction::CompletaFormatoTesto(posizione, formato);
}

bool ContBase::ConsentiOperazione(int, int, int)
{
    return true;
}
