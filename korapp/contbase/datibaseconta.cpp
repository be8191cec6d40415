/*
 * Moves the accounting settings of a document between DatiBaseConta and the settings rows, driven
 * by one table of keys. Each entry of kChiavi names a stored key and points at the member behind
 * it, and both the read and the write loop walk that table, so a new single-value setting needs
 * just one entry there. The four report records do not fit the table and follow the loops as whole
 * rows. Nothing is cached between calls: the rows passed in are the only source on reading and the
 * only target on writing.
 */
#include "korapp/contbase/datibaseconta.h"

#include "base/document/parametrinuovacartella.h"
#include "base/table/rigalist.h"
#include "system/cstringnumero.h"

namespace {

// Chooses how a member becomes text and back, and which member pointer of Chiave is followed. A
// new value needs a case in both switches below.
enum class Codifica { Flag, Testo, Intero, Decimale, Decimali, Costante };

// One single-value key, with the member it holds.
struct Chiave
{
    // The stored names are the file format and need not match the member: "DifferenzaMovimenti"
    // holds differenzaContiCategorie. Renaming a member must leave these texts alone.
    const char *sottosezione;
    const char *nome;
    Codifica codifica;
    // At most one of the five pointers is set, the one that matches codifica. The loops follow it
    // without a null test, so entries are best built with the functions below, which set both
    // together.
    bool DatiBaseConta::*flag = nullptr;
    QString DatiBaseConta::*testo = nullptr;
    int DatiBaseConta::*intero = nullptr;
    CDecimal DatiBaseConta::*decimale = nullptr;
    CArrotonda DatiBaseConta::*arrotonda = nullptr;
    int costante = 0; // written only
};

// Pointers to members inherited from ImpostazioniCambi, such as divisaBase, convert implicitly to
// pointers to members of DatiBaseConta, so base and own settings share one table.
Chiave F(const char *s, const char *n, bool DatiBaseConta::*m)
{
    Chiave c{s, n, Codifica::Flag};
    c.flag = m;
    return c;
}
Chiave T(const char *s, const char *n, QString DatiBaseConta::*m)
{
    Chiave c{s, n, Codifica::Testo};
    c.testo = m;
    return c;
}
Chiave I(const char *s, const char *n, int DatiBaseConta::*m)
{
    Chiave c{s, n, Codifica::Intero};
    c.intero = m;
    return c;
}
Chiave D(const char *s, const char *n, CDecimal DatiBaseConta::*m)
{
    Chiave c{s, n, Codifica::Decimale};
    c.decimale = m;
    return c;
}
Chiave A(const char *s, const char *n, CArrotonda DatiBaseConta::*m)
{
    Chiave c{s, n, Codifica::Decimali};
    c.arrotonda = m;
    return c;
}
// An entry without a member: the value is written on every save and ignored on reading.
Chiave K(const char *s, const char *n, int valore)
{
    Chiave c{s, n, Codifica::Costante};
    c.costante = valore;
    return c;
}

using B = DatiBaseConta;

// The keys in the order they are read and written: the stored format.
const Chiave kChiavi[] = {
    F("CREAZIONE", "ConIndirizziInTabConti", &B::conIndirizziInTabConti),
    F("CREAZIONE", "ConCentriDiCosto", &B::conCentriDiCosto),
    F("CREAZIONE", "ConColonneDatev", &B::conColonneDatev),
    F("CREAZIONE", "ConDivisa2", &B::conDivisa2),
    F("CREAZIONE", "ConTabBudget", &B::conTabBudget),
    F("CREAZIONE", "ConContiMinuscolo", &B::conContiMinuscolo),
    F("CREAZIONE", "ConColonneQuantita", &B::conColonneQuantita),
    T("PERIODOCONTA", "DataInizio", &B::dataInizio),
    T("PERIODOCONTA", "DataFine", &B::dataFine),
    T("PERIODOCONTA", "BloccoRegistrazioni_ActualDate", &B::bloccoRegistrazioniData),
    T("PERIODOCONTA", "BloccoRegistrazioni_Pw", &B::bloccoRegistrazioniPw),
    F("PERIODOCONTA", "DataRegistrazioneObbligatoria", &B::dataRegistrazioneObbligatoria),
    F("PERIODOCONTA", "segnoCCisSegnoImporto", &B::segnoCCisSegnoImporto),
    T("DIVISA", "DivisaBase", &B::divisaBase),
    T("DIVISA", "Divisa2", &B::divisa2),
    A("DIVISA", "DecimaliImportiDivisa", &B::arrotondaDivisaBase),
    A("DIVISA", "DecimaliImportiDivisa2", &B::arrotondaDivisa2),
    T("DIVISA", "ContoUtiliDiCambio", &B::contoUtiliDiCambio),
    T("DIVISA", "ContoPerditeDiCambio", &B::contoPerditeDiCambio),
    T("DIVISA", "Divisa2_Molt", &B::divisa2Molt),
    T("DIVISA", "Divisa2_Cambio", &B::divisa2Cambio),
    K("DIVISA", "CambioValidoDivisaBase", 1),
    D("CONTAVALORI", "DifferenzaSaldiIniziali", &B::differenzaSaldiIniziali),
    D("CONTAVALORI", "DifferenzaDareAvere", &B::differenzaDareAvere),
    D("CONTAVALORI", "BudgetDifferenzaDareAvere", &B::budgetDifferenzaDareAvere),
    D("CONTAVALORI", "DifferenzaMovimenti", &B::differenzaContiCategorie),
    F("CONTAVALORI", "DeveRicalcolareTotali", &B::gruppiDaRicalcolare),
    F("CONTAVALORI", "DeveRicalcolareTutto", &B::codiciIvaModificati),
    F("CONTAVALORI", "DeveRicalcolareBudget", &B::budgetDaRicalcolare),
    F("CONTAVALORI", "RicalcoloManuale", &B::aggiornamentoSospeso),
    T("VARIA", "NomeFileAnnoPrecedente", &B::nomeFileAnnoPrecedente),
    T("VARIA", "HashFileAnnoPrecedente", &B::hashFileAnnoPrecedente),
    F("VARIA", "RiprendiDesMovAnnoPrec", &B::riprendiDesMovAnnoPrec),
    T("VARIA", "ContoIva", &B::contoIva),
    T("VARIA", "RoundingIva", &B::roundingIva),
    I("VARIA", "CC1_RegIva_usaImporto", &B::cc1RegIvaUsaImporto),
    I("VARIA", "CC2_RegIva_usaImporto", &B::cc2RegIvaUsaImporto),
    I("VARIA", "CC3_RegIva_usaImporto", &B::cc3RegIvaUsaImporto),
    F("VARIA", "usaSegnoMenoComeSeparatoreSegmenti", &B::usaSegnoMenoComeSeparatoreSegmenti),
    F("VARIA", "utenteModificaIvaImportoBaseIs", &B::utenteModificaIvaImportoBaseIs),
};

const QString kSchedaConto = QStringLiteral("SCHEDACONTOTUTTE");
const QString kGiornale = QStringLiteral("GIORNALE");
const QString kClienti = QStringLiteral("CLIENTI");
const QString kFornitori = QStringLiteral("FORNITORI");

// Zero becomes an empty text, so 0 gives "" and 2 gives "2".
QString TestoIntero(int valore)
{
    return valore == 0 ? QString() : QString::number(valore);
}

// A record row under (section, subsection, empty key); a missing row leaves
// the fields as they were.
void LeggiRecord(const RigaList &lista, const QString &sottosezione, ParametriDlgCC &record)
{
    // Read into a local set first, so the record is touched only when the row was found.
    ContCampo letti;
    if (lista.GetContCampoChiavi(letti, DatiBaseConta::Sezione(), sottosezione, QString()))
        record.LeggiDaContCampo(letti, 0);
}

void ScriviRecord(RigaList &lista, const QString &sottosezione, const ParametriDlgCC &record)
{
    // Starts empty on each call, so the row holds just the fields this record writes from base 0
    // on, the same base LeggiRecord uses.
    ContCampo campi;
    record.ScriviInContCampo(campi, 0);
    lista.ScriviContCampoChiavi(campi, DatiBaseConta::Sezione(), sottosezione, QString());
}

} // namespace

