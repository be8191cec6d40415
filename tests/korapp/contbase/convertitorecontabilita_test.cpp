/*
 * Writes documents in the 3.00 and 4.00 formats, opens them through the document manager and
 * checks what the conversion makes of them. The fixture installs the message list, the dialogs,
 * the manager and the converter as program-wide tools and takes them down again, so tests share no
 * documents or files. The parameterised test follows each document through conversion, saving,
 * reopening and recalculation; the single tests look at particular fields of rates and
 * transactions and at openings that are refused or cancelled. Messages and dialog counters serve
 * as evidence of the path taken.
 */
#include "korapp/contbase/convertitorecontabilita.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/base/file/scrittorevecchi.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace sv = scrittorevecchi;
using F = sv::Fixture;

// Stands in for the password dialog: it counts the questions, gives a prepared answer and reports
// a cancel when annulla is set. The counter lets a test prove that no question was asked.
class DialoghiProva : public DialoghiNulli
{
public:
    bool getPassword(QString &password) override
    {
        ++domande;
        password = risposta;
        return !annulla;
    }
    QString risposta;
    bool annulla = false;
    int domande = 0;
};

// Sets up and clears the program-wide tools around each test. They are static pointers to members
// of this object, so every one set in the constructor has to be reset in the destructor, or the
// next test would find pointers to a destroyed fixture.
class ConversioneVecchiTest : public ::testing::Test
{
protected:
    ConversioneVecchiTest()
    {
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetCartMgr(&mgr);
        ConvertitoreContabilita::Registra();
        // The callback captures this fixture and reads accetta at the moment it is called, so a
        // test can change the answer after construction.
        KorCartMgr::SetDialogoNuovaCartella([this](ParametriNuovaCartella &) {
            ++dialoghiMostrati;
            return accetta;
        });
        // Outside the system's temporary folder, where files open as untitled copies.
        QString base = QDir::currentPath();
        // The slash keeps the check to real subfolders: with /tmp as temporary folder, /tmp/build
        // moves to the home folder, while /tmpwork only shares the first letters and stays.
        if (base == QDir::tempPath() || base.startsWith(QDir::tempPath() + QLatin1Char('/')))
            base = QDir::homePath();
        // The process number separates test programs running at the same time. Numbers are reused,
        // so the next step first clears a folder that an aborted run may have left.
        cartella = QDir(base).filePath(
            QStringLiteral("vecchi400-%1").arg(QCoreApplication::applicationPid()));
        QDir(cartella).removeRecursively();
        QDir().mkpath(cartella);
    }
    ~ConversioneVecchiTest() override
    {
        // Takes the first document each time because the list shrinks with every closing; counting
        // an index upwards would skip some. This must come before the tools are reset, as closing
        // may still need them.
        while (mgr.GetNumeroCartelle() > 0)
            mgr.ChiudiCartella(mgr.GetCartella(0), false);
        KorCartMgr::SetDialogoNuovaCartella(nullptr);
        ConvertitoreFileVecchi::Registra(nullptr);
        ToolMgr::SetCartMgr(nullptr);
        ToolMgr::SetDialoghi(nullptr);
        ToolMgr::SetMsgMgr(nullptr);
        QDir(cartella).removeRecursively();
    }

    QString Scrivi(const QString &nome, const QByteArray &dati) const
    {
        // The file object closes when the function returns, so the bytes have been written out
        // before the caller opens the path.
        const QString percorso = QDir(cartella).filePath(nome);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dati);
        return percorso;
    }

    KorCartella *Apri(const QString &percorso, const QString &password, bool interattivo = false)
    {
        return mgr.LeggiDaFile(percorso, password, false, interattivo, false, false, true);
    }

    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : msgMgr.GetListaMessaggi())
            testi.append(msgMgr.GetMessaggio(id).testo);
        return testi;
    }

    MsgMgr msgMgr;
    DialoghiProva dialoghi;
    KorCartMgr mgr;
    QString cartella;
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    bool accetta = true;
    int dialoghiMostrati = 0;
};

// Finds the account by field 1011 and returns the text of field 1025. A missing table or account
// gives a marker text that equals no balance, so the failed comparison tells which of the two was
// absent.
QString Saldo(KorCartella *documento, const char *conto)
{
    const KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
    if (!conti)
        return QStringLiteral("<no accounts>");
    const RigaList &righe = conti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).CampoDatiGetString(1011) == QLatin1String(conto))
            return righe.At(i).CampoDatiGetString(1025);
    }
    return QStringLiteral("<no account>");
}

