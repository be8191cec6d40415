/*
 * Writes 3.00 and 4.00 files of several accounting kinds, opens them through the folder manager
 * and checks what the conversion made of them: type, balances, moved fields, column order and
 * visibility, and the state left by a refused opening. The tests take an old document, some after
 * changing it, write it into the fixture's directory, open it with Apri and inspect the tables by
 * number. ConversioneVecchiTest holds the shared state, namely the directory, the scripted dialogs
 * and their counters, and closes the folders before it deletes the files.
 */
#include "korapp/doppiaba/convertitorecontabilita.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/base/file/scrittorevecchi.h"
#include "tests/korapp/contbase/conversionetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

namespace sv = scrittorevecchi;
using F = sv::Fixture;

// Answers the password question without a window and counts how often it was asked, so a test can
// prove that a given password was enough. On annulla the text is still filled in, but the false
// return tells the caller to give up.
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

class ConversioneVecchiTest : public ::testing::Test,
                              protected conversionetest::StrumentiConversione<DialoghiProva>
{
protected:
    ConversioneVecchiTest()
    {
        // Takes the place of the new-document dialog: it counts the call and answers accetta, so a
        // test can refuse the import. It keeps a pointer to this fixture and is meaningful only
        // while the fixture lives.
        KorCartMgr::SetDialogoNuovaCartella([this](ParametriNuovaCartella &) {
            ++dialoghiMostrati;
            return accetta;
        });
        // Outside the system's temporary folder, where files open as untitled copies.
        QString base = QDir::currentPath();
        // The slash keeps a directory that merely begins alike out of the match: with /tmp as
        // temporary folder, /tmp/build moves to the home directory while /tmpwork stays.
        if (base == QDir::tempPath() || base.startsWith(QDir::tempPath() + QLatin1Char('/')))
            base = QDir::homePath();
        // The process id keeps test programs running at the same time apart. Whatever an earlier
        // process with the same id left there is deleted before the directory is made.
        cartella = QDir(base).filePath(
            QStringLiteral("vecchi400-%1").arg(QCoreApplication::applicationPid()));
        QDir(cartella).removeRecursively();
        QDir().mkpath(cartella);
    }
    ~ConversioneVecchiTest() override
    {
        // The folders go first, while mgr still exists and before their files are deleted.
        ChiudiCartelle();
        QDir(cartella).removeRecursively();
    }

    QString Scrivi(const QString &nome, const QByteArray &dati) const
    {
        return conversionetest::ScriviFile(cartella, nome, dati);
    }

    // Not interactive unless asked, so the password normally travels as an argument. Null means
    // that the file was not opened.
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

    QString cartella;
    bool accetta = true;
    int dialoghiMostrati = 0;
};

// Balance, field 1025, of the first account whose number in 1011 matches. The texts in angle
// brackets never equal an amount, so a failed comparison shows whether the table or the account is
// missing.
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

// versione is 300 or 400 and picks the file format, the expected message and the expected number
// of dialogs; scrambling goes to the file writer.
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

