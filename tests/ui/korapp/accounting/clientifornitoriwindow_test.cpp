// The customers' open invoices as a user meets them: a double-entry file with
// VAT saved with the file writer and read back, the Customers menu of its
// window on the offscreen platform, today fixed at 1 May 2024. The document
// is documentoclienti::Crea's.
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "system/clock.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/documentoclienti.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QDate>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Each test triggers an item of the Customers menu or queries ClientiFornitoriDati directly, then
// compares the result with literal rows. The fixture builds the document, opens it in a window,
// recalculates it, and clears the modified flag and the message list, so that whatever a test
// finds there comes from its own commands. Menu drives the window, and Mostrate turns the
// resulting table into one string per row. The day counts and periods in those strings hold only
// while the clock stays fixed, so SetUp fixes it before opening and TearDown resets it.
constexpr int kDescrizione = 1012;
constexpr int kFattura = 1031;
constexpr int kConto = 2015;
constexpr int kSaldo = 2034;
constexpr int kGiorni = 2052;
constexpr int kPeriodo = 2057;

// The literals go through UTF-8 decoding, so expected texts compare as QString with what the model
// and the rows return.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

class ClientiFornitoriFinestra : public FinestreContaProva
{
protected:
    ClientiFornitoriFinestra()
        : FinestreContaProva(QStringLiteral("clientifinestra"))
    {}
    void SetUp() override
    {
        // Set before the document is built and recalculated: the ages depend on today. With 1 May
        // 2024, an invoice 31 days past due was due on 31 March and falls at the lower edge of the
        // 31-60 period.
        CClock::SetFixed(QDate(2024, 5, 1));
        PreparaArea(&dialoghi);
        finestra = Apri();
        // A fatal failure here skips the test body, so the tests use finestra without checking it;
        // TearDown still runs and resets the clock.
        ASSERT_NE(finestra, nullptr);
    }
    void TearDown() override
    {
        ChiudiArea();
        CClock::Reset();
    }

    // Returns null when the document cannot be created or the opened window is not a
    // ContaBaseWindow. Conta() and cartella are used only once the window exists.
    ContaBaseWindow *Apri()
    {
        KorCartella *nuovo = documentoclienti::Crea(amb);
        if (!nuovo)
            return nullptr;
        auto *w = qobject_cast<ContaBaseWindow *>(SalvaEApri(nuovo, U("clienti.ac2"), true));
        if (w) {
            // The recalculation comes first because it may itself mark the file as modified or
            // leave messages; the two lines after it then give the tests a clean starting point.
            Conta()->Ricalcola();
            cartella->SetModificata(false);
            amb.msgMgr.ClearList(true);
        }
        return w;
    }
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }

    // Triggers the item of the Customers menu with that text.
    void Menu(const QString &testo) const
    {
        // Menu titles and item texts are compared with their mnemonic ampersands, so callers pass
        // the text exactly as the menu holds it, for example "Open invoices by &due date".
        for (QMenu *menu : finestra->findChildren<QMenu *>()) {
            if (menu->title() != QStringLiteral("&Customers"))
                continue;
            // Signals what a real opening would signal, so that handlers connected to it can
            // update the items before their enabled state is read.
            emit menu->aboutToShow();
            for (QAction *a : menu->actions()) {
                if (a->text() == testo && a->isEnabled()) {
                    a->trigger();
                    return;
                }
            }
        }
        // Reached when the item is absent or disabled. The failure is not fatal, so the test goes
        // on and its later checks report what the window shows instead.
        ADD_FAILURE() << "no enabled Customers item " << testo.toStdString();
    }
    // The shown table's Description and balance cells, and the row's invoice,
    // due period and days past due, one line per row.
    QStringList Mostrate() const
    {
        QStringList righe;
        const TabDatiView *pagina = finestra->currentTabDatiView();
        if (!pagina)
            return righe;
        const KorTableModel *modello = pagina->GetModello();
        // The model addresses columns by position in the current view, so the numeric column ids
        // are translated first. The other three values are read from the row by id and need no
        // place in the view.
        const int descrizione = modello->GetVista().GetPosByNcd(kDescrizione);
        const int saldo = modello->GetVista().GetPosByNcd(kSaldo);
        const KDTabDati *tabella = pagina->GetTabDati();
        for (int r = 0; r < modello->rowCount(); ++r) {
            // Model row r and table row r are taken to be the same row. Cells from the model carry
            // display formatting (1'000.00), while CampoDatiGetString gives the stored text
            // (1000.00).
            const TipoRiga &riga = tabella->GetRighe().At(r);
            righe << QStringList{modello->index(r, descrizione).data().toString(),
                                 modello->index(r, saldo).data().toString(),
                                 riga.CampoDatiGetString(kFattura),
                                 riga.CampoDatiGetString(kPeriodo),
                                 riga.CampoDatiGetString(kGiorni)}
                         .join(QLatin1Char('|'));
        }
        return righe;
    }

    DialoghiNulli dialoghi;
    ContaBaseWindow *finestra = nullptr;
};

TEST_F(ClientiFornitoriFinestra, open_invoices_by_customer_settle_the_opening_and_age_the_invoice)
{
    Menu(U("Open invoices by c&ustomer"));
    const TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->GetTabDati()->GetId(), ContBase::ID_TAB_FATTURE);
    EXPECT_EQ(pagina->GetTabDati()->GetPreferitoCorrente(), U("CurtomersOpenInvoices"));
    const QStringList righe = Mostrate();
    // F1 is 31 days past due, hence period 2_31-60; F2 is not yet due, so it has the period
    // 4_Current and no day count. The overall total is 1000.00 + 216.00 = 1216.00. Heading and
    // blank rows have just the separators after their description.
    EXPECT_EQ(righe,
              (QStringList{U("Customer One||||"),
                           U("100 x 12.50|1'000.00|F1|2_31-60|31"),
                           U("Total Customer One|1'000.00|||"),
                           U("||||"),
                           U("Customer Two||||"),
                           U("Sale F2|216.00|F2|4_Current|"),
                           U("Total Customer Two|216.00|||"),
                           U("||||"),
                           U("Overall total|1'216.00|||")}))
        << righe.join('\n').toStdString();
    // C1's account balance agrees with its rows: no message, no recheck.
    EXPECT_TRUE(amb.Messaggi().isEmpty()) << amb.Messaggi().join('\n').toStdString();
    EXPECT_FALSE(Conta()->datiBaseConta.codiciIvaModificati);
}