// One old file and the type it must convert to. Only group and number of atteso are compared, so
// its third value has no influence on the result.
struct CasoFixture
{
    const char *nome;
    F fixture;
    int versione;
    bool scrambling;
    TipoFileApp atteso;
};

class FixtureVecchieTest : public ConversioneVecchiTest,
                           public ::testing::WithParamInterface<CasoFixture>
{};

TEST_P(FixtureVecchieTest, SiApreConvertitoESiRisalva)
{
    const CasoFixture &caso = GetParam();
    const QString percorso =
        Scrivi(QStringLiteral("old.ac2"), sv::FileDi(caso.fixture, caso.versione, caso.scrambling));
    const QString password =
        caso.fixture == F::StoricoCambi ? QString() : QStringLiteral("geheimnis");
    // Opened without interaction and with the right password from the start, which is why the
    // question counter must still be 0 further down.
    KorCartella *documento = Apri(percorso, password);
    ASSERT_NE(documento, nullptr) << Messaggi().join(QLatin1Char('\n')).toStdString();
    const ParametriCartella &p = documento->GetParametri();
    EXPECT_EQ(p.tipoFileGruppo, caso.atteso.gruppo);
    EXPECT_EQ(p.tipoFileNumero, caso.atteso.numero);
    EXPECT_TRUE(documento->IsModificata());
    EXPECT_TRUE(documento->IsConvertita());
    const QString versione = caso.versione == 400 ? QStringLiteral("4.00") : QStringLiteral("3.00");
    EXPECT_TRUE(Messaggi()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("File conversion from version: ") + versione))
        << Messaggi().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialoghi.domande, 0);
    // Only the 3.00 conversion goes through the new-document dialog; a 4.00 file must open without
    // showing it.
    EXPECT_EQ(dialoghiMostrati, caso.versione == 300 ? 1 : 0);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 1);

    // Balances computed by hand: 1000 opens at 100 and takes 250 in and 80 out.
    if (caso.fixture == F::DoppiaUnaDivisaIva) {
        // The four balances add up to zero, as double entry requires: -100 - 250 + 80 + 270 = 0.
        // For account 1000 the sum is 100 + 250 - 80 = 270.
        EXPECT_EQ(Saldo(documento, "2000"), QStringLiteral("-100.00"));
        EXPECT_EQ(Saldo(documento, "3000"), QStringLiteral("-250.00"));
        EXPECT_EQ(Saldo(documento, "4000"), QStringLiteral("80.00"));
        EXPECT_EQ(Saldo(documento, "1000"), QStringLiteral("270.00"));
    }

    // Saved in the current format, reopened and recalculated: the same.
    const QString nuovo = QDir(cartella).filePath(QStringLiteral("new.ac2"));
    ASSERT_TRUE(documento->SalvaFile(nuovo, false, false));
    // Rows and table numbers are kept in two lists with matching positions. They have to be
    // collected here, because the document is closed before the comparison.
    QList<RigaList> prima;
    QList<int> ids;
    for (KDTabDati *tabella : documento->GetListaDataUnit(true, true)) {
        ids.append(tabella->GetId());
        prima.append(tabella->GetRighe());
    }
    mgr.ChiudiCartella(documento, false);

    QFile salvato(nuovo);
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly));
    const QByteArray byte = salvato.readAll();
    // Searches the saved file for the password in capitals, as single bytes and as two-byte
    // characters. The second text needs its length of 18 (9 letters times 2) spelled out, since
    // its zero bytes would otherwise end it after the first letter.
    for (const QByteArray &vecchia :
         {QByteArray("GEHEIMNIS"), QByteArray("G\0E\0H\0E\0I\0M\0N\0I\0S\0", 18)}) {
        EXPECT_FALSE(byte.contains(vecchia));
        QByteArray invertita = vecchia;
        // Repeats the search with all bits flipped, so that a G, 0x47, is looked for as 0xB8.
        // Merely inverting the password before saving would therefore not pass.
        for (char &c : invertita)
            c = char(~quint8(c));
        EXPECT_FALSE(byte.contains(invertita));
    }

    KorCartella *riaperto = Apri(nuovo, password);
    ASSERT_NE(riaperto, nullptr) << Messaggi().join(QLatin1Char('\n')).toStdString();
    // The saved file is already in the current format, so opening it must not count as a
    // conversion again.
    EXPECT_FALSE(riaperto->IsConvertita());
    if (KorAction *applicazione = riaperto->GetApplicazione())
        applicazione->Ricalcola();
    for (int i = 0; i < ids.size(); ++i) {
        const KDTabDati *tabella = riaperto->GetDataUnit(ids.at(i));
        ASSERT_NE(tabella, nullptr) << ids.at(i);
        // Equal counts must be certain before the rows are compared, because the loop takes its
        // limit from the old rows and uses the same index on the new ones.
        ASSERT_EQ(tabella->GetRighe().Count(), prima.at(i).Count()) << ids.at(i);
        for (int r = 0; r < prima.at(i).Count(); ++r)
            EXPECT_EQ(tabella->GetRighe().At(r).campiDati.ToText(QLatin1Char('|'), false),
                      prima.at(i).At(r).campiDati.ToText(QLatin1Char('|'), false))
                << "table " << ids.at(i) << " row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    FixtureVecchieTest,
    ::testing::Values(
        CasoFixture{"DoppiaIva_400", F::DoppiaUnaDivisaIva, 400, true, TipoFileApp(100, 110, 100)},
        CasoFixture{"DoppiaIva_300", F::DoppiaUnaDivisaIva, 300, true, TipoFileApp(100, 110, 100)},
        CasoFixture{
            "DoppiaIva_300_Chiaro", F::DoppiaUnaDivisaIva, 300, false, TipoFileApp(100, 110, 100)},
        CasoFixture{
            "DoppiaDivise_400", F::DoppiaMultiDivisa, 400, true, TipoFileApp(100, 120, 100)},
        CasoFixture{
            "DoppiaDivise_300", F::DoppiaMultiDivisa, 300, true, TipoFileApp(100, 120, 100)},
        CasoFixture{"EntrateUscite_400", F::EntrateUscite, 400, true, TipoFileApp(110, 100, 100)},
        CasoFixture{"EntrateUscite_300", F::EntrateUscite, 300, false, TipoFileApp(110, 100, 100)},
        CasoFixture{"LibroCassa_400", F::LibroCassa, 400, true, TipoFileApp(130, 100, 100)},
        CasoFixture{"LibroCassa_300", F::LibroCassa, 300, true, TipoFileApp(130, 100, 100)},
        CasoFixture{"DichIva_400", F::LibroCassaDichIva, 400, true, TipoFileApp(130, 110, 100)},
        CasoFixture{"DichIva_300", F::LibroCassaDichIva, 300, true, TipoFileApp(130, 110, 100)},
        CasoFixture{"StoricoCambi_400", F::StoricoCambi, 400, true, TipoFileApp(100, 200, 100)},
        CasoFixture{"StoricoCambi_300", F::StoricoCambi, 300, true, TipoFileApp(100, 200, 100)}),
    korvel::NomiCasi(&CasoFixture::nome));