// Members not listed here keep the initialisers of the class, so period, accounts and totals start
// empty or at their defaults. Both currencies start with the same decimals and rounding mode.
DatiBaseConta::DatiBaseConta(const ParametriNuovaCartella &parametri)
    : conIndirizziInTabConti(parametri.indirizziInTabConti)
    , conCentriDiCosto(parametri.centriCosto)
    , conColonneDatev(parametri.colonneDatev)
    , conDivisa2(parametri.divisa2)
    , conTabBudget(parametri.tabBudget)
    , conContiMinuscolo(parametri.contiMinuscolo)
    , conColonneQuantita(parametri.colonneQuantita)
    , utenteModificaIvaImportoBaseIs(parametri.utenteModificaIvaImportoBaseIs)
    , arrotondaDivisa2(parametri.decimaliImporto, parametri.arrotondamento)
{
    // Assigned in the body because this member belongs to the base class, and a constructor can
    // initialise only its own members in the list.
    arrotondaDivisaBase = CArrotonda(parametri.decimaliImporto, parametri.arrotondamento);
}

// Overwrites every member named in the table, also when its key is missing. Defaults of true do
// not survive that: without a stored row dataRegistrazioneObbligatoria becomes false.
void DatiBaseConta::LeggiImpostazioni(const RigaList &impostazioni)
{
    const QString sezione = Sezione();
    for (const Chiave &c : kChiavi) {
        // Declared inside the loop, so a key that is not found cannot pick up the text of the key
        // before it.
        QString testo;
        impostazioni.GetValoreChiavi(
            testo, sezione, QLatin1String(c.sottosezione), QLatin1String(c.nome));
        switch (c.codifica) {
        case Codifica::Flag:
            // Tests for presence, not for a number: a stored "0" also reads as true.
            this->*c.flag = !testo.isEmpty();
            break;
        case Codifica::Testo:
            this->*c.testo = testo;
            break;
        case Codifica::Intero:
            this->*c.intero = CStringNumero::ConvToi(testo);
            break;
        case Codifica::Decimale:
            (this->*c.decimale).SetFromQString(testo);
            break;
        // Changes the decimals alone. The rounding mode is not in the rows and has to come from
        // the object itself.
        case Codifica::Decimali:
            (this->*c.arrotonda).SetDecimals(CStringNumero::ConvToi(testo));
            break;
        case Codifica::Costante:
            break;
        }
    }
    LeggiRecord(impostazioni, kSchedaConto, parametriSchedaConto);
    LeggiRecord(impostazioni, kGiornale, parametriGiornale);
    LeggiRecord(impostazioni, kClienti, parametriClienti);
    LeggiRecord(impostazioni, kFornitori, parametriFornitori);
}

