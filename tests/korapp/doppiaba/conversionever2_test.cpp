// 2.02 files opened with the accounting applications: the mapped type, the
// conversion, the recalculated balances, and the 5.00 copy read back alike.
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/file/convertitorefilevecchi.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/doppiaba/convertitorecontabilita.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/appmsg.h"
#include "tests/base/file/scrittorever2.h"
#include "tests/korapp/contbase/conversionetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char *testo)
{
    return QString::fromLatin1(testo);
}

// The version is the same for every type made here, so comparing two of them compares group and
// number.
TipoFileApp T(int gruppo, int numero)
{
    return TipoFileApp(gruppo, numero, TipoFileApp::VERSIONE_CORRENTE);
}

// Field values of every row of the main list, and the account -> value map.
QStringList Valori(KorCartella *c, int tabella, int ncd)
{
    QStringList valori;
    KDTabDati *t = c->GetDataUnit(tabella);
    // A missing table reads like an empty one; the tests then fail on the values they expect.
    if (!t)
        return valori;
    const RigaList &righe = t->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i)
        valori.append(righe.At(i).CampoDatiGetString(ncd));
    return valori;
}

QString ValoreConto(KorCartella *c, const QString &conto, int ncd)
{
    const QStringList conti = Valori(c, 100, 1011);
    // Both lists come from the same rows in the same order, so the index found among the accounts
    // also fits the list of ncd. The first match counts, and an unknown account gives an empty
    // text.
    const int i = conti.indexOf(conto);
    return i < 0 ? QString() : Valori(c, 100, ncd).value(i);
}

// Every saved table's rows, as text.
QStringList Contenuto(KorCartella *c)
{
    QStringList testi;
    for (KDTabDati *t : c->GetListaDataUnit(true, true)) {
        if (t->GetId() == KorCartella::IdTabellaSyskey)
            continue;
        for (const int idLista : t->GetListeIds()) {
            const RigaList &righe = t->GetRigaList(idLista);
            for (int i = 0; i < righe.Count(); ++i) {
                QStringList campi;
                for (const ContCampo::Voce &v : righe.At(i).campiDati.Voci())
                    campi.append(QStringLiteral("%1=%2").arg(v.colonna).arg(v.testo));
                // Sorted so that two rows with the same fields compare equal whatever order the
                // fields are stored in. The rows themselves keep their order, so a moved row
                // counts as a difference.
                campi.sort();
                testi.append(QStringLiteral("%1/%2: ").arg(t->GetId()).arg(idLista)
                             + campi.join(QLatin1Char(' ')));
            }
        }
    }
    return testi;
}

// Opens files with the managers of StrumentiConversione and writes them to a directory of its own.
// A document from Apri stays registered with mgr until RilasciaCartella.
class ConversioneVer2App : public ::testing::Test, protected conversionetest::StrumentiConversione<>
{
protected:
    ConversioneVer2App()
    {
        // Outside the temporary folder, where files open as untitled copies.
        cartella = temporanea.path();
    }

    KorCartella *Apri(const QString &percorso)
    {
        return mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }

    QString Scrivi(const QString &nome, const QByteArray &dati)
    {
        return conversionetest::ScriviFile(cartella, nome, dati);
    }

    bool ConMessaggioConversione() const
    {
        // The expected text is built from the same message definition with the version filled in,
        // so the check does not repeat the wording.
        const QString atteso = AppMsg(AppMsg::CONVERSIONE_VER).Arg(S("2.02")).GetTextProgramma();
        for (qulonglong id : msgMgr.GetListaMessaggi()) {
            if (msgMgr.GetMessaggio(id).testo == atteso)
                return true;
        }
        return false;
    }

    // The directory and what was written in it are deleted when this member is destroyed at the
    // end of each test.
    QTemporaryDir temporanea{QDir::homePath() + QStringLiteral("/ver2app-XXXXXX")};
    QString cartella;
};

// nome is both the test's name and the file's; documento is a function so that the document is
// built only when its test runs.
struct AppCase
{
    const char *nome;
    DocumentoVer2 (*documento)();
    int gruppo;
    int numero;
};

class ConversioneVer2AppFile : public ConversioneVer2App,
                               public ::testing::WithParamInterface<AppCase>
{};

