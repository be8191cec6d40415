// The exchange rate history and accounting report file windows in a document
// area on the offscreen platform, over files saved with the file writer and
// read back.
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/report/contprosp1.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/cambibasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/prospbasewindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using S = StoricoCambi;

// The date box: keeps the proposed date and answers with the prepared one.
class DialoghiData : public DialoghiNulli
{
public:
    bool getDate(const QString &etichetta, QDate &data, const QDate &, const QDate &) override
    {
        etichette << etichetta;
        proposte << data;
        if (!risposta.isValid())
            return false;
        data = risposta;
        return true;
    }
    QStringList etichette;
    QList<QDate> proposte;
    QDate risposta;
};

QByteArray Leggi(const QString &nome)
{
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

QStringList Testi(const QMenu *menu)
{
    QStringList testi;
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            testi << a->text();
    }
    return testi;
}

class FinestreCambiProsp : public FinestreContaProva
{
protected:
    FinestreCambiProsp() : FinestreContaProva(QStringLiteral("cambiprosp")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        area.resize(1000, 700);
        HelpPortale portale;
        portale.showHelpTopic = [this](const QString &topic, const QString &, const QString &) {
            aiuti << topic;
            return true;
        };
        SetHelpPortale(portale);
    }
    void TearDown() override
    {
        ChiudiArea();
        SetHelpPortale(HelpPortale());
        if (prospRegistrato)
            FabbricaApplicazioni::Rimuovi(ContProsp1::TIPOFILE);
    }

    KorDataWindow *Apri(KorCartella *nuovo, const QString &nome) { return SalvaEApri(nuovo, nome, true); }
    CambiBaseWindow *ApriCambi()
    {
        KorCartella *nuovo =
            amb.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(TipoFileApp(100, 200, 100)), false);
        if (!nuovo)
            return nullptr;
        auto *storico = qobject_cast<S *>(nuovo->GetApplicazione());
        RigaList righe;
        for (const auto &campi : std::vector<journaltest::Campi>{
                 {{S::CD_CAMBI_ID_SIGLA_DIVISA, "USD"}, {S::CD_CAMBI_DIVISARIF, "CHF"}, {S::CD_CAMBI_CAMBIO, "0.92"}},
                 {{S::CD_CAMBI_ID_SIGLA_DIVISA, "USD"}, {S::CD_CAMBI_DIVISARIF, "CHF"}, {S::CD_CAMBI_CAMBIO, "0.9"}, {S::CD_CAMBI_DATA, "20260301"}},
                 {{S::CD_CAMBI_ID_SIGLA_DIVISA, "EUR"}, {S::CD_CAMBI_DIVISARIF, "CHF"}, {S::CD_CAMBI_CAMBIO, "0.95"}, {S::CD_CAMBI_DATA, "20260101"}},
                 {{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"}, {S::CD_CAMBI_DIVISARIF, "CHF"}, {S::CD_CAMBI_CAMBIO, "1.1"}, {S::CD_CAMBI_DATA, "20260201"}}}) {
            TipoRiga riga;
            for (const auto &c : campi)
                riga.CampoDatiSetString(c.first, QString::fromUtf8(c.second));
            righe.AppendRiga(riga, true);
        }
        storico->GetTabellaCambi()->SetRighe(righe);
        return qobject_cast<CambiBaseWindow *>(Apri(nuovo, QStringLiteral("cambi.ac2")));
    }
    QStringList Date() const
    {
        QStringList date;
        const RigaList &righe = cartella->GetDataUnit(S::ID_TAB_CAMBI)->GetRighe();
        for (int i = 0; i < righe.Count(); ++i)
            date << righe.At(i).CampoDatiGetString(S::CD_CAMBI_DATA);
        return date;
    }

    DialoghiData dialoghi;
    QStringList aiuti;
    bool prospRegistrato = false;
};

TEST_F(FinestreCambiProsp, a_rate_history_file_opens_with_its_menu_and_a_confirmed_date_adds_a_series)
{
    CambiBaseWindow *finestra = ApriCambi();
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->ListaMenu().size(), 1);
    EXPECT_EQ(finestra->ListaMenu().at(0)->title(), QStringLiteral("Exchange&1"));
    EXPECT_EQ(Testi(finestra->GetMenuCambi()),
              (QStringList{"&Create new exchange rate series", "&Sort by date", "Sort by c&urrency"}));
    const int prima = Date().size();

    // Cancel adds nothing.
    finestra->GetMenuCambi()->actions().at(0)->trigger();
    EXPECT_EQ(Date().size(), prima);
    ASSERT_EQ(dialoghi.proposte.size(), 1);
    EXPECT_EQ(dialoghi.proposte.first(), CStringNumero::ConvSNumToQDate(CDate::Oggi()));
    EXPECT_EQ(dialoghi.etichette.first(), QStringLiteral("Insert date"));
    EXPECT_FALSE(cartella->IsModificata());

    dialoghi.risposta = QDate(2026, 6, 30);
    finestra->GetMenuCambi()->actions().at(0)->trigger();
    EXPECT_GT(Date().size(), prima);
    EXPECT_TRUE(Date().contains(QStringLiteral("20260630")));
}

TEST_F(FinestreCambiProsp, sort_by_date_then_undo_saves_the_same_bytes)
{
    CambiBaseWindow *finestra = ApriCambi();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    const QStringList prima = Date();
    finestra->GetMenuCambi()->actions().at(2)->trigger(); // after the separator
    QStringList datate = Date();
    datate.removeAll(QString());
    EXPECT_EQ(datate, (QStringList{"20260101", "20260201", "20260301"}));
    EXPECT_NE(Date(), prima);
    finestra->Undo();
    EXPECT_EQ(Date(), prima);
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("dopo.ac2")), false, false));
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("dopo.ac2"))), Leggi(Percorso(QStringLiteral("prima.ac2"))));

    finestra->OrdinaPerDivisa();
    QStringList divise;
    const RigaList &righe = cartella->GetDataUnit(S::ID_TAB_CAMBI)->GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        divise << righe.At(i).CampoDatiGetString(S::CD_CAMBI_ID_SIGLA_DIVISA);
    EXPECT_EQ(divise, (QStringList{"EUR", "GBP", "USD", "USD"}));
}

