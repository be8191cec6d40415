// Exchange rates and VAT codes imported from saved accounting files and
// text: rates replaced at the chosen date, currencies added, VAT codes
// placed next to their groups, the dialogs, messages, undo and the saved file.
#include "korapp/doppiaba/import/importacambicodiva.h"

#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using journaltest::AmbienteFile;

namespace {

constexpr int kDivisa = 1010, kMolt = 1013, kCambio = 1014, kRif = 1018, kData = 1019;
constexpr int kGruppo = 1010, kCodice = 1011, kDescrizione = 1012, kGr = 1013, kAliquota = 1016;

class DialoghiCambi : public DialoghiContaNulli
{
public:
    DialoghiCambi() { IDialoghiConta::Set(this); }
    ~DialoghiCambi() override { IDialoghiConta::Set(nullptr); }
    bool DlgImportaCambi(ContBase *, ImportaCambi_Parametri &p, const QStringList &d, QWidget *) override
    {
        ++domande;
        date = d;
        if (cambi)
            cambi(p);
        return accetta;
    }
    bool DlgImportaCodIva(ContBase *, ImportaCodIva_Parametri &p, QWidget *) override
    {
        ++domande;
        if (codici)
            codici(p);
        return accetta;
    }
    std::function<void(ImportaCambi_Parametri &)> cambi;
    std::function<void(ImportaCodIva_Parametri &)> codici;
    bool accetta = true;
    int domande = 0;
    QStringList date;
};

QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Non-empty rows as the given fields joined by "|".
QStringList Righe(KDTabDati *tabella, std::initializer_list<int> campi)
{
    QStringList testi;
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).IsVuota())
            continue;
        QStringList valori;
        for (int ncd : campi)
            valori.append(righe.At(i).CampoDatiGetString(ncd));
        testi.append(valori.join(QLatin1Char('|')));
    }
    return testi;
}

// "Currency|Ref|Mult|Rate|Date" into rows of the table.
void Riempi(KorCartella *documento, int idTabella, std::initializer_list<int> campi, const QStringList &righe)
{
    KDTabDati *tabella = documento->GetDataUnit(idTabella);
    tabella->RigheCancella(0, 0);
    for (const QString &testo : righe) {
        const QStringList valori = testo.split(QLatin1Char('|'));
        TipoRiga riga;
        int k = 0;
        for (int ncd : campi) {
            if (k < valori.size() && !valori[k].isEmpty())
                riga.CampoDatiSetString(ncd, valori[k]);
            ++k;
        }
        tabella->RigaInserisci(tabella->GetNumeroRighe(), riga, true);
    }
}

const std::initializer_list<int> kCampiCambi{kDivisa, kRif, kMolt, kCambio, kData};
const std::initializer_list<int> kCampiIva{kGruppo, kCodice, kDescrizione, kGr, kAliquota};

class ImportaCambiTest : public ::testing::Test
{
protected:
    // A saved source of that kind holding the rows; its path.
    QString Sorgente(const TipoFileApp &tipo, int idTabella, std::initializer_list<int> campi,
                     const QStringList &righe)
    {
        KorCartella *altro = amb.Nuovo(tipo);
        EXPECT_TRUE(altro);
        if (!altro)
            return QString();
        Riempi(altro, idTabella, campi, righe);
        EXPECT_TRUE(amb.Salva(altro, QStringLiteral("sorgente.ac2")));
        amb.mgr.RilasciaCartella(altro, false);
        return amb.Percorso(QStringLiteral("sorgente.ac2"));
    }
    void Destinazione(const TipoFileApp &tipo, int idTabella, std::initializer_list<int> campi,
                      const QStringList &righe)
    {
        documento = amb.Nuovo(tipo);
        ASSERT_TRUE(documento);
        App()->datiBaseConta.divisaBase = QStringLiteral("CHF");
        Riempi(documento, idTabella, campi, righe);
        ASSERT_TRUE(amb.Salva(documento, QStringLiteral("prima.ac2")));
        originale = Leggi(amb.Percorso(QStringLiteral("prima.ac2")));
    }
    void Rilascia()
    {
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
        documento = nullptr;
    }
    void TearDown() override { Rilascia(); }
    ContBase *App() const { return qobject_cast<ContBase *>(documento->GetApplicazione()); }
    bool UgualeAlOriginale(const QString &nome)
    {
        return amb.Salva(documento, nome) && Leggi(amb.Percorso(nome)) == originale;
    }

    AmbienteFile amb;
    DialoghiCambi dialoghi;
    KorCartella *documento = nullptr;
    QByteArray originale;
};

struct CasoCambi
{
    const char *nome;
    QStringList destinazione, sorgente;
    QString data;
    bool sostituisci, aggiungi;
    QStringList atteso;
    QStringList segnalati; // currencies reported as not found
    bool modificato;
};