// Goes the whole way: old file, converted document, saved copy, reopened copy. The rows noted
// before closing must come back the same, and the saved bytes must not contain the password in the
// forms looked for.
TEST_P(FixtureVecchieTest, SiApreConvertitoESiRisalva)
{
    const CasoFixture &caso = GetParam();
    const QString percorso =
        Scrivi(QStringLiteral("old.ac2"), sv::FileDi(caso.fixture, caso.versione, caso.scrambling));
    const QString password =
        caso.fixture == F::StoricoCambi ? QString() : QStringLiteral("geheimnis");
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
    // A 3.00 file is imported into a new document, which calls the new-document dialog once; a
    // 4.00 file opens without it.
    EXPECT_EQ(dialoghiMostrati, caso.versione == 300 ? 1 : 0);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 1);

    // Balances computed by hand: 1000 opens at 100 and takes 250 in and 80 out.
    if (caso.fixture == F::DoppiaUnaDivisaIva) {
        // Credit balances are negative. Account 1000 ends at 100 + 250 - 80 = 270, and the four
        // balances add up to zero: -100 - 250 + 80 + 270.
        EXPECT_EQ(Saldo(documento, "2000"), QStringLiteral("-100.00"));
        EXPECT_EQ(Saldo(documento, "3000"), QStringLiteral("-250.00"));
        EXPECT_EQ(Saldo(documento, "4000"), QStringLiteral("80.00"));
        EXPECT_EQ(Saldo(documento, "1000"), QStringLiteral("270.00"));
    }

    // Saved in the current format, reopened and recalculated: the same.
    const QString nuovo = QDir(cartella).filePath(QStringLiteral("new.ac2"));
    ASSERT_TRUE(documento->SalvaFile(nuovo, false, false));
    // Whole row lists are copied here because documento and its tables must not be used after
    // ChiudiCartella. ids and prima run in parallel, one entry per saved table.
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
    // The password in capitals, once as single bytes and once as UTF-16 with the low byte first.
    // The length 18 is given because the text holds zero bytes, at which a plain C string would
    // end.
    for (const QByteArray &vecchia :
         {QByteArray("GEHEIMNIS"), QByteArray("G\0E\0H\0E\0I\0M\0N\0I\0S\0", 18)}) {
        EXPECT_FALSE(byte.contains(vecchia));
        QByteArray invertita = vecchia;
        // Also looks for the password with all bits flipped: G, 0x47, becomes 0xB8.
        for (char &c : invertita)
            c = char(~quint8(c));
        EXPECT_FALSE(byte.contains(invertita));
    }

    KorCartella *riaperto = Apri(nuovo, password);
    ASSERT_NE(riaperto, nullptr) << Messaggi().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(riaperto->IsConvertita());
    if (KorAction *applicazione = riaperto->GetApplicazione())
        applicazione->Ricalcola();
    for (int i = 0; i < ids.size(); ++i) {
        const KDTabDati *tabella = riaperto->GetDataUnit(ids.at(i));
        ASSERT_NE(tabella, nullptr) << ids.at(i);
        // With equal counts, At(r) below is in range on both sides.
        ASSERT_EQ(tabella->GetRighe().Count(), prima.at(i).Count()) << ids.at(i);
        for (int r = 0; r < prima.at(i).Count(); ++r)
            EXPECT_EQ(tabella->GetRighe().At(r).campiDati.ToText(QLatin1Char('|'), false),
                      prima.at(i).At(r).campiDati.ToText(QLatin1Char('|'), false))
                << "table " << ids.at(i) << " row " << r;
    }
}

// The version in atteso is not compared, only group and number. Two 3.00 cases are written with
// scrambling off, so both ways of writing are read.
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

// Opens a 3.00 multi-currency file and expects -1 in field 1013 of the first two exchange rates,
// with no value at all in 1019 of the first.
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