TEST_F(FinestreCambiProsp, help_of_a_rate_table_opens_its_topic)
{
    CambiBaseWindow *finestra = ApriCambi();
    ASSERT_NE(finestra, nullptr);
    finestra->ShowKorDataUnit(S::ID_TAB_CAMBI);
    EXPECT_TRUE(finestra->OpenHelp());
    ASSERT_EQ(aiuti.size(), 1);
    EXPECT_EQ(aiuti.first(),
              QStringLiteral("exchangerates::") + cartella->GetDataUnit(S::ID_TAB_CAMBI)->GetNomeXml());
}

TEST_F(FinestreCambiProsp, a_report_file_shows_report_with_recheck_all_and_recalculates_in_a_progress_level)
{
    prospRegistrato = ContProsp1::Registra();
    ASSERT_TRUE(prospRegistrato);
    ParametriNuovaCartella parametri(ContProsp1::TIPOFILE);
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(nuovo, nullptr);
    journaltest::ImpostaRighe(nuovo, ContProsp1::ID_TAB_PROSPETTO,
                              {{{1011, "1000"}, {ContProsp1::CD_GR, "A"}},
                               {{ContProsp1::CD_GRUPPO, "A"}, {ContProsp1::CD_GR, "TOT"}}});
    auto *finestra = qobject_cast<ProspBaseWindow *>(Apri(nuovo, QStringLiteral("prosp.ac2")));
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->ListaMenu().size(), 1);
    EXPECT_EQ(finestra->ListaMenu().at(0)->title(), QStringLiteral("Report"));
    QAction *ricontrolla = finestra->GetAzioneRicontrolla();
    EXPECT_EQ(Testi(finestra->ListaMenu().at(0)), QStringList{QStringLiteral("&Recheck all")});
    EXPECT_EQ(ricontrolla->shortcut(), QKeySequence(Qt::SHIFT + Qt::Key_F9));

    QStringList operazioni;
    QObject::connect(&attesa, &WaitTool::finished, [&](const QString &testo) { operazioni << testo; });
    int cambi = 0;
    QObject::connect(finestra, &KorDataWindow::currentChanged, [&] { ++cambi; });
    ricontrolla->trigger();
    EXPECT_TRUE(operazioni.contains(QStringLiteral("Recalculation in progress"))) << operazioni.join('|').toStdString();
    EXPECT_GE(cambi, 1);

    {
        WaitToolGuard lungo(QStringLiteral("long"), 0);
        finestra->AggiornaActions();
        EXPECT_FALSE(ricontrolla->isEnabled());
    }
    finestra->AggiornaActions();
    EXPECT_TRUE(ricontrolla->isEnabled());

    finestra->ShowKorDataUnit(ContProsp1::ID_TAB_PROSPETTO);
    EXPECT_TRUE(finestra->OpenHelp());
    ASSERT_EQ(aiuti.size(), 1);
    EXPECT_EQ(aiuti.first(), QStringLiteral("externalreport::")
                                 + cartella->GetDataUnit(ContProsp1::ID_TAB_PROSPETTO)->GetNomeXml());
}

} // namespace