TEST_F(ImportaCambiTest, RatesReplacedAndAddedByTheCaseTable)
{
    const std::vector<CasoCambi> casi = {
        {"the empty date takes the current rates; USD against \"\" is USD/CHF",
         {"USD||1|0.90|", "EUR|CHF|1|0.95|"},
         {"USD|CHF|1|0.91|", "EUR|CHF|1|0.96|", "EUR|CHF|1|0.99|20240601"}, "", true, false,
         {"USD||1|0.910000000000|", "EUR|CHF|1|0.960000000000|"}, {}, true},
        {"multiplier 1 against 100: kept and reported",
         {"GBP|CHF|1|1.10|"}, {"GBP|CHF|100|110|20240601"}, "20240601", true, false,
         {"GBP|CHF|1|1.10|"}, {"GBP"}, false},
        {"only the opposite pair in the source",
         {"USD|CHF|1|0.90|"}, {"CHF|USD|-1|0.92|20240601"}, "20240601", true, false,
         {"USD|CHF|1|0.920000000000|"}, {}, true},
        {"adding at a date: EUR kept, USD appended without its date",
         {"EUR|CHF|1|0.95|"}, {"EUR|CHF|1|0.97|20240601", "USD|CHF|1|0.93|20240601", "CHF|CHF|1|1|20240601", "JPY|CHF|100|0.6|20240701"},
         "20240601", false, true, {"EUR|CHF|1|0.95|", "USD|CHF|1|0.93|"}, {}, true},
        {"a currency not found is reported, one missing at the date added",
         {"SEK|CHF|1|0.1|"}, {"EUR|CHF|1|0.97|"}, "", true, true,
         {"SEK|CHF|1|0.1|", "EUR|CHF|1|0.97|"}, {"SEK"}, true},
    };
    for (const CasoCambi &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString sorgente = Sorgente(contbasetest::T(100, 120), ContBase::ID_TAB_CAMBI, kCampiCambi, caso.sorgente);
        Destinazione(contbasetest::T(100, 120), ContBase::ID_TAB_CAMBI, kCampiCambi, caso.destinazione);
        dialoghi.cambi = [&caso](ImportaCambi_Parametri &p) {
            p.csDataCambi = caso.data;
            p.opSostCambi = caso.sostituisci;
            p.opAddRighe = caso.aggiungi;
        };
        amb.msgMgr.ClearList();
        bool risultato = false;
        {
            ImportaCambi importa(App(), sorgente, false);
            risultato = importa.ImportaAc2();
        }
        EXPECT_EQ(risultato, caso.modificato);
        KDTabDati *cambi = documento->GetDataUnit(ContBase::ID_TAB_CAMBI);
        EXPECT_EQ(Righe(cambi, kCampiCambi), caso.atteso);
        QStringList segnalati;
        for (qulonglong id : amb.msgMgr.GetListaMessaggi()) {
            EXPECT_EQ(amb.msgMgr.GetMessaggio(id).testo,
                      QStringLiteral("Currency not found in the exchange rate history file"));
            segnalati.append(amb.msgMgr.GetMessaggio(id).testoExtra);
        }
        EXPECT_EQ(segnalati, caso.segnalati);
        StoriaUndo *storia = documento->GetStoriaUndo();
        EXPECT_EQ(storia->GetNumeroUndo(), caso.modificato ? 1 : 0);
        if (caso.modificato) {
            EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Update exchange rates"));
            ASSERT_TRUE(storia->Annulla());
            EXPECT_EQ(Righe(cambi, kCampiCambi), caso.destinazione);
            EXPECT_TRUE(UgualeAlOriginale(QStringLiteral("annullato.ac2")));
        }
        Rilascia();
    }
}

TEST_F(ImportaCambiTest, RatesDialogOffersTheSourceDatesAndCancelStoresNothing)
{
    const QString sorgente = Sorgente(contbasetest::T(100, 120), ContBase::ID_TAB_CAMBI, kCampiCambi,
                                      {"USD|CHF|1|0.91|20240701", "USD|CHF|1|0.90|", "|||", "EUR|CHF|1|0.9|20240601", "EUR|CHF|1|0.9|20240701"});
    Destinazione(contbasetest::T(100, 120), ContBase::ID_TAB_CAMBI, kCampiCambi, {"USD|CHF|1|0.80|"});
    dialoghi.accetta = false;
    {
        ImportaCambi importa(App(), sorgente, false);
        EXPECT_FALSE(importa.ImportaAc2());
    }
    EXPECT_EQ(dialoghi.date, (QStringList{"", "20240601", "20240701"}));
    EXPECT_TRUE(UgualeAlOriginale(QStringLiteral("annullato.ac2")));

    // A file without rates is refused before any dialog.
    const QString senza = Sorgente(contbasetest::T(100, 100), ContBase::ID_TAB_CONTI, {1011}, {"1000"});
    amb.msgMgr.ClearList();
    {
        ImportaCambi importa(App(), senza, false);
        EXPECT_FALSE(importa.ImportaAc2());
    }
    EXPECT_EQ(dialoghi.domande, 1);
    EXPECT_EQ(amb.Messaggi(), QStringList{QStringLiteral("The file contains no exchange rates")});
    EXPECT_TRUE(UgualeAlOriginale(QStringLiteral("rifiutato.ac2")));
}