TEST_F(ClientiFornitoriFinestra, by_due_date_the_overdue_period_comes_first_with_its_total)
{
    Menu(U("Open invoices by &due date"));
    const QStringList righe = Mostrate();
    // The groups follow the period codes, 2_ before 4_, while their headings drop that prefix.
    // Unlike the totals by customer, each period total carries its period code in the fourth
    // field.
    EXPECT_EQ(righe,
              (QStringList{U("31-60||||"),
                           U("100 x 12.50|1'000.00|F1|2_31-60|31"),
                           U("Total 31-60|1'000.00||2_31-60|"),
                           U("||||"),
                           U("Current||||"),
                           U("Sale F2|216.00|F2|4_Current|"),
                           U("Total Current|216.00||4_Current|"),
                           U("||||"),
                           U("Overall total|1'216.00|||")}))
        << righe.join('\n').toStdString();
    EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati()->GetPreferitoCorrente(),
              U("CurtomersOpenInvoicesByDate"));
}

TEST_F(ClientiFornitoriFinestra, the_map_and_the_totals_agree_and_a_changed_amount_is_reported)
{
    ClientiFornitori_Parametri &clienti = Conta()->datiBaseConta.parametriClienti;
    // The keys join account and invoice number without a separator, as in C1F1. Balances are
    // stored texts, so 1000.00 here matches the 1'000.00 shown in the table.
    const QMap<QString, QPair<QString, QString>> mappa =
        ClientiFornitoriDati(Conta(), &clienti).MappaFattureAperte();
    EXPECT_EQ(mappa.value(U("C1F1")), qMakePair(U("20240301"), U("1000.00")));
    EXPECT_EQ(mappa.value(U("C2F2")), qMakePair(U("20240410"), U("216.00")));
    // Settled: the opening and the old invoices are at zero.
    EXPECT_EQ(mappa.value(U("C1openBalance")).second, QString());
    // value() gives a pair of empty strings for an absent key, so this holds whether a settled
    // invoice is left out of the map or kept with an empty balance.
    EXPECT_EQ(mappa.value(U("C1A-1")).second, QString());
    const RigaList totali = ClientiFornitoriDati(Conta(), &clienti).ListaTotaliFatture();
    QStringList fatture;
    for (int i = 0; i < totali.Count(); ++i) {
        const TipoRiga &r = totali.At(i);
        const QString numero = r.CampoDatiGetString(kFattura);
        // Rows without an invoice number have no counterpart in the map and are passed over; the
        // list compared after the loop proves that the two open invoices were really met.
        if (numero.isEmpty())
            continue;
        const QString chiave = r.CampoDatiGetString(kConto) + numero;
        fatture << chiave;
        // Both results come from separate calculations over the same parameters and must give the
        // same balance text for the same invoice.
        EXPECT_EQ(r.CampoDatiGetString(kSaldo), mappa.value(chiave).second) << chiave.toStdString();
    }
    EXPECT_EQ(fatture, (QStringList{U("C1F1"), U("C2F2")}));
    EXPECT_TRUE(amb.Messaggi().isEmpty()) << amb.Messaggi().join('\n').toStdString();

    // C1's balance changed behind the window, without a recalculation: it
    // no longer agrees with C1's rows.
    KDTabDati *conti = Conta()->GetTabellaConti(ContBase::ID_TAB_CONTI);
    int rigaC1 = -1;
    ASSERT_TRUE(conti->TrovaRiga(1011, U("C1"), rigaC1));
    // The amount is written straight into the base row list: the account now says 900.00 while its
    // open invoice still adds up to 1000.00.
    conti->GetRigaList(RigaList::IdListaBase).CampoDatiSet(rigaC1, 1025, U("900.00"));
    Conta()->SvuotaCacheCalcolate();
    Menu(U("Open invoices by c&ustomer"));
    const QString atteso =
        U("Account balance and account card total don't match: Recheck accounting (%1)")
            .arg(shortcutText(1));
    const QList<qulonglong> id = amb.msgMgr.GetListaMessaggi();
    // Fatal, because the following lines read the first id and an empty list has none.
    ASSERT_EQ(id.size(), 1) << amb.Messaggi().join('\n').toStdString();
    const MsgItem messaggio = amb.msgMgr.GetMessaggio(id.first());
    EXPECT_EQ(messaggio.testo, atteso);
    EXPECT_EQ(messaggio.testoExtra, U("C1"));
    // The message must name the accounts table and C1's row in it, so that the reader can be led
    // to the account concerned.
    EXPECT_EQ(messaggio.dataUnit, conti);
    EXPECT_EQ(messaggio.riga, rigaC1);
    // The mismatch raises the flag that stayed false in the first test, where balance and rows
    // agreed.
    EXPECT_TRUE(Conta()->datiBaseConta.codiciIvaModificati);
    // The open invoices themselves do not change.
    EXPECT_TRUE(Mostrate().contains(U("100 x 12.50|1'000.00|F1|2_31-60|31")))
        << Mostrate().join('\n').toStdString();
}

} // namespace