// Writes the keys in table order, then the four records, in the order LeggiImpostazioni reads
// them.
void DatiBaseConta::ScriviImpostazioni(RigaList &impostazioni) const
{
    const QString sezione = Sezione();
    for (const Chiave &c : kChiavi) {
        QString testo;
        switch (c.codifica) {
        case Codifica::Flag:
            // A false flag leaves the text empty, and that empty text is still written below.
            if (this->*c.flag)
                testo = QStringLiteral("1");
            break;
        case Codifica::Testo:
            testo = this->*c.testo;
            break;
        case Codifica::Intero:
            testo = TestoIntero(this->*c.intero);
            break;
        case Codifica::Decimale:
            testo = (this->*c.decimale).GetAsQString();
            break;
        case Codifica::Decimali:
            // No decimals goes out as an empty text, like any other zero.
            testo = TestoIntero((this->*c.arrotonda).GetDecimals());
            break;
        case Codifica::Costante:
            testo = TestoIntero(c.costante);
            break;
        }
        // Outside the switch on purpose of the format: empty texts are written too, so a flag that
        // was "1" and is now off replaces its old value instead of staying on at the next load.
        impostazioni.ScriviValoreChiavi(
            testo, sezione, QLatin1String(c.sottosezione), QLatin1String(c.nome));
    }
    ScriviRecord(impostazioni, kSchedaConto, parametriSchedaConto);
    ScriviRecord(impostazioni, kGiornale, parametriGiornale);
    ScriviRecord(impostazioni, kClienti, parametriClienti);
    ScriviRecord(impostazioni, kFornitori, parametriFornitori);
}
