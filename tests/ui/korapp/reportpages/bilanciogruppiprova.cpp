/*
 * Builds small accounting documents, writes them to disk and reads them back, so that tests work
 * on what came out of the file. The openers create a document, fill it and hand it to Rileggi,
 * which saves, reopens and recalculates it and records the reopened folder in the list the
 * destructor releases. CreaReport then sets an options object and a report on the returned
 * ContBase. The free functions look up rows in item views and act on them through simulated mouse
 * and key events.
 */
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "ui/dialog/dlgtreetabbase.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace gruppitest {

using journaltest::Campi;

namespace {

// A row's 1014 value names the row whose 1010 holds the same text, which is how amounts climb:
// accounts 1000 and 1020 go to "10", "10" to "1", "1" to "BS". A changed code must be changed in
// both places.
const std::vector<Campi> kPiano = {
    {{4, "*"}, {1012, "BALANCE SHEET"}},
    {{4, "1"}, {1012, "Assets"}},
    {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "10"}},
    {{1011, "1020"}, {1012, "Bank"}, {1013, "1"}, {1014, "10"}},
    {{1010, "10"}, {1012, "Liquidity"}, {1014, "1"}},
    {{1010, "1"}, {1012, "Total assets"}, {1014, "BS"}},
    {{4, "2"}, {1012, "Liabilities"}},
    {{1011, "2000"}, {1012, "Suppliers"}, {1013, "2"}, {1014, "2"}},
    {{1010, "2"}, {1012, "Total liabilities"}, {1014, "BS"}},
    {{1010, "BS"}, {1012, "Balance result"}},
    {{4, "*"}, {1012, "PROFIT AND LOSS"}},
    {{4, "3"}, {1012, "Expenses"}},
    {{1011, "4000"}, {1012, "Rent"}, {1013, "3"}, {1014, "3"}},
    {{1010, "3"}, {1012, "Total expenses"}, {1014, "PL"}},
    {{4, "4"}, {1012, "Revenue"}},
    {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1014, "4"}},
    {{1010, "4"}, {1012, "Total revenue"}, {1014, "PL"}},
    {{1010, "PL"}, {1012, "P&L result"}},
};

// Net effect by account: 1000 has 500.00, 1020 has 300.00 - 120.00 = 180.00, so group "10" comes
// to 680.00. Against the 300.00 of 2000 that leaves 380.00, equal to sales of 500.00 less rent of
// 120.00.
const std::vector<Campi> kMovimenti = {
    {{1010, "20240110"}, {1012, "Sale"}, {1350, "1000"}, {1351, "3000"}, {1352, "500.00"}},
    {{1010, "20240415"}, {1012, "Rent"}, {1350, "4000"}, {1351, "1020"}, {1352, "120.00"}},
    {{1010, "20240820"}, {1012, "Goods"}, {1350, "1020"}, {1351, "2000"}, {1352, "300.00"}},
};

QModelIndex
TrovaSotto(const QAbstractItemModel *modello, const QModelIndex &padre, const QString &testo)
{
    for (int riga = 0; riga < modello->rowCount(padre); ++riga) {
        const QModelIndex indice = modello->index(riga, 0, padre);
        const QString mostrato = indice.data().toString();
        // The blank lets "Cash" find a row shown as "1000 Cash" but keeps "Bank" from matching
        // "Databank". Both comparisons are case sensitive.
        if (mostrato == testo || mostrato.endsWith(QLatin1Char(' ') + testo))
            return indice;
        // Children are searched before the next sibling, so a deep match in an early branch wins
        // over a later top-level row.
        const QModelIndex sotto = TrovaSotto(modello, indice, testo);
        if (sotto.isValid())
            return sotto;
    }
    return {};
}

} // namespace

DocumentiBilancio::DocumentiBilancio() = default;

DocumentiBilancio::~DocumentiBilancio()
{
    // The report holds a raw pointer to the options, and both were built on a document of one of
    // these folders. They go first because the members' own destruction would come after the
    // folders are released.
    report.reset();
    opzioni.reset();
    for (KorCartella *cartella : letti)
        amb.mgr.RilasciaCartella(cartella, false);
}

