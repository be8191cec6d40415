/*
 * Fills a document supplied by the caller with a small set of VAT bookkeeping data: base settings
 * first, then VAT codes, accounts and transactions. Rows are added to what the tables already
 * hold, and no recalculation runs here.
 */
#include "tests/korapp/doppiaba/dociva.h"

#include "base/document/korcartella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

namespace contdoppiatest {

using contbasetest::Riga;

// The document must already have a double-entry application and its VAT code, account and
// transaction tables, as these are used without being created here.
void FixtureIva(KorCartella *documento)
{
    ContDoppia *app = journaltest::AmbienteFile::App(documento);
    app->datiBaseConta.divisaBase = QStringLiteral("CHF");
    app->datiBaseConta.dataInizio = QStringLiteral("20170101");
    app->datiBaseConta.dataFine = QStringLiteral("20171231");
    using contbasetest::Aggiungi;
    // Field 1017 names the account of the VAT code, so 2200 and 1170 must stay in the account list
    // below.
    Aggiungi(documento,
             ContBase::ID_TAB_CODICIIVA,
             Riga({{1011, "V80"}, {1015, "1"}, {1016, "8"}, {1017, "2200"}}));
    Aggiungi(
        documento, ContBase::ID_TAB_CODICIIVA, Riga({{1011, "M80"}, {1016, "8"}, {1017, "1170"}}));
    struct Conto
    {
        const char *id;
        const char *descrizione;
        const char *classe;
        const char *apertura;
    };
    // The openings sum to zero: 1000.00 + 4000.00 - 5000.00.
    const Conto conti[] = {
        {"1000", "Cash", "1", "1000.00"},
        {"1020", "Bank", "1", "4000.00"},
        {"1170", "VAT recoverable", "1", nullptr},
        {"2000", "Suppliers", "2", nullptr},
        {"2200", "VAT due", "2", nullptr},
        {"2800", "Equity", "2", "-5000.00"},
        {"4000", "Purchases", "3", nullptr},
        {"6000", "Rent", "3", nullptr},
        {"3000", "Sales", "4", nullptr},
    };
    for (const Conto &c : conti) {
        TipoRiga riga = Riga({{1011, c.id}, {1012, c.descrizione}, {1013, c.classe}});
        if (c.apertura)
            riga.CampoDatiSetString(1024, QString::fromLatin1(c.apertura));
        Aggiungi(documento, ContBase::ID_TAB_CONTI, riga);
    }
    // A null iva leaves the VAT code field unset.
    const auto movimento = [&](const char *data,
                               const char *dare,
                               const char *avere,
                               const char *importo,
                               const char *iva) {
        TipoRiga riga = Riga(
            {{1010, data}, {1012, "Transaction"}, {1350, dare}, {1351, avere}, {1352, importo}});
        if (iva)
            riga.CampoDatiSetString(1111, QString::fromLatin1(iva));
        Aggiungi(documento, ContBase::ID_TAB_MOVIMENTI, riga);
    };
    // 1080.00 is 1000.00 plus 8 %, and 540.00 is 500.00 plus 8 %. Without VAT splitting, the bank
    // moves to 4000.00 + 1080.00 - 540.00 = 4540.00.
    movimento("20170110", "1020", "3000", "1080.00", "V80");
    movimento("20170115", "4000", "1020", "540.00", "M80");
    movimento("20170120", "6000", "1000", "250.00", nullptr);
    movimento("20170125", "4000", "2000", "200.00", nullptr);
}

} // namespace contdoppiatest