struct CasoIva
{
    const char *nome;
    QStringList sorgente;
    bool aggiungi, sostituisci;
    QStringList atteso;
    bool modificato;
};

TEST_F(ImportaCambiTest, VatCodesByTheCaseTable)
{
    const QStringList destinazione{"|V80|Standard|1|8.0", "1||Sales VAT||", "|P80|Input|2|8.0", "2||Input VAT||"};
    const std::vector<CasoIva> casi = {
        {"a group row then two new codes go right after the target's group",
         {"1||||", "|V25|Reduced|1|2.5", "|V00|Zero|1|0"}, true, false,
         {"|V80|Standard|1|8.0", "1||Sales VAT||", "|V25|Reduced|1|2.5", "|V00|Zero|1|0", "|P80|Input|2|8.0", "2||Input VAT||"},
         true},
        {"every code exists: nothing inserted, still a change",
         {"|V80|Other|1|7.7", "|P80|Input|2|8.0"}, true, false, destinazione, true},
        {"both options: the table equals the source",
         {"|X1|New|3|1.0", "3||Group 3||"}, true, true, {"|X1|New|3|1.0", "3||Group 3||"}, true},
        {"no option: no change", {"|X1|New|3|1.0"}, false, false, destinazione, false},
    };
    for (const CasoIva &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString sorgente = Sorgente(contbasetest::T(100, 110), ContBase::ID_TAB_CODICIIVA, kCampiIva, caso.sorgente);
        Destinazione(contbasetest::T(100, 110), ContBase::ID_TAB_CODICIIVA, kCampiIva, destinazione);
        dialoghi.codici = [&caso](ImportaCodIva_Parametri &p) {
            p.opAggNuovi = caso.aggiungi;
            p.opRimpiazzaRighe = caso.sostituisci;
        };
        bool risultato = false;
        {
            ImportaCodIva importa(App(), sorgente, false);
            risultato = importa.ImportaAc2();
        }
        EXPECT_EQ(risultato, caso.modificato);
        KDTabDati *codici = documento->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
        EXPECT_EQ(Righe(codici, kCampiIva), caso.atteso);
        StoriaUndo *storia = documento->GetStoriaUndo();
        EXPECT_EQ(storia->GetNumeroUndo(), caso.modificato ? 1 : 0);
        if (caso.modificato) {
            EXPECT_TRUE(codici->IsModificato());
            EXPECT_TRUE(App()->GetDatiBaseConta().codiciIvaModificati);
            EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Import VAT Codes"));
            ASSERT_TRUE(amb.Salva(documento, QStringLiteral("importato.ac2")));
            KorCartella *riletto = amb.Apri(QStringLiteral("importato.ac2"));
            ASSERT_TRUE(riletto);
            EXPECT_EQ(Righe(riletto->GetDataUnit(ContBase::ID_TAB_CODICIIVA), kCampiIva), caso.atteso);
            amb.mgr.RilasciaCartella(riletto, false);
            ASSERT_TRUE(storia->Annulla());
            EXPECT_EQ(Righe(codici, kCampiIva), destinazione);
            EXPECT_TRUE(UgualeAlOriginale(QStringLiteral("annullato.ac2")));
        }
        Rilascia();
    }
}

TEST_F(ImportaCambiTest, VatCodesRefusedFromAFileWithoutThem)
{
    const QString sorgente = Sorgente(contbasetest::T(100, 100), ContBase::ID_TAB_CONTI, {1011}, {"1000"});
    Destinazione(contbasetest::T(100, 110), ContBase::ID_TAB_CODICIIVA, kCampiIva, {"|V80|Standard|1|8.0"});
    amb.msgMgr.ClearList();
    {
        ImportaCodIva importa(App(), sorgente, false);
        EXPECT_FALSE(importa.ImportaAc2());
    }
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_EQ(amb.Messaggi(), QStringList{QStringLiteral("The file doesn't have a VAT codes table")});
    EXPECT_TRUE(UgualeAlOriginale(QStringLiteral("rifiutato.ac2")));
}

} // namespace