// Looks at the rate table of a 3.00 file with several currencies. Both first rows must have -1 in
// field 1013, and the first must hold no value in field 1019.
TEST_F(ConversioneVecchiTest, Cambi300CambianoSegnoEMovimentiRiprendonoIlMoltiplicatore)
{
    const QString percorso =
        Scrivi(QStringLiteral("rates.ac2"), sv::FileDi(F::DoppiaMultiDivisa, 300));
    KorCartella *documento = Apri(percorso, QStringLiteral("geheimnis"));
    ASSERT_NE(documento, nullptr);
    const KDTabDati *cambi = documento->GetDataUnit(ContBase::ID_TAB_CAMBI);
    ASSERT_NE(cambi, nullptr);
    ASSERT_GE(cambi->GetRighe().Count(), 2);
    EXPECT_EQ(cambi->GetRighe().At(0).CampoDatiGetString(1013), QStringLiteral("-1"));
    EXPECT_EQ(cambi->GetRighe().At(1).CampoDatiGetString(1013), QStringLiteral("-1"));
    EXPECT_FALSE(cambi->GetRighe().At(0).campiDati.HasValore(1019));
}

TEST_F(ConversioneVecchiTest, Divise400SecondaDivisaNeiCambiEDivisaBaseNeiMovimenti)
{
    const QString percorso =
        Scrivi(QStringLiteral("multi.ac2"), sv::FileDi(F::DoppiaMultiDivisa, 400));
    KorCartella *documento = Apri(percorso, QStringLiteral("geheimnis"));
    ASSERT_NE(documento, nullptr);
    const KDTabDati *cambi = documento->GetDataUnit(ContBase::ID_TAB_CAMBI);
    ASSERT_NE(cambi, nullptr);
    // The GBP row is searched for by its code in field 1010, so the test does not depend on row
    // order. The flag makes a missing row fail; without it the loop would simply end without
    // having checked anything.
    bool trovata = false;
    for (int i = 0; i < cambi->GetRighe().Count(); ++i) {
        const TipoRiga &riga = cambi->GetRighe().At(i);
        if (riga.CampoDatiGetString(1010) == QLatin1String("GBP")) {
            trovata = true;
            EXPECT_EQ(riga.CampoDatiGetString(1014), QStringLiteral("1.20"));
            EXPECT_EQ(riga.CampoDatiGetString(1018), QStringLiteral("CHF"));
        }
    }
    EXPECT_TRUE(trovata);
    const KDTabDati *movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(movimenti, nullptr);
    ASSERT_GE(movimenti->GetRighe().Count(), 2);
    EXPECT_EQ(movimenti->GetRighe().At(0).CampoDatiGetString(1370), QStringLiteral("CHF"));
    EXPECT_EQ(movimenti->GetRighe().At(1).CampoDatiGetString(1370), QString());
}

