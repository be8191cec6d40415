/*
 * Sets up the application object for income and expense documents and cash books and supplies its
 * amount and cash account helpers. Registra gives the factory a creator; the constructor derives
 * the features from the file type, and CreaTabelle reads those flags in datiBaseConta to decide
 * which optional tables to add. Amount helpers take their rounding from the open document and fall
 * back to datiBaseConta when there is none. The cash account is found by its SysCod, not by its
 * account code, and its text getters go through GetRigaContoCassa.
 */
#include "korapp/doppiaba/contcassa.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <initializer_list>

namespace {

constexpr int kGruppoEntrateUscite = 110;
constexpr int kGruppoLibroCassa = 130;
constexpr int kNumeri[] = {100, 110, 120, 130, 140, 150};

constexpr int kSysCod = 2;
constexpr int kCampoConto = 1011;
constexpr int kImportoConto = 1400;
constexpr int kImportoCategoria = 1401;

// Exchange-rate row fields of the second-currency conversion.
constexpr int kCambioMoltiplicatore = 1013;
constexpr int kCambio = 1014;

const char *const kSysCodContoCassa = "ACCOUNT";

// Goes through every row list of the table, not just the base list. A null table is skipped, so
// optional tables can be passed unchecked; an existing one is marked modified even if no amount
// changed.
void ArrotondaColonne(KDTabDati *tabella, std::initializer_list<int> campi, const CArrotonda &arr)
{
    if (tabella == nullptr)
        return;
    for (const int idLista : tabella->GetListeIds()) {
        RigaList &righe = tabella->GetRigaList(idLista);
        for (const int ncd : campi)
            righe.ArrotondaCampo(ncd, arr);
    }
    tabella->SetModificato(true);
}

} // namespace

ContCassa::ContCassa(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : ContBase(cartella, parametri)
{
    ImpostaTipoContabilita(TIPO_CASSA, parametri.tipoFile);
    DatiBaseConta &d = datiBaseConta;
    // Every number of group 110 is income and expense; only the listed ones
    // have VAT or currencies.
    d.conEntrateUscite = parametri.tipoFile.gruppo == kGruppoEntrateUscite;
    // A cash book has no address columns in Accounts. An income and expense document keeps the
    // value it already has.
    if (!d.conEntrateUscite)
        d.conIndirizziInTabConti = false;
    d.segnoCCisSegnoImporto = true;
}

ContCassa::~ContCassa() = default;

ContCassa *ContCassa::ComeContCassa()
{
    return this;
}

bool ContCassa::LeggiTipoConto(KDTabDati *tabella,
                               int riga,
                               const TipoRiga &dati,
                               TipoContiBase &record)
{
    // The record's own type picks the path: a cash record gets the full check of this class, while
    // another kind is left to the base reader.
    if (auto *conto = dynamic_cast<TipoContiCassa *>(&record))
        return ControllaConto(tabella, riga, dati, *conto);
    return ContBase::LeggiTipoConto(tabella, riga, dati, record);
}

bool ContCassa::LeggiTipoMov(const PosizioneCella &posizione,
                             const TipoRiga &dati,
                             TipoMovBase &record)
{
    if (auto *mov = dynamic_cast<TipoMovCassa *>(&record))
        return ControllaMovimento(posizione, dati, *mov);
    return ContBase::LeggiTipoMov(posizione, dati, record);
}

bool ContCassa::Registra()
{
    // Two groups times six numbers give twelve file types, from 110/100 to 130/150, all served by
    // the same creator.
    QVector<TipoFileApp> tipi;
    for (const int gruppo : {kGruppoEntrateUscite, kGruppoLibroCassa})
        for (const int numero : kNumeri)
            tipi.append(TipoFileApp(gruppo, numero, TipoFileApp::VERSIONE_CORRENTE));
    return FabbricaApplicazioni::Registra(
        tipi, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new ContCassa(cartella, parametri);
        });
}

void ContCassa::LeggiImpostazioni()
{
    ContBase::LeggiImpostazioni();
    // Set again after the base has read the settings, so that these constructor rules hold
    // whatever was stored.
    datiBaseConta.segnoCCisSegnoImporto = true;
    if (!datiBaseConta.conEntrateUscite)
        datiBaseConta.conIndirizziInTabConti = false;
}

bool ContCassa::CreaTabelle(const ParametriNuovaCartella &parametri)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    // Ownership of each new table passes to the document; the tab members keep just the result of
    // the call. Tables that are not chosen leave their member unassigned here, which is why other
    // methods test for null.
    const auto aggiungi = [this](std::unique_ptr<KDTabDati> tabella) {
        return AggiungiTabellaDocumento(std::move(tabella));
    };
    tabCategorie = aggiungi(CreaTabellaConti(ID_TAB_CATEGORIE));
    tabConti = aggiungi(CreaTabellaConti(ID_TAB_CONTI));
    tabMovimenti = aggiungi(CreaTabMovimenti());
    tabSchedaConto = aggiungi(CreaTabSchedaConto());
    if (parametri.tabBudget)
        tabBudget = aggiungi(CreaTabBudget());
    if (parametri.tabItems)
        tabItems = aggiungi(CreaTabItems());
    if (datiBaseConta.conIva) {
        tabCodiciIva = aggiungi(CreaTabCodiciIva());
        // The VAT report starts from the Transactions columns, without balance and not as budget.
        // ColonneIva must come after them, since it hides some of the columns they create.
        Vista vista;
        ColonneMovimenti(vista, false, false);
        ColonneIva(vista);
        CreaColonneRiassuntoIva(vista);
        tabRiassuntoIva = aggiungi(CreaTabRiassuntoIva(vista));
    }
    // Runs after the tables have been added, because it extends them with columns.
    if (datiBaseConta.conMultiDivisa)
        AggiungiDivisa2();
    Chiudi();
    return true;
}

