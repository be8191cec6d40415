#pragma once

// The double-entry file with VAT of the customer invoice tests, saved with
// the file writer (today is fixed by the caller, 1 May 2024 in the tests).
//
// Customers group 10: C1 with an opening balance of 300.00 paid by A-1
// (100.00) and A-2 (200.00), invoice F1 of 1 March, 100 x 13.50 with 8 % VAT
// included = 1250.00 + 100.00 = 1350.00, paid 350.00 on 20 March; C2 with
// invoice F2 of 10 April, 216.00. By hand C1's balance is 300.00 - 300.00 +
// 1350.00 - 350.00 = 1000.00.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

#include "system/clock.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

#include <gtest/gtest.h>

namespace fileclientiprova {

// A new document of the type in English with the quantity columns, which
// the invoice items read, amounts of 2 decimals and the year 2024; null when
// it is not made.
inline KorCartella *NuovoDocumento(journaltest::AmbienteFile &amb, const TipoFileApp &tipo)
{
    ParametriNuovaCartella parametri(tipo);
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.colonneQuantita = true;
    KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    if (!nuovo)
        return nullptr;
    nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    ContDoppia *app = journaltest::AmbienteFile::App(nuovo);
    app->datiBaseConta.dataInizio = QStringLiteral("20240101");
    app->datiBaseConta.dataFine = QStringLiteral("20241231");
    return nuovo;
}

// The file written as nome in amb's folder and closed; false on failure.
// With altriClienti also C3, opening balance 500.00 and invoice F3 of 100.00
// (balance 600.00), and C4, invoice F4 of 100.00 paid 600.00 (balance
// -500.00).
inline bool ScriviFileClienti(journaltest::AmbienteFile &amb, const QString &nome, bool altriClienti = false)
{
    using journaltest::AmbienteFile;
    using journaltest::Campi;
    KorCartella *nuovo = NuovoDocumento(amb, TipoFileApp(100, 110, 100));
    if (!nuovo)
        return false;
    ContDoppia *app = AmbienteFile::App(nuovo);
    app->datiBaseConta.contoIva = QStringLiteral("2200");
    const int conti = ContBase::ID_TAB_CONTI;
    nuovo->GetDataUnit(conti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    const std::vector<Campi> righeConti = {
        {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}},
        {{1011, "C1"}, {1012, "Customer One"}, {1013, "1"}, {1014, "10"}, {1024, "300.00"},
         {1101, "Anna"}, {1108, "Bern"}},
        {{1011, "C2"}, {1012, "Customer Two"}, {1013, "1"}, {1014, "10"}},
        {{1011, "2200"}, {1012, "VAT due"}, {1013, "2"}},
        {{1011, "2800"}, {1012, "Equity"}, {1013, "2"}, {1024, "-300.00"}},
        {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}},
        {{1010, "10"}, {1012, "Customers"}},
    };
    for (const Campi &campi : righeConti)
        AmbienteFile::Aggiungi(nuovo, conti, campi);
    if (altriClienti) {
        AmbienteFile::Aggiungi(nuovo, conti, {{1011, "C3"}, {1012, "Customer Three"}, {1013, "1"}, {1014, "10"}, {1024, "500.00"}});
        AmbienteFile::Aggiungi(nuovo, conti, {{1011, "C4"}, {1012, "Customer Four"}, {1013, "1"}, {1014, "10"}});
        AmbienteFile::Aggiungi(nuovo, conti, {{1011, "2900"}, {1012, "Equity 2"}, {1013, "2"}, {1024, "-500.00"}});
    }
    const int codici = ContBase::ID_TAB_CODICIIVA;
    nuovo->GetDataUnit(codici)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    AmbienteFile::Aggiungi(nuovo, codici,
                           {{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}, {1017, "2200"}});
    const int movimenti = ContBase::ID_TAB_MOVIMENTI;
    nuovo->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    const std::vector<Campi> righe = {
        {{1010, "20240115"}, {1030, "11"}, {1031, "A-1"}, {1012, "Payment A-1"}, {1350, "1000"}, {1351, "C1"}, {1352, "100.00"}},
        {{1010, "20240210"}, {1030, "11"}, {1031, "A-2"}, {1012, "Payment A-2"}, {1350, "1000"}, {1351, "C1"}, {1352, "200.00"}},
        {{1010, "20240301"}, {1030, "10"}, {1031, "F1"}, {1012, "Chairs"}, {1035, "100"}, {1350, "C1"}, {1351, "3000"}, {1352, "1350.00"}, {1111, "V8"}},
        {{1010, "20240320"}, {1030, "11"}, {1031, "F1"}, {1012, "Payment F1"}, {1350, "1000"}, {1351, "C1"}, {1352, "350.00"}},
        {{1010, "20240410"}, {1030, "10"}, {1031, "F2"}, {1012, "Sale F2"}, {1350, "C2"}, {1351, "3000"}, {1352, "216.00"}},
    };
    std::vector<Campi> tutte = righe;
    if (altriClienti) {
        tutte.push_back({{1010, "20240405"}, {1030, "10"}, {1031, "F3"}, {1012, "Sale F3"}, {1350, "C3"}, {1351, "3000"}, {1352, "100.00"}});
        tutte.push_back({{1010, "20240406"}, {1030, "10"}, {1031, "F4"}, {1012, "Sale F4"}, {1350, "C4"}, {1351, "3000"}, {1352, "100.00"}});
        tutte.push_back({{1010, "20240407"}, {1030, "11"}, {1031, "F4"}, {1012, "Payment F4"}, {1350, "1000"}, {1351, "C4"}, {1352, "600.00"}});
    }
    for (const Campi &campi : tutte) {
        const int riga = AmbienteFile::Aggiungi(nuovo, movimenti, campi);
        app->RicalcolaMovimento(true, PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
    }
    app->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("10");
    // The stored settings filter C2: the print jobs' own filters replace them.
    app->datiBaseConta.parametriClienti.filtraSingoloConto = true;
    app->datiBaseConta.parametriClienti.csSingoloConto = QStringLiteral("C2");
    const bool salvato = amb.Salva(nuovo, nome);
    amb.mgr.ChiudiCartella(nuovo, false);
    return salvato;
}

// The file written, read back and recalculated, today 1 May 2024.
class FileClientiProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CClock::SetFixed(QDate(2024, 5, 1));
        ASSERT_TRUE(ScriviFileClienti(amb, QStringLiteral("clienti.ac2"), AltriClienti()));
        cartella = amb.Apri(QStringLiteral("clienti.ac2"));
        ASSERT_NE(cartella, nullptr);
        journaltest::AmbienteFile::App(cartella)->Ricalcola();
    }
    virtual bool AltriClienti() const { return false; }
    void TearDown() override
    {
        if (cartella)
            amb.mgr.RilasciaCartella(cartella, false);
        CClock::Reset();
    }

    journaltest::AmbienteFile amb;
    KorCartella *cartella = nullptr;
};

} // namespace fileclientiprova
