// A small accounting run through the base operations, as an application's
// row check does it: VAT completion and calculation, reading and state,
// postings of the VAT account, cost centres and item, and the messages.

#include "base/services/posizionecella.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contcolumns.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/contbase/tipomovbase.h"
#include "system/cdecimal.h"
#include "tests/korapp/contbase/docmovimentiprova.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

using movprova::DocMovimenti;

namespace {

constexpr int kConti = ContBase::ID_TAB_CONTI;
constexpr int kMov = ContBase::ID_TAB_MOVIMENTI;
constexpr int kIva = ContBase::ID_TAB_CODICIIVA;
constexpr int kItems = ContBase::ID_TAB_ITEMS;
constexpr int kImporto = 1352;
constexpr int kQuantitaCorrente = 1050;

class RegistrazioneMovimenti : public ::testing::Test
{
protected:
    RegistrazioneMovimenti()
    {
        for (const char *conto : {"1000", "2200", "1170", ".P1", ",P2", ";P3", ":A", "3000"})
            d.Aggiungi(kConti, {{1011, conto}});
        d.Aggiungi(kIva, {{1011, "V8"}, {1016, "8.00"}, {1015, "1"}, {1017, "2200"}});
        d.Aggiungi(kIva, {{1011, "R8"}, {1016, "8.00"}, {1017, "1170:A"}});
        d.Aggiungi(kIva, {{1011, "N10"}, {1016, "10.00"}, {1018, "1"}, {1017, "[2200]"}});
        KDTabDati *items = d.Tabella(kItems);
        items->AggiungiCampo(ContColumns::GetTipoColonna(
            kQuantitaCorrente,
            ContColumns::CD_GENERAL_QUANTITY_CURRENT,
            ParametriColonne(d.doc.cartella->GetParametri().arrotonda)));
        d.Aggiungi(kItems, {{1011, "W1"}, {1015, "3000"}, {kQuantitaCorrente, "10"}});
        d.Dati().utenteModificaIvaImportoBaseIs = true;
        d.Dati().dataInizio = QStringLiteral("20260101");
        d.Dati().dataFine = QStringLiteral("20261231");
        d.Dati().bloccoRegistrazioniData = QStringLiteral("20260131");

        // Due VAT with a cost centre; recoverable VAT on a segment with a
        // minus cost centre; a row before the lock date; a bracketed VAT
        // account; an item sold; an unknown VAT code with a cost centre.
        d.Aggiungi(kMov, {{1010, "20260215"}, {kImporto, "108.00"}, {1111, "V8"}, {1020, "P1"}});
        d.Aggiungi(kMov, {{1010, "20260301"}, {kImporto, "216.00"}, {1111, "R8"}, {1021, "-P2"}});
        d.Aggiungi(kMov, {{1010, "20260120"}, {kImporto, "54.00"}, {1111, "V8"}, {1020, "P1"}});
        d.Aggiungi(kMov, {{1010, "20260305"}, {kImporto, "100.00"}, {1111, "N10"}});
        d.Aggiungi(kMov, {{1010, "20260310"}, {kImporto, "30.00"}, {1038, "-W1"}, {1035, "3"}});
        d.Aggiungi(kMov, {{1010, "20260320"}, {kImporto, "50.00"}, {1111, "XX"}, {1022, "P3"}});
    }

    // The row check of an application on the base operations.
    TipoMovBase Controlla(int riga)
    {
        ContBase *app = d.App();
        TipoRiga &r = d.Tabella(kMov)->GetRigaList(RigaList::IdListaBase).At(riga);
        app->CompletaDaCodiceIva(r, true, true);
        TipoCalcIva calc(app);
        calc.CalcolaRiga(r, r.CampoDatiGetString(kImporto));
        TipoMovBase m;
        m.Inizializza(riga);
        m.LeggiRiga(r, app);
        // The application gives each cost centre the row's amount.
        for (RiferimentoConto *cc : {&m.cc1, &m.cc2, &m.cc3})
            cc->importo = r.CampoDatiGetString(kImporto);
        m.ImpostaRegistrazioni(app->datiBaseConta.conIva);
        m.CalcolaStato(PosizioneCella(kMov, RigaList::IdListaBase, riga, 0, 0), r, app);
        app->MessaggiRigaMovimento(d.Tabella(kMov), m);
        r.marcatore = m.stato == 2 ? 2 : 0;
        return m;
    }
    void Registra(const TipoMovBase &m, bool aggiungi)
    {
        ContBase *app = d.App();
        QString importo, divisa;
        if (m.GetImportiContoIva(importo, divisa)) {
            EXPECT_TRUE(app->RegistraImportoConto(
                importo, m.contoIva.tipoTabella, m.contoIva.riga, aggiungi));
            app->RegistraImportoSegmenti(m.contoIva.codiceCompleto, importo, aggiungi);
        }
        const std::pair<const RiferimentoConto *, bool (TipoMovBase::*)(QString &, QString &) const>
            centri[] = {{&m.cc1, &TipoMovBase::GetImportiCc1},
                        {&m.cc2, &TipoMovBase::GetImportiCc2},
                        {&m.cc3, &TipoMovBase::GetImportiCc3}};
        for (const auto &cc : centri) {
            if ((m.*cc.second)(importo, divisa)) {
                EXPECT_TRUE(app->RegistraImportoConto(
                    importo, cc.first->tipoTabella, cc.first->riga, aggiungi));
            }
        }
        if (!m.escluso)
            app->AggiornaQuantitaItem(m, aggiungi);
    }
    // "debit/credit/balance" of an account row.
    QString Saldi(const char *conto)
    {
        int riga = -1;
        d.Tabella(kConti)->TrovaRiga(1011, QString::fromUtf8(conto), riga);
        return QStringList{
            d.Campo(kConti, riga, 1026), d.Campo(kConti, riga, 1027), d.Campo(kConti, riga, 1025)}
            .join(QLatin1Char('/'));
    }
    CDecimal Quantita() { return CDecimal(d.Campo(kItems, 0, kQuantitaCorrente)); }