// In a 4.00 multi-currency file the rate for GBP must name CHF in 1018 and carry 1.20 in 1014. The
// first transaction gets CHF in 1370, while the second has it empty.
TEST_F(ConversioneVecchiTest, Divise400SecondaDivisaNeiCambiEDivisaBaseNeiMovimenti)
{
    const QString percorso =
        Scrivi(QStringLiteral("multi.ac2"), sv::FileDi(F::DoppiaMultiDivisa, 400));
    KorCartella *documento = Apri(percorso, QStringLiteral("geheimnis"));
    ASSERT_NE(documento, nullptr);
    const KDTabDati *cambi = documento->GetDataUnit(ContBase::ID_TAB_CAMBI);
    ASSERT_NE(cambi, nullptr);
    // The GBP rate may stand in any row. trovata makes the test fail when there is none, as the
    // checks in the loop would then never run.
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

// The amount must be moved, not copied: 120.00 stands in 1351 and 1350 reads empty, for both old
// versions.
TEST_F(ConversioneVecchiTest, DichIvaSpostaGliImportiDa1350A1351)
{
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

// Three ways to end an opening early: a wrong password, a cancelled password dialog and a refused
// new document. After each one Apri gives null, no folder stays registered and the list has no
// message about an invalid format.
TEST_F(ConversioneVecchiTest, PasswordErrataAnnullataODialogoAnnullatoNonLascianoNulla)
{
    const QString percorso =
        Scrivi(QStringLiteral("pw.ac2"), sv::FileDi(F::DoppiaUnaDivisaIva, 300));
    const QString percorso400 =
        Scrivi(QStringLiteral("pw4.ac2"), sv::FileDi(F::DoppiaUnaDivisaIva, 400));
    const auto senzaFormatoNonValido = [this] {
        return !Messaggi().join(QLatin1Char('\n')).contains(QStringLiteral("Invalid file format"));
    };
    for (const QString &file : {percorso, percorso400}) {
        EXPECT_EQ(Apri(file, QStringLiteral("wrong"), true), nullptr);
        EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
        EXPECT_TRUE(senzaFormatoNonValido());

        dialoghi.annulla = true;
        EXPECT_EQ(Apri(file, QString(), true), nullptr);
        EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
        EXPECT_TRUE(senzaFormatoNonValido());
        // Put back for the next file, whose first attempt must fail by the wrong password and not
        // by cancelling.
        dialoghi.annulla = false;
    }

    // The password is right this time, so the refusal comes from the new-document dialog. Only the
    // 3.00 file is tried, since a 4.00 file does not show that dialog.
    accetta = false;
    EXPECT_EQ(Apri(percorso, QStringLiteral("geheimnis"), true), nullptr);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    // One in total: the failed password attempts before never got as far as this dialog.
    EXPECT_EQ(dialoghiMostrati, 1);
    EXPECT_TRUE(senzaFormatoNonValido());
    EXPECT_FALSE(
        QDir(cartella).entryList(QDir::Files).join(QLatin1Char(' ')).contains(QStringLiteral("~")));
}

// ---------------------------------------------------------------------------
// 4.00 column placement, the table-100 renumbering and the table kinds.

sv::Tabella *TabellaVecchia(sv::Documento &d, int id)
{
    // The answer points into d, so changes through it reach the document that is written later.
    // Callers use it unchecked and must ask for a table the fixture has.
    for (sv::Tabella &t : d.tabelle) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

// A column of the old table, in every view of it.
void AggiungiColonna(sv::Tabella &t, const sv::Colonna &colonna)
{
    // Appended at the end of each view; views added later get it by copying the first one.
    for (sv::Vista &vista : t.viste)
        vista.colonne.append(colonna);
}

// A further old view (old number) with the columns of the first one, all hidden
// but the first.
void AggiungiVista(sv::Tabella &t, int numero)
{
    // Copies the columns the first view has at this moment, so the table needs at least one view.
    sv::Vista vista{numero, QStringLiteral("View %1").arg(numero), false, t.viste[0].colonne};
    t.viste.append(vista);
}

const Vista &Campi(const KDTabDati &tabella)
{
    return tabella.GetListaViste().GetCampi();
}

int Pos(const KDTabDati &tabella, int ncd)
{
    return Campi(tabella).GetPosByNcd(ncd);
}

// The fields stand in this order (others may come between: the template's
// columns the groups do not name join after their own predecessors).
void InOrdine(const KDTabDati &tabella, std::initializer_list<int> ncds)
{
    // Starting at -1 lets the first field stand at position 0. Each later one must lie strictly
    // further on: positions 3, 5, 9 pass, while 3, 9, 5 fail at the last.
    int precedente = -1;
    for (const int ncd : ncds) {
        const int pos = Pos(tabella, ncd);
        EXPECT_GT(pos, precedente) << "field " << ncd;
        precedente = pos;
    }
}

// Visibility of the field in the stored view of that (current) number; false
// when either is missing.
bool VisibileInVista(const KDTabDati &tabella, int nrVista, int ncd)
{
    const ListaViste &viste = tabella.GetListaViste();
    if (!viste.EsisteVista(nrVista))
        return false;
    // Asked for only after EsisteVista has confirmed it; in the same way NcdExist guards the
    // column lookup after it.
    const Vista vista = viste.GetVista(nrVista);
    return vista.NcdExist(ncd) && vista.GetColonnaByNcd(ncd).IsVisible();
}

QString NomeCampo(const KDTabDati &tabella, int ncd)
{
    return Campi(tabella).GetColonnaByNcd(ncd).GetNomeCampo();
}

struct CasoColonne400
{
    const char *nome;
    F fixture;
    int versione;
    std::function<void(sv::Documento &)> prepara;
    std::function<void(KorCartella &)> verifica;
};

class Colonne400Test : public ConversioneVecchiTest,
                       public ::testing::WithParamInterface<CasoColonne400>
{};

TEST_P(Colonne400Test, SiApreConLeColonneAlPosto)
{
    const CasoColonne400 &caso = GetParam();
    sv::Documento d = sv::DocumentoDi(caso.fixture);
    // prepara is null in the cases that take the fixture's document as it is, and calling an empty
    // std::function would throw.
    if (caso.prepara)
        caso.prepara(d);
    const QString percorso = Scrivi(QStringLiteral("cols.ac2"), sv::Scrivi(d, caso.versione));
    KorCartella *documento = Apri(percorso, QStringLiteral("geheimnis"));
    ASSERT_NE(documento, nullptr) << Messaggi().join(QLatin1Char('\n')).toStdString();
    caso.verifica(*documento);
}

// Gives a reference so that the checks can be written in one line. A missing table throws, which
// GoogleTest reports as a failure of that case instead of a null access.
KDTabDati &Tab(KorCartella &documento, int id)
{
    KDTabDati *tabella = documento.GetDataUnit(id);
    if (!tabella)
        throw std::runtime_error("table missing: " + std::to_string(id));
    return *tabella;
}

// Labels such as Old1050 name the current field the old column is meant for, here old 13. After
// opening, NomeCampo thus tells whether the old column was kept or the template's stands there.
// Old view numbers appear raised by ten: 3 is checked as 13 and 8 as 18.
const CasoColonne400 kCasiColonne400[] = {
    {"Manca1052_InseritiDopo1050e1051_Vista13",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) {
         // Old 48, the source of 1052, is left out. Both columns are added before the view, which
         // copies them.
         sv::Tabella &t = *TabellaVecchia(d, 103);
         AggiungiColonna(t, sv::Colonna{13, QStringLiteral("Old1050")});
         AggiungiColonna(t, sv::Colonna{14, QStringLiteral("Old1051")});
         AggiungiVista(t, 3);
     },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 103);
         EXPECT_NE(NomeCampo(t, 1050), QStringLiteral("Old1050"));
         EXPECT_NE(NomeCampo(t, 1051), QStringLiteral("Old1051"));
         EXPECT_EQ(Pos(t, 1052), Pos(t, 1050) + 1);
         EXPECT_EQ(Pos(t, 1053), Pos(t, 1051) + 1);
         for (const int ncd : {1050, 1052, 1051})
             EXPECT_TRUE(VisibileInVista(t, 13, ncd)) << ncd;
         // The inserted fields are not shown everywhere: view 13 leaves 1053 hidden, and view 1
         // does not show 1052.
         EXPECT_FALSE(VisibileInVista(t, 13, 1053));
         EXPECT_FALSE(VisibileInVista(t, 1, 1052));
     }},
    {"Presente1052_ColonneVecchieRestano",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) {
         // With old 48 present the template does not take over, and both columns keep their old
         // names.
         sv::Tabella &t = *TabellaVecchia(d, 103);
         AggiungiColonna(t, sv::Colonna{13, QStringLiteral("Old1050")});
         AggiungiColonna(t, sv::Colonna{48, QStringLiteral("Old1052")});
         AggiungiVista(t, 3);
     },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 103);
         EXPECT_EQ(NomeCampo(t, 1050), QStringLiteral("Old1050"));
         EXPECT_EQ(NomeCampo(t, 1052), QStringLiteral("Old1052"));
     }},
    {"Manca1015_InOrdine1015a1018",
     F::DoppiaUnaDivisaIva,
     400,
     nullptr,
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 103);
         ASSERT_GE(Pos(t, 1015), 0);
         InOrdine(t, {1015, 1016, 1017, 1018});
         EXPECT_FALSE(Campi(t).GetColonnaByNcd(1015).IsVisible());
     }},
    {"Manca1019_1019e1024Dopo1011",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) {
         AggiungiColonna(*TabellaVecchia(d, 103), sv::Colonna{11, QStringLiteral("Doc")});
     },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 103);
         ASSERT_GE(Pos(t, 1011), 0);
         EXPECT_EQ(Pos(t, 1019), Pos(t, 1011) + 1);
         InOrdine(t, {1011, 1019, 1024});
     }},
    {"Manca1025_Via1047DaVisteERighe_1025Dopo1022",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) {
         sv::Tabella &t = *TabellaVecchia(d, 103);
         AggiungiColonna(t, sv::Colonna{19, QStringLiteral("Old1019")});
         AggiungiColonna(t, sv::Colonna{22, QStringLiteral("Old1022")});
         AggiungiColonna(t, sv::Colonna{47, QStringLiteral("Old1047")});
         // The value goes into a normal row and into righe2, which is read back as the list of
         // templates, so both lists are proved to lose it.
         t.righe[0].valori.SetValore(47, QStringLiteral("gone"));
         t.righe2[0].valori.SetValore(47, QStringLiteral("gone too"));
     },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 103);
         EXPECT_FALSE(Campi(t).NcdExist(1047));
         EXPECT_FALSE(t.GetRighe().At(0).campiDati.HasValore(1047));
         KDTabDati &modifica = Tab(doc, 103);
         ASSERT_TRUE(modifica.ListaEsiste(RigaList::IdListaTemplates));
         const RigaList &modelli = modifica.GetRigaList(RigaList::IdListaTemplates);
         ASSERT_GE(modelli.Count(), 1);
         EXPECT_FALSE(modelli.At(0).campiDati.HasValore(1047));
         // 1022 no longer has the old name although the old column was there. Each of the three
         // fields must then follow its own predecessor: 1025 after 1022, 1027 after 1019, 1026
         // after 1012.
         EXPECT_NE(NomeCampo(t, 1022), QStringLiteral("Old1022"));
         InOrdine(t, {1022, 1025});
         InOrdine(t, {1019, 1027});
         InOrdine(t, {1012, 1026});
     }},
    {"Conti_Manca1034_Dopo1032_Vista15",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) {
         // Without old 34, the source of 1034, the columns for 1033 and 1013 must give way to the
         // template's, although old ones are present.
         sv::Tabella &t = *TabellaVecchia(d, 100);
         AggiungiColonna(t, sv::Colonna{32, QStringLiteral("Old1032")});
         AggiungiColonna(t, sv::Colonna{33, QStringLiteral("Old1033")});
         AggiungiColonna(t, sv::Colonna{13, QStringLiteral("Old1013")});
     },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 100);
         EXPECT_NE(NomeCampo(t, 1033), QStringLiteral("Old1033"));
         EXPECT_NE(NomeCampo(t, 1013), QStringLiteral("Old1013"));
         EXPECT_EQ(Pos(t, 1034), Pos(t, 1032) + 1);
         EXPECT_TRUE(VisibileInVista(t, 15, 1033));
         EXPECT_TRUE(VisibileInVista(t, 15, 1034));
         EXPECT_FALSE(VisibileInVista(t, 1, 1034));
     }},
    {"Conti_Presente1034_1033Resta",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) {
         // The counterpart with old 34 present: 1033 and 1034 keep the old names.
         sv::Tabella &t = *TabellaVecchia(d, 100);
         AggiungiColonna(t, sv::Colonna{33, QStringLiteral("Old1033")});
         AggiungiColonna(t, sv::Colonna{34, QStringLiteral("Old1034")});
     },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 100);
         EXPECT_EQ(NomeCampo(t, 1033), QStringLiteral("Old1033"));
         EXPECT_EQ(NomeCampo(t, 1034), QStringLiteral("Old1034"));
     }},
    {"Conti_ConCodiciIva_1042Dopo1012_Vista18",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) { AggiungiVista(*TabellaVecchia(d, 100), 8); },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 100);
         InOrdine(t, {1012, 1042});
         EXPECT_TRUE(VisibileInVista(t, 18, 1042));
         EXPECT_FALSE(VisibileInVista(t, 1, 1042));
     }},
    {"Conti_SenzaCodiciIva_1042NonMostrato",
     F::DoppiaMultiDivisa,
     400,
     [](sv::Documento &d) { AggiungiVista(*TabellaVecchia(d, 100), 8); },
     [](KorCartella &doc) {
         // False also when the view or the field is missing; the case only asks that 1042 is not
         // shown here.
         EXPECT_FALSE(VisibileInVista(Tab(doc, 100), 18, 1042));
     }},
    {"CodiciIva_ColonneDelModello",
     F::DoppiaUnaDivisaIva,
     400,
     [](sv::Documento &d) {
         for (sv::Colonna &colonna : TabellaVecchia(d, 110)->viste[0].colonne)
             colonna.nome = QStringLiteral("OldVat");
     },
     [](KorCartella &doc) {
         const KDTabDati &t = Tab(doc, 110);
         // The template's set, not the old four columns with the old names.
         EXPECT_GT(Campi(t).GetColonne().size(), 4);
         EXPECT_NE(NomeCampo(t, 1011), QStringLiteral("OldVat"));
         EXPECT_NE(NomeCampo(t, 1016), QStringLiteral("OldVat"));
     }},
    {"TipiTabelle",
     F::DoppiaMultiDivisa,
     400,
     nullptr,
     [](KorCartella &doc) {
         // Order numbers by table: 100 gives 1, 103 gives 3, 105 gives 7; the next two cases add 6
         // for 110 and 2 for 101.
         EXPECT_EQ(Tab(doc, 100).GetOrdine(), 1);
         EXPECT_EQ(Tab(doc, 103).GetOrdine(), 3);
         EXPECT_EQ(Tab(doc, 105).GetOrdine(), 7);
     }},
    {"TipiTabelle_Iva",
     F::DoppiaUnaDivisaIva,
     400,
     nullptr,
     [](KorCartella &doc) {
         EXPECT_EQ(Tab(doc, 110).GetOrdine(), 6);
     }},
    {"TipiTabelle_LibroCassa",
     F::LibroCassa,
     400,
     nullptr,
     [](KorCartella &doc) {
         EXPECT_EQ(Tab(doc, 101).GetOrdine(), 2);
         EXPECT_EQ(Tab(doc, 103).GetOrdine(), 3);
     }},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         Colonne400Test,
                         ::testing::ValuesIn(kCasiColonne400),
                         korvel::NomiCasi(&CasoColonne400::nome));

