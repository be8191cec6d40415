// A paste of amounts into the transactions: the balances follow, whether the
// rows are recalculated one by one (a few rows) or the document once (many).
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/selezionetabella.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using contdoppiatest::StrumentiProva;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;

// Balance of an account as text, or "missing" if the account is not in the table. The callers
// compare it as CDecimal, so 10 and 10.00 are equal.
QString Saldo(DocumentoDoppia &doc, const char *conto)
{
    int riga = -1;
    if (!doc.Tabella(CONTI)->TrovaRiga(CampiConti::Account, QString::fromLatin1(conto), riga))
        return QStringLiteral("missing");
    return doc.Campo(CONTI, riga, CampiConti::Balance);
}

// The parameter is the number of transactions, and so of pasted lines.
class IncollaImporti : public ::testing::TestWithParam<int>
{};

// n transactions 1000/3000 of 1.00 each; 2.00 pasted over all their amounts.
TEST_P(IncollaImporti, the_balances_follow_the_pasted_amounts)
{
    const int n = GetParam();
    StrumentiProva strumenti;
    DocumentoDoppia doc(T(100, 100));
    doc.cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    doc.Aggiungi(CONTI, Riga({{CampiConti::Account, "1000"}, {CampiConti::BClass, "1"}}));
    doc.Aggiungi(CONTI, Riga({{CampiConti::Account, "3000"}, {CampiConti::BClass, "4"}}));
    // The paste starts at the first row added, whose index is taken from Aggiungi and not assumed
    // to be 0.
    int prima = -1;
    for (int i = 0; i < n; ++i) {
        const int riga = doc.Aggiungi(MOVIMENTI,
                                      Riga({{CampiMov::Date, "20150101"},
                                            {CampiMovDoppia::AccountDebit, "1000"},
                                            {CampiMovDoppia::AccountCredit, "3000"},
                                            {CampiMovDoppia::Amount, "1.00"}}));
        if (prima < 0)
            prima = riga;
    }
    doc.app->Ricalcola();
    // Makes sure the old amounts had reached the balance; without this the check after the paste
    // would not prove a change.
    ASSERT_EQ(CDecimal(Saldo(doc, "1000")), CDecimal(n));

    KorTableModel modello(doc.Tabella(MOVIMENTI));
    int colonna = -1;
    // The paste wants a column of the view, so the amount is looked up by its field number and not
    // by a fixed position.
    for (int c = 0; c < modello.columnCount(); ++c)
        if (modello.GetColonna(c).GetNrCampoDati() == CampiMovDoppia::Amount)
            colonna = c;
    ASSERT_GE(colonna, 0);
    QString testo;
    for (int i = 0; i < n; ++i)
        testo += QStringLiteral("2.00\n");
    QMimeData dati;
    dati.setText(testo);
    QModelIndex finale;
    ASSERT_EQ(modello.IncollaMimeData(
                  &dati, modello.index(prima, colonna), SelezioneTabella(), false, finale),
              KorTableModel::pasteOk);

    // The text ends with a line break, which must not add a row of its own.
    EXPECT_EQ(doc.Tabella(MOVIMENTI)->GetNumeroRighe(), prima + n);
    // ASSERT stops at the first wrong row instead of reporting up to 6000 of them.
    for (int i = prima; i < prima + n; ++i)
        ASSERT_EQ(doc.Campo(MOVIMENTI, i, CampiMovDoppia::Amount), QStringLiteral("2.00")) << i;
    // The debit side is positive and the credit side negative: with 10 rows, 20 on 1000 and -20 on
    // 3000.
    EXPECT_EQ(CDecimal(Saldo(doc, "1000")), CDecimal(2 * n));
    EXPECT_EQ(CDecimal(Saldo(doc, "3000")), CDecimal(-2 * n));
}

// Below and above the rows from which the document is recalculated once.
INSTANTIATE_TEST_SUITE_P(Righe, IncollaImporti, ::testing::Values(10, 6000));

} // namespace