// With registrato the save goes through amb, otherwise through the document itself. Returns null
// for a null document, a failed reopening or an application that is not a ContBase, so callers
// must check the result.
ContBase *DocumentiBilancio::Rileggi(KorCartella *nuovo, const QString &nome, bool registrato)
{
    if (!nuovo)
        return nullptr;
    bool salvato = false;
    if (registrato)
        salvato = amb.Salva(nuovo, nome);
    else
        salvato = nuovo->SalvaFile(amb.Percorso(nome), false, false);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a pointer.
    EXPECT_TRUE(salvato) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    KorCartella *letto = amb.Apri(nome);
    EXPECT_NE(letto, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    if (!letto)
        return nullptr;
    // Recorded before the cast, so the folder is released even if its application has another
    // type.
    letti.push_back(letto);
    auto *conta = qobject_cast<ContBase *>(letto->GetApplicazione());
    if (conta)
        conta->Ricalcola();
    return conta;
}

void DocumentiBilancio::CreaReport(ContBase *conta)
{
    constexpr int kColonnaOpzioni = 24000;
    opzioni = std::make_unique<ReportBilancioPerGruppi_Parametri>(conta, kColonnaOpzioni);
    report = std::make_unique<ReportSezioniDoppiaGruppi>(conta, opzioni.get(), kColonnaOpzioni);
    report->Aggiorna();
}

ContBase *DocumentiBilancio::ApriSezioni()
{
    KorCartella *nuovo = amb.Nuovo();
    if (!nuovo)
        return nullptr;
    RiempiSezioni(nuovo);
    return Rileggi(nuovo, QStringLiteral("sezioni.ac2"), true);
}

ContBase *DocumentiBilancio::ApriDueDivise()
{
    // The source document is owned here and destroyed on return. The returned pointer stays valid
    // because it belongs to the reopened copy in letti.
    const std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
    return Rileggi(nuovo.get(), QStringLiteral("duedivise.ac2"), false);
}

ContBase *DocumentiBilancio::ApriEntrateUscite()
{
    ParametriNuovaCartella nuova(TipoFileApp(110, 100, 100));
    nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *doc = amb.mgr.CreaNuovaCartellaDialogo(nuova, false);
    if (!doc)
        return nullptr;
    contcassatest::FixtureEntrateUscite(doc);
    return Rileggi(doc, QStringLiteral("eu.ac2"), true);
}

ContBase *DocumentiBilancio::ApriLibroCassa()
{
    ParametriNuovaCartella nuova(TipoFileApp(130, 100, 100));
    nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *doc = amb.mgr.CreaNuovaCartellaDialogo(nuova, false);
    if (!doc)
        return nullptr;
    contcassatest::FixtureLibroCassa(doc);
    return Rileggi(doc, QStringLiteral("cassa.ac2"), true);
}

void RiempiSezioni(KorCartella *documento)
{
    // The transactions refer to accounts by number, so 1000, 1020, 2000, 3000 and 4000 must stay
    // in kPiano.
    journaltest::ImpostaRighe(documento, ContBase::ID_TAB_CONTI, kPiano);
    journaltest::ImpostaRighe(documento, ContBase::ID_TAB_MOVIMENTI, kMovimenti);
}

QModelIndex Trova(const QAbstractItemView *vista, const QString &testo)
{
    return TrovaSotto(vista->model(), QModelIndex(), testo);
}

void Clicca(QAbstractItemView *vista, const QModelIndex &indice)
{
    ASSERT_TRUE(indice.isValid());
    // Brings the row into the viewport, since the click below goes to the centre of its visible
    // rectangle.
    vista->scrollTo(indice);
    const QRect rettangolo = vista->visualRect(indice);
    ASSERT_FALSE(rettangolo.isEmpty());
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, rettangolo.center());
    // Confirms that the click landed on the intended row.
    ASSERT_EQ(vista->currentIndex(), indice);
}

void ApriPagina(DlgTreeTabBase *dialogo, const QString &gruppo, const QString &titolo)
{
    ASSERT_NE(dialogo, nullptr);
    const QStandardItemModel *modello = dialogo->GetTreeModel();
    QModelIndex padre;
    // Without a group padre stays invalid, which stands for the root, and the title is then looked
    // up among the top-level rows.
    if (!gruppo.isEmpty()) {
        for (int i = 0; i < modello->rowCount() && !padre.isValid(); ++i)
            if (modello->index(i, 0).data().toString() == gruppo)
                padre = modello->index(i, 0);
        ASSERT_TRUE(padre.isValid()) << gruppo.toStdString();
        dialogo->GetTree()->expand(padre);
    }
    QModelIndex voce;
    for (int i = 0; i < modello->rowCount(padre) && !voce.isValid(); ++i)
        if (modello->index(i, 0, padre).data().toString() == titolo)
            voce = modello->index(i, 0, padre);
    ASSERT_TRUE(voce.isValid()) << titolo.toStdString();
    ASSERT_NO_FATAL_FAILURE(Clicca(dialogo->GetTree(), voce));
}

void SpuntaIndice(QAbstractItemView *vista, const QModelIndex &indice)
{
    // Stops here if the click failed; otherwise Space would act on whichever row was current
    // before.
    ASSERT_NO_FATAL_FAILURE(Clicca(vista, indice));
    QTest::keyClick(vista, Qt::Key_Space);
}

} // namespace gruppitest