// Old amounts columns 50 to 59 and 70 to 72 of table 100: 1050 to 1059 and
// 1070 to 1072 in double entry, where table 100 stays the accounts table;
// a cash book moves its table 100 to 101 and keeps the numbers. A 3.00 file
// imports into the new document's table 100, which has 1050 to 1059 only.
struct CasoConti
{
    const char *nome;
    F fixture;
    int versione;
    int tabella;
    int ncd50; // where the old 50 (account currency) goes
    int ncd72; // where the old 72 goes, 0 when not looked at
};

class ContiImportiTest : public ConversioneVecchiTest,
                         public ::testing::WithParamInterface<CasoConti>
{};

// Puts CHF in old column 50 and 1.5 in old 72 of the first account, then looks for them under the
// new numbers. In Doppia_400 they end in 1050 and 1072 of table 100, in LibroCassa_400 in 1350 and
// 1372 of table 101.
TEST_P(ContiImportiTest, ColonneImportiRinumerate)
{
    const CasoConti &caso = GetParam();
    sv::Documento d = sv::DocumentoDi(caso.fixture);
    sv::Tabella &conti = *TabellaVecchia(d, 100);
    AggiungiColonna(conti, sv::Colonna{50, QStringLiteral("OldCurrency"), 1});
    AggiungiColonna(conti, sv::Colonna{72, QStringLiteral("OldRate"), 5});
    conti.righe[0].valori.SetValore(50, QStringLiteral("CHF"));
    conti.righe[0].valori.SetValore(72, QStringLiteral("1.5"));
    const QString percorso = Scrivi(QStringLiteral("conti.ac2"), sv::Scrivi(d, caso.versione));
    KorCartella *documento = Apri(percorso, QStringLiteral("geheimnis"));
    ASSERT_NE(documento, nullptr) << Messaggi().join(QLatin1Char('\n')).toStdString();
    const KDTabDati &t = Tab(*documento, caso.tabella);
    EXPECT_TRUE(Campi(t).NcdExist(caso.ncd50));
    // The number the other kind of document uses: 1350 when 1050 is expected and the reverse. It
    // must hold neither the old name nor the value, so the currency cannot land in both.
    const int altro50 = caso.ncd50 == 1050 ? 1350 : 1050;
    EXPECT_NE(NomeCampo(t, altro50), QStringLiteral("OldCurrency"));
    // Skipped for the 3.00 case, which sets 0: there the presence of 1050 and its value are
    // checked, not the old column names.
    if (caso.ncd72 > 0) {
        EXPECT_EQ(NomeCampo(t, caso.ncd72), QStringLiteral("OldRate"));
        EXPECT_EQ(NomeCampo(t, caso.ncd50), QStringLiteral("OldCurrency"));
    }
    ASSERT_GE(t.GetRighe().Count(), 1);
    const TipoRiga &riga = t.GetRighe().At(0);
    EXPECT_EQ(riga.CampoDatiGetString(caso.ncd50), QStringLiteral("CHF"));
    EXPECT_EQ(riga.CampoDatiGetString(altro50), QString());
    if (caso.ncd72 > 0) {
        EXPECT_EQ(riga.CampoDatiGetString(caso.ncd72), QStringLiteral("1.5"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContiImportiTest,
    ::testing::Values(CasoConti{"Doppia_400", F::DoppiaMultiDivisa, 400, 100, 1050, 1072},
                      CasoConti{"Doppia_300", F::DoppiaMultiDivisa, 300, 100, 1050, 0},
                      CasoConti{"LibroCassa_400", F::LibroCassa, 400, 101, 1350, 1372}),
    korvel::NomiCasi(&CasoConti::nome));

} // namespace
