/*
 * Builds small accounting documents in memory and gives tests short helpers to fill and read their
 * tables. A DocumentoProva creates the KorCartella first, then a ContProva bound to it, registers
 * that application and finally adds the requested tables. Tests then make rows with Riga, store
 * them with Aggiungi and read a column back with Valori. Both of those look the table up by id, so
 * it has to be in the document beforehand.
 */
#include "tests/korapp/contbase/contbasetestsupport.h"

#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "korapp/filtri/formulebudgetscript.h"

namespace {

// The journals of the test documents run their budget formulas on the script
// engine, as in the program.
const bool g_formuleBudget = (FormuleBudgetScript::Registra(), true);

} // namespace

namespace contbasetest {

const TipoFileApp kTipiProva[7] = {
    T(100, 100), T(100, 110), T(100, 120), T(100, 130), T(110, 100), T(110, 110), T(130, 100)};

const std::initializer_list<int> kCampiConti = {1010, 1011, 1012, 1014};
const std::initializer_list<int> kCampiMovimenti = {1010, 1011, 1012, 1050, 1051, 1052, 1053, 1131};
const std::initializer_list<int> kCampiIva = {1011, 1012, 1015, 1016, 1017};

KDTabDati *AggiungiTabella(KorCartella *cartella, int id, std::initializer_list<int> campi)
{
    auto *tabella = new KDTabDati(cartella, id);
    tabella->SetSalvaDati(true);
    // The column name is derived from the field number, so 1010 gives a Text column named F1010.
    // An empty list, the default, leaves the table without declared columns.
    for (const int ncd : campi)
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("F%1").arg(ncd), ncd, TipoDefCampo(TipoDefCampo::TESTO)));
    cartella->AggiungiDataUnit(tabella);
    return tabella;
}

ContProva::ContProva(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : ContBase(cartella, parametri)
{
    // Only group 100 is double entry; every other group falls to income and expense. T(100, 110)
    // therefore gives TIPO_DOPPIA, while T(110, 100) and T(130, 100) both give TIPO_CASSA.
    ImpostaTipoContabilita(parametri.tipoFile.gruppo == 100 ? TIPO_DOPPIA : TIPO_CASSA,
                           parametri.tipoFile);
}

bool ContProva::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *c = GetCartella();
    AggiungiTabella(c, ID_TAB_CONTI, kCampiConti);
    AggiungiTabella(c, ID_TAB_MOVIMENTI, kCampiMovimenti);
    AggiungiTabella(c, ID_TAB_SCHEDACONTO);
    AggiungiTabella(c, ID_TAB_BUDGET);
    if (IsContCassa())
        AggiungiTabella(c, ID_TAB_CATEGORIE, kCampiConti);
    if (IsContDoppia())
        AggiungiTabella(c, ID_TAB_TOTALI);
    // Exchange rates need both conditions: a double-entry document with currencies but no VAT gets
    // the four common tables, totals and this one, while a cash document never gets it.
    if (IsContDoppia() && datiBaseConta.conMultiDivisa)
        AggiungiTabella(c, ID_TAB_CAMBI);
    if (datiBaseConta.conIva) {
        AggiungiTabella(c, ID_TAB_CODICIIVA, kCampiIva);
        AggiungiTabella(c, ID_TAB_RIASSUNTOIVA);
    }
    return true;
}

std::unique_ptr<ICalcoloJournal> ContProva::CreaCalcoloJournal(JournalTransactions *journal,
                                                               const QString &etichetta)
{
    return std::make_unique<JournalCalc>(this, journal, etichetta);
}

ContProva *App(const KorCartella *cartella)
{
    // Gives null when the document's application is not a ContProva.
    return dynamic_cast<ContProva *>(cartella->GetApplicazione());
}

DocumentoProva::DocumentoProva(const TipoFileApp &tipo,
                               std::initializer_list<int> tabelle,
                               const QLocale &lingua)
{
    ParametriNuovaCartella parametri(tipo);
    // Set before the document is built, because the same parameters go to both the document and
    // the application constructors.
    parametri.lingua = lingua;
    cartella = std::make_unique<KorCartella>(parametri);
    cartella->GetParametri().SetLocaleCreazione(lingua);
    app = new ContProva(cartella.get(), parametri);
    cartella->SetApplicazione(app);
    for (const int id : tabelle)
        AggiungiTabella(cartella.get(), id);
}

namespace {
// Shared by both Riga overloads; any range of number and text pairs works. The text is read as
// UTF-8, so accented literals survive.
template<typename Campi>
TipoRiga RigaDa(const Campi &campi, int protezione)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
    riga.protezione = protezione;
    return riga;
}
} // namespace

TipoRiga Riga(std::initializer_list<std::pair<int, const char *>> campi, int protezione)
{
    return RigaDa(campi, protezione);
}

TipoRiga Riga(const std::vector<std::pair<int, const char *>> &campi, int protezione)
{
    return RigaDa(campi, protezione);
}

void Aggiungi(KorCartella *documento, int idTabella, const TipoRiga &riga)
{
    documento->GetDataUnit(idTabella)->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
}

QStringList Valori(const KorCartella *documento, int idTabella, int ncd)
{
    QStringList valori;
    const RigaList &righe = documento->GetDataUnit(idTabella)->GetRighe();
    // Entry i belongs to row i, and an empty table gives an empty list.
    for (int i = 0; i < righe.Count(); ++i)
        valori.append(righe.At(i).CampoDatiGetString(ncd));
    return valori;
}

} // namespace contbasetest