// Opens an old file, checks type, flags and message, takes the recalculated content as text, saves
// it under a second name and expects the reopened copy to give the same text after its own
// recalculation.
TEST_P(ConversioneVer2AppFile, OpensAsMappedTypeAndReopensIdentical)
{
    const AppCase &c = GetParam();
    const QString percorso =
        Scrivi(QStringLiteral("%1.ac2").arg(S(c.nome)), ScriviDocumentoVer2(c.documento()));
    KorCartella *doc = Apri(percorso);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(T(doc->GetParametri().tipoFileGruppo, doc->GetParametri().tipoFileNumero),
              T(c.gruppo, c.numero));
    EXPECT_NE(doc->GetApplicazione(), nullptr);
    EXPECT_TRUE(doc->IsModificata());
    EXPECT_TRUE(doc->IsConvertita());
    EXPECT_TRUE(ConMessaggioConversione()) << msgMgr.GetTestoMessaggi().toStdString();
    EXPECT_EQ(mgr.GetNumeroCartelle(), 1);
    doc->GetApplicazione()->Ricalcola();
    const QStringList prima = Contenuto(doc);
    EXPECT_FALSE(prima.isEmpty());

    const QString nuovo = QDir(cartella).filePath(QStringLiteral("%1-500.ac2").arg(S(c.nome)));
    ASSERT_TRUE(doc->SalvaFile(nuovo, false, false));
    // doc is not used after this; prima holds the texts on its own, and the manager must count no
    // folder once the second one is released too.
    mgr.RilasciaCartella(doc, false);
    KorCartella *riaperto = Apri(nuovo);
    ASSERT_NE(riaperto, nullptr);
    // The saved copy is already in the current format, so nothing is converted this time.
    EXPECT_FALSE(riaperto->IsConvertita());
    riaperto->GetApplicazione()->Ricalcola();
    EXPECT_EQ(Contenuto(riaperto), prima);
    mgr.RilasciaCartella(riaperto, false);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ConversioneVer2AppFile,
    ::testing::Values(AppCase{"double_entry_vat", &DocumentoPartitaDoppia, 100, 110},
                      AppCase{"multi_currency", &DocumentoMultiValuta, 100, 130},
                      AppCase{"income_expense", &DocumentoEntrateUscite, 110, 110},
                      AppCase{"cash_book", &DocumentoLibroCassa, 130, 100},
                      AppCase{"cash_book_declaration", &DocumentoLibroCassaDichIva, 130, 110}),
    korvel::NomiCasi(&AppCase::nome));

// Nothing here calls Ricalcola, so the balances must already stand after opening. Account 1000
// ends at 100.00 + 50.00 - 30.00 = 120.00.
TEST_F(ConversioneVer2App, DoubleEntryRecalculatesToHandComputedBalances)
{
    KorCartella *doc = Apri(Scrivi(S("de.ac2"), ScriviDocumentoVer2(DocumentoPartitaDoppia())));
    ASSERT_NE(doc, nullptr);
    // Opening 100.00; the sale of 50.00 gross debits 1000 and credits 3000 with
    // its net amount under the rebuilt code V7.6: 50.00 / 1.076 = 46.47; the
    // deposit of 30.00 debits 2000 and credits 1000.
    EXPECT_EQ(ValoreConto(doc, S("1000"), 1025), S("120.00"));
    EXPECT_EQ(ValoreConto(doc, S("2000"), 1025), S("30.00"));
    EXPECT_EQ(ValoreConto(doc, S("3000"), 1025), S("-46.47"));
    const QStringList documenti = Valori(doc, 103, 1011);
    // Row of the sale, found by document number 1; the same index then reads its other columns.
    const int vendita = documenti.indexOf(S("1"));
    ASSERT_GE(vendita, 0);
    EXPECT_EQ(Valori(doc, 103, 1111).value(vendita), S("V7.6"));
    // 50.00 gross less 46.47 net leaves 3.53 of VAT, with the minus sign of the credited net
    // amount.
    EXPECT_EQ(Valori(doc, 103, 1115).value(vendita), S("-3.53"));
    // The code was added to the VAT code table with the old texts.
    const int codice = Valori(doc, 110, 1011).indexOf(S("V7.6"));
    ASSERT_GE(codice, 0);
    EXPECT_EQ(Valori(doc, 110, 1017).value(codice), S("Output tax"));
    EXPECT_EQ(Valori(doc, 110, 1015).value(codice), S("X"));
    EXPECT_TRUE(Valori(doc, 110, 1011).contains(S("V7.6")));
    mgr.RilasciaCartella(doc, false);
}

} // namespace