void ContCassa::ArrotondaImporti()
{
    const CArrotonda arr =
        GetCartella() ? GetCartella()->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    ArrotondaColonne(tabCategorie, {1035, 1037, 1039}, arr);
    ArrotondaColonne(tabConti, {1024, 1035, 1037, 1039}, arr);
    ArrotondaColonne(tabMovimenti, {1351, 1352}, arr);
}

QString ContCassa::ImportoSottrai(const QString &a, const QString &b) const
{
    // An empty text counts as zero, so an empty a and a b of 5 give -5.
    const CDecimal da = a.isEmpty() ? CDecimal() : CDecimal(a);
    const CDecimal db = b.isEmpty() ? CDecimal() : CDecimal(b);
    return ImportoToString(da - db);
}

namespace {

// Wraps the document's single rate and multiplier in a temporary exchange-rate row, the form in
// which StoricoCambi expects them.
TipoRiga RigaCambioDivisa2(const DatiBaseConta &d)
{
    TipoRiga riga;
    riga.CampoDatiSetString(kCambioMoltiplicatore, d.divisa2Molt);
    riga.CampoDatiSetString(kCambio, d.divisa2Cambio);
    return riga;
}

// An empty, zero or non-numeric rate counts as no rate, and the callers then skip the conversion.
bool CambioZero(const DatiBaseConta &d)
{
    if (d.divisa2Cambio.isEmpty())
        return true;
    const CDecimal cambio(d.divisa2Cambio);
    return cambio.IsZero() || cambio.IsNaN();
}

} // namespace

bool ContCassa::ConvertiInDivisa2(const QString &importo, QString &risultato) const
{
    risultato.clear();
    if (importo.isEmpty() || CambioZero(datiBaseConta))
        return true;
    // The second currency's rounding is copied, and just its mode is replaced by the document's,
    // so datiBaseConta itself stays unchanged.
    CArrotonda arr = datiBaseConta.arrotondaDivisa2;
    if (GetCartella())
        arr.SetMode(GetCartella()->GetParametri().arrotonda.GetMode());
    return StoricoCambi::Cambio_ConvertiDaDivisaBase(
        arr, RigaCambioDivisa2(datiBaseConta), importo, risultato);
}

bool ContCassa::ConvertiDaDivisa2(const QString &importo, QString &risultato) const
{
    risultato.clear();
    if (importo.isEmpty())
        return true;
    if (CambioZero(datiBaseConta))
        return false;
    // The result is a base currency amount, so the document's rounding applies here and not that
    // of the second currency.
    const CArrotonda arr =
        GetCartella() ? GetCartella()->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    return StoricoCambi::Cambio_ConvertiInDivisaBase(
        arr, RigaCambioDivisa2(datiBaseConta), importo, risultato);
}

bool ContCassa::ScriviImportiExtra(TipoRiga &riga, const TipoMovCassa &mov) const
{
    bool cambiato = ContBase::ScriviImportiExtra(riga, mov);
    QString importo;
    mov.GetImportoConto(importo);
    // The compound assignment runs the write even when cambiato is already true; a short-circuit
    // || would skip the later fields.
    cambiato |= riga.CampoDatiSetSeDiverso(kImportoConto, importo);
    mov.GetImportoCategoria(importo);
    cambiato |= riga.CampoDatiSetSeDiverso(kImportoCategoria, importo);
    return cambiato;
}

int ContCassa::GetRigaContoCassa() const
{
    if (tabConti == nullptr)
        return -1;
    int riga = -1;
    if (!tabConti->GetRighe().TrovaRiga(kSysCod, QLatin1String(kSysCodContoCassa), riga))
        return -1;
    return riga;
}

QString ContCassa::GetContoCassa() const
{
    return GetCampoContoCassa(kCampoConto);
}

QString ContCassa::GetCampoContoCassa(int ncd) const
{
    const int riga = GetRigaContoCassa();
    // The row must be tested before At, since a document without a cash account gives -1.
    if (riga < 0)
        return QString();
    return tabConti->GetRighe().At(riga).CampoDatiGetString(ncd);
}

std::unique_ptr<ICalcoloJournal> ContCassa::CreaCalcoloJournal(JournalTransactions *journal,
                                                               const QString &etichetta)
{
    return std::make_unique<JournalCalc>(this, journal, etichetta);
}