    DocMovimenti d;
};

TEST_F(RegistrazioneMovimenti, rows_are_checked_posted_and_posted_back)
{
    std::vector<TipoMovBase> letti;
    for (int i = 0; i < d.Tabella(kMov)->GetNumeroRighe(); ++i) {
        letti.push_back(Controlla(i));
        Registra(letti.back(), true);
    }

    // VAT of each row.
    EXPECT_EQ(d.Campo(kMov, 0, 1115), "-8.00");
    EXPECT_EQ(d.Campo(kMov, 0, 1100), "100.00");
    EXPECT_EQ(d.Campo(kMov, 1, 1117), "16.00");
    EXPECT_EQ(d.Campo(kMov, 1, 1114), "1170:A");
    EXPECT_EQ(d.Campo(kMov, 3, 1131), "1");
    EXPECT_EQ(d.Campo(kMov, 3, 1115), "10.00");
    EXPECT_EQ(d.Campo(kMov, 3, 1114), "[2200]");
    EXPECT_EQ(d.Campo(kMov, 5, 1115), "");

    // States: the locked-date row is excluded, the bracketed VAT account and
    // the unknown code are errors.
    std::vector<int> stati;
    std::vector<bool> esclusi;
    for (const TipoMovBase &m : letti) {
        stati.push_back(m.stato);
        esclusi.push_back(m.escluso);
    }
    EXPECT_EQ(stati, (std::vector<int>{0, 0, 2, 2, 0, 2}));
    EXPECT_EQ(esclusi, (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(d.Tabella(kMov)->GetMarcatoreRiga(5), 2);

    // Balances by hand: VAT 8 due, VAT 16 recoverable on 1170 and its
    // segment, cost centres 108, -216 and 50, 3 items out of 10.
    EXPECT_EQ(Saldi("2200"), "/8.00/-8.00");
    EXPECT_EQ(Saldi("1170"), "16.00//16.00");
    EXPECT_EQ(Saldi(":A"), "16.00//16.00");
    EXPECT_EQ(Saldi(".P1"), "108.00//108.00");
    EXPECT_EQ(Saldi(",P2"), "/216.00/-216.00");
    EXPECT_EQ(Saldi(";P3"), "50.00//50.00");
    EXPECT_EQ(Saldi("1000"), "//");
    EXPECT_EQ(Quantita(), CDecimal(7));

    EXPECT_EQ(d.Messaggi(),
              (QStringList{QStringLiteral("1010:%1:")
                               .arg(ContaMsg(ContaMsg::errDataInferioreDataBloccoConta).GetText()),
                           QStringLiteral("1114:%1:[2200]")
                               .arg(ContaMsg(ContaMsg::errContoIvaNonTrovato).GetText()),
                           QStringLiteral("1111:%1:XX")
                               .arg(ContaMsg(ContaMsg::errCodiceIvaNonTrovato).GetText())}));

    // The unknown code corrected: its old postings out, the new ones in,
    // and its message gone.
    Registra(letti[5], false);
    d.Imposta(kMov, 5, 1111, "V8");
    letti[5] = Controlla(5);
    Registra(letti[5], true);
    EXPECT_EQ(letti[5].stato, 0);
    EXPECT_EQ(d.Campo(kMov, 5, 1115), "-3.70");
    EXPECT_EQ(Saldi("2200"), "/11.70/-11.70");
    EXPECT_EQ(Saldi(";P3"), "50.00//50.00");
    EXPECT_EQ(d.Messaggi().size(), 2);

    // Everything posted back: the account rows are as before.
    for (const TipoMovBase &m : letti)
        Registra(m, false);
    for (const char *conto : {"1000", "2200", "1170", ".P1", ",P2", ";P3", ":A", "3000"})
        EXPECT_EQ(Saldi(conto), "//") << conto;
    EXPECT_EQ(Quantita(), CDecimal(10));
}

} // namespace