TEST_F(ConversioneVecchiTest, DichIvaSpostaGliImportiDa1350A1351)
{
    // Both versions must give the same result: 120.00 in field 1351. They use the same file name,
    // so the document is closed at the end of each pass before the file is written again.
    for (const int versione : {400, 300}) {
        const QString percorso =
            Scrivi(QStringLiteral("dich.ac2"), sv::FileDi(F::LibroCassaDichIva, versione));
        KorCartella *documento = Apri(percorso, QStringLiteral("geheimnis"));
        ASSERT_NE(documento, nullptr) << versione;
        const KDTabDati *movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_NE(movimenti, nullptr);
        ASSERT_GE(movimenti->GetRighe().Count(), 1);
        EXPECT_EQ(movimenti->GetRighe().At(0).CampoDatiGetString(1351), QStringLiteral("120.00"))
            << versione;
        EXPECT_EQ(movimenti->GetRighe().At(0).CampoDatiGetString(1350), QString()) << versione;
        mgr.ChiudiCartella(documento, false);
    }
}

TEST_F(ConversioneVecchiTest, PasswordErrataAnnullataODialogoAnnullatoNonLascianoNulla)
{
    const QString percorso =
        Scrivi(QStringLiteral("pw.ac2"), sv::FileDi(F::DoppiaUnaDivisaIva, 300));
    const QString percorso400 =
        Scrivi(QStringLiteral("pw4.ac2"), sv::FileDi(F::DoppiaUnaDivisaIva, 400));
    // A refused password or a cancel must not be reported as a damaged file. The messages are read
    // anew at each call, so every use covers all that has been collected up to then.
    const auto senzaFormatoNonValido = [this] {
        return !Messaggi().join(QLatin1Char('\n')).contains(QStringLiteral("Invalid file format"));
    };
    for (const QString &file : {percorso, percorso400}) {
        EXPECT_EQ(Apri(file, QStringLiteral("wrong"), true), nullptr);
        EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
        EXPECT_TRUE(senzaFormatoNonValido());

        // No password is passed this time, so the refusal comes from the cancelled question. The
        // flag is reset at the end of the pass so that the next file starts with the
        // wrong-password case again.
        dialoghi.annulla = true;
        EXPECT_EQ(Apri(file, QString(), true), nullptr);
        EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
        EXPECT_TRUE(senzaFormatoNonValido());
        dialoghi.annulla = false;
    }

    // Now the password is right and only the new-document dialog refuses. The 3.00 file is used
    // because that version shows this dialog.
    accetta = false;
    EXPECT_EQ(Apri(percorso, QStringLiteral("geheimnis"), true), nullptr);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    // The counter runs over the whole test, so 1 also proves that none of the four failed openings
    // above got as far as this dialog.
    EXPECT_EQ(dialoghiMostrati, 1);
    EXPECT_TRUE(senzaFormatoNonValido());
    EXPECT_FALSE(
        QDir(cartella).entryList(QDir::Files).join(QLatin1Char(' ')).contains(QStringLiteral("~")));
}

} // namespace
