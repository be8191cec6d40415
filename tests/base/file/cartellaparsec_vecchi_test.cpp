/*
 * Builds small documents in the older 3.00 and 4.00 layouts, writes them to bytes with the
 * scrittorevecchi helpers and checks what CartellaParsec makes of them. Piccolo() supplies the
 * base document, a test alters it, sv::Scrivi turns it into bytes and Leggi() reads them,
 * returning a document or null and leaving the message in errore. The fixture's password, the
 * scripted answers in dialoghi and accettaDialogo decide how the reader's questions are answered,
 * so a test sets them before it calls Leggi(). Derived fixtures reuse this path for damaged bytes
 * and for progress reports. Type registration, dialog hooks and the WaitTool instance are global
 * state, which the fixtures install and take back.
 */
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/file/cartellaparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "tests/base/file/scrittorevecchi.h"
#include "tests/support/casename.h"
#include "tests/support/strumentiprogramma.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

namespace sv = scrittorevecchi;

// A document type of its own, with a plain application.
const TipoFileApp kTipoProva(720, 100, 100);

// The smallest application that a document of the test type can have. It inherits the KorAction
// constructors so that the factory lambda in VecchiTest can build it from a document and its
// parameters.
class AppProva : public KorAction
{
public:
    using KorAction::KorAction;
    // Reports success without linking anything, so the outcome of a test depends on the reader and
    // not on application tables.
    bool CollegaTabelle() override { return true; }
};

class DialoghiProva : public DialoghiNulli
{
public:
    bool getPassword(QString &password) override
    {
        ++domande;
        // Runs while the question is still open, before the answer is given, so that a test can
        // record the state of the program at that moment.
        if (durante)
            durante();
        // The answer is handed over even when annulla is set; only the return value tells the
        // caller that the question was declined.
        password = risposta;
        return !annulla;
    }
    std::function<void()> durante;
    QString risposta;
    bool annulla = false;
    int domande = 0;
};

// Base of all fixtures here. Its constructor makes the test type known to the program and its
// destructor takes that back, so no test depends on an earlier one.
class VecchiTest : public ::testing::Test
{
protected:
    VecchiTest()
    {
        FabbricaApplicazioni::Registra(
            {kTipoProva},
            [](KorCartella *c, const ParametriNuovaCartella &p) { return new AppProva(c, &p); });
        // The lambda reads accettaDialogo when the dialog is called for, so a test can still
        // change the answer after construction.
        KorCartMgr::SetDialogoNuovaCartella([this](ParametriNuovaCartella &) {
            ++dialoghiMostrati;
            return accettaDialogo;
        });
    }
    ~VecchiTest() override
    {
        // The installed lambda captures this fixture, so it has to go before the fixture does;
        // otherwise a later read in the same process would call into a destroyed object.
        KorCartMgr::SetDialogoNuovaCartella(nullptr);
        FabbricaApplicazioni::Rimuovi(kTipoProva);
    }

    // A small document of the test type: settings, one user table.
    static sv::Documento Piccolo()
    {
        sv::Documento d;
        d.tipo = kTipoProva;
        d.intestazione1 = QStringLiteral("Left");
        // Written in capitals, while the tests offer "geheimnis" and "GeHeImNiS": the password
        // must be accepted whatever its case.
        d.password = QStringLiteral("GEHEIMNIS");
        sv::Tabella impostazioni;
        impostazioni.id = 50;
        impostazioni.nome = QStringLiteral("Syskey");
        impostazioni.viste = {sv::Vista{1,
                                        QStringLiteral("Base"),
                                        false,
                                        {sv::Colonna{10, QStringLiteral("Section")},
                                         sv::Colonna{20, QStringLiteral("Value")}}}};
        impostazioni.righe = {sv::Impostazione(
            "CARTELLA", "DATIBASECARTELLA", "Intestazione1", QStringLiteral("Left"))};
        sv::Tabella dati;
        dati.id = 200;
        dati.nome = QStringLiteral("Data");
        dati.nomeXml = QStringLiteral("Data");
        // The view declares the user column as 130, but the row below stores its value under 514.
        // They are the same column: the 3.00 bytes carry 130, and 130 + 384 = 514.
        dati.viste = {sv::Vista{
            1,
            QStringLiteral("Base"),
            false,
            {sv::Colonna{10, QStringLiteral("Text")}, sv::Colonna{130, QStringLiteral("User")}}}};
        sv::Riga riga;
        riga.valori.SetValore(10, QStringLiteral("first"));
        riga.valori.SetValore(514, QStringLiteral("user"));
        dati.righe = {riga};
        d.tabelle = {impostazioni, dati};
        return d;
    }

    // Reads the bytes as the document manager does for a file of that header.
    std::unique_ptr<KorCartella> Leggi(const QByteArray &dati, bool *annullato = nullptr)
    {
        // QBuffer works on the array it is pointed to and does not own it, so this copy has to
        // live as long as the buffer and the reader on top of it.
        QByteArray copia = dati;
        QBuffer buffer(&copia);
        buffer.open(QIODevice::ReadOnly);
        TipoFileParsec file(&buffer);
        ParametriNuovaCartella parametri(kTipoProva);
        auto documento = std::make_unique<KorCartella>(parametri);
        // The document gets its application before the read starts, through the factory registered
        // in the constructor for kTipoProva.
        documento->SetApplicazione(KorAction::CreaApplicazione(documento.get(), parametri, false));
        CartellaParsec lettore(file, documento.get());
        // A non-empty password answers in advance; with an empty one the reader has to ask through
        // dialoghi if the file is protected.
        lettore.SetPassword(password);
        const bool ok = lettore.Leggi();
        // Passed on before the result is looked at, because a caller needs it most when the read
        // fails: it separates a user who gave up from a file that was refused.
        if (annullato)
            *annullato = lettore.IsAnnullato();
        errore = lettore.GetTestoErrore();
        if (!ok) {
            // After a failed read there must be no replacement document to collect either.
            EXPECT_EQ(lettore.PrendiDocumentoNuovo(), nullptr);
            // Nothing the read added stays behind.
            EXPECT_TRUE(documento->GetListaDataUnit(false, false).isEmpty());
            return nullptr;
        }
        // A successful read may hand over a document of its own. It then takes the place of the
        // one passed in, which reset() deletes; with no replacement the first document is the
        // result.
        if (KorCartella *nuovo = lettore.PrendiDocumentoNuovo())
            documento.reset(nuovo);
        return documento;
    }

    // Must stay ahead of the two references below, which bind to its members. Members are
    // initialised in the order of declaration.
    korvel::StrumentiProgramma<DialoghiProva> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiProva &dialoghi = strumenti.dialoghi;
    QString password = QStringLiteral("geheimnis");
    QString errore;
    bool accettaDialogo = true;
    int dialoghiMostrati = 0;
};

// ---------------------------------------------------------------------------
// A 3.00 record put together byte by byte.

TEST_F(VecchiTest, Record300AssemblatoAManoSiLegge)
{
    // Type 1, level 2, 8 payload bytes: column 10 = "Abc", column 514 = "7";
    // then the same record scrambled between a 900 and a 901 record.
    const QByteArray payload("\x01\x0b"
                             "Abc"
                             "\x01\x83"
                             "7",
                             8);
    // The header is type (01 00), level (02 00) and payload length (08 00 00 00), low byte first.
    // The explicit size 8 is needed because a QByteArray built from a plain C string would end at
    // the first zero byte. In the payload, the byte before each text is one above the stored
    // column number: 0x0b is 11 for column 10, 0x83 is 131 for 130, which is read as 514.
    const QByteArray record = QByteArray("\x01\x00\x02\x00\x08\x00\x00\x00", 8) + payload;
    QByteArray invertito = payload;
    // Scrambling is the bitwise complement, for example 0x0b becomes 0xf4, so applying it twice
    // gives the payload back. The operator yields an int, hence the cast to char.
    for (char &c : invertito)
        c = char(~quint8(c));
    // 84 03 is 0x0384 = 900 and 85 03 is 901. Only the payload between them is inverted; the
    // record headers stay readable.
    const QByteArray scrambling = QByteArray("\x84\x03\x00\x00\x00\x00\x00\x00", 8)
                                  + QByteArray("\x01\x00\x02\x00\x08\x00\x00\x00", 8) + invertito
                                  + QByteArray("\x85\x03\x00\x00\x00\x00\x00\x00", 8) + record;
    // Holds the test writer to the hand-made bytes, so that the later tests do not merely show
    // that writer and reader agree with each other.
    EXPECT_EQ(sv::CodificaByte([] {
                  ContCampo c;
                  c.SetValore(10, QStringLiteral("Abc"));
                  c.SetValore(514, QStringLiteral("7"));
                  return c;
              }()),
              payload);

    for (const QByteArray &dati : {record, scrambling}) {
        QByteArray copia = dati;
        QBuffer buffer(&copia);
        buffer.open(QIODevice::ReadOnly);
        TipoFileParsec file(&buffer);
        // These bytes have no file header from which the version could be learned, so it is set by
        // hand.
        file.SetVersioneFormato(300);
        // One call has to step over the 900 record, if there is one, and deliver the type 1 record
        // already unscrambled.
        ASSERT_TRUE(file.LeggiRecord());
        EXPECT_EQ(file.GetTipoRecord(), 1);
        EXPECT_EQ(file.GetLivello(), 2);
        EXPECT_EQ(file.GetCampi().GetValore(10), QStringLiteral("Abc"));
        EXPECT_EQ(file.GetCampi().GetValore(514), QStringLiteral("7"));
        EXPECT_EQ(file.GetCampi().Count(), 2);
    }
}

// ---------------------------------------------------------------------------
// Edge cases of the older trees.

struct CasoAlbero
{
    // Becomes part of the test name through korvel::NomiCasi, so it must be unique and limited to
    // letters, digits and underscores, as GoogleTest demands.
    const char *nome;
    int versione;
    // prepara changes the small document before it is written; verifica looks at the document that
    // was read back.
    std::function<void(sv::Documento &)> prepara;
    std::function<void(KorCartella &)> verifica;
};

// Fetches the user table, id 200. If it is missing, the failure is recorded and an empty static
// table is returned, so that the checks go on without following a null pointer.
KDTabDati &Dati(KorCartella &d)
{
    static KDTabDati mancante(nullptr, 200);
    KDTabDati *t = d.GetDataUnit(200);
    EXPECT_NE(t, nullptr);
    return t ? *t : mancante;
}

// Row i of the main list, an empty row (and a failure) past its end.
const TipoRiga &Riga(KorCartella &d, int i = 0, int lista = RigaList::IdListaBase)
{
    // Static, because the function returns a reference that must outlive the call.
    static const TipoRiga vuota;
    KDTabDati &t = Dati(d);
    // The existence test comes first, so GetRigaList is not called for a list that the table
    // lacks.
    if (!t.ListaEsiste(lista) || i >= t.GetRigaList(lista).Count()) {
        ADD_FAILURE() << "no row " << i << " in list " << lista;
        return vuota;
    }
    return t.GetRigaList(lista).At(i);
}

// Index 1 relies on the order in Piccolo(): settings first, user table second.
sv::Tabella &DatiScritti(sv::Documento &d)
{
    return d.tabelle[1];
}

class AlberiVecchiTest : public VecchiTest, public ::testing::WithParamInterface<CasoAlbero>
{};

TEST_P(AlberiVecchiTest, SiLeggeComeDetto)
{
    const CasoAlbero &caso = GetParam();
    sv::Documento d = Piccolo();
    caso.prepara(d);
    for (const bool scrambling : {true, false}) {
        // 3.00 is read both scrambled and plain, while 4.00 is read once, in the pass with
        // scrambling set to true.
        if (caso.versione == 400 && !scrambling)
            continue;
        std::unique_ptr<KorCartella> documento = Leggi(sv::Scrivi(d, caso.versione, scrambling));
        ASSERT_NE(documento, nullptr) << errore.toStdString();
        EXPECT_TRUE(documento->IsConvertita());
        caso.verifica(*documento);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    AlberiVecchiTest,
    ::testing::Values(
        CasoAlbero{"Colonna130_300_Diventa4098",
                   300,
                   [](sv::Documento &) {},
                   [](KorCartella &d) {
                       // Two steps for the user column: 130 in the file is 514 in 3.00 numbering,
                       // and 514 must end as 4098. The row value has to move along with the view
                       // column, or the text would no longer be found. An ordinary column such as
                       // 10 gets 1000 added and becomes 1010.
                       const ListaViste &viste = Dati(d).GetListaViste();
                       EXPECT_TRUE(viste.NcdExist(4098));
                       EXPECT_FALSE(viste.NcdExist(514));
                       EXPECT_EQ(Riga(d).CampoDatiGetString(4098), QStringLiteral("user"));
                       EXPECT_EQ(Riga(d).CampoDatiGetString(1010), QStringLiteral("first"));
                   }},
        CasoAlbero{
            "CampoUtente5000_300_Diventa5384",
            300,
            [](sv::Documento &d) {
                DatiScritti(d).viste[0].colonne.append(sv::Colonna{5000, QStringLiteral("Far")});
            },
            [](KorCartella &d) {
                // 5000 + 384 = 5384. Unlike 514, this number is expected to stay as it is after
                // that shift.
                EXPECT_TRUE(Dati(d).GetListaViste().NcdExist(5384));
            }},
        CasoAlbero{"Vista5_400_Diventa15",
                   400,
                   [](sv::Documento &d) {
                       DatiScritti(d).viste.append(
                           sv::Vista{5, QStringLiteral("Five"), false, {sv::Colonna{10}}});
                   },
                   [](KorCartella &d) {
                       // View 5 moves up by ten to 15 and must not remain under its old number as
                       // well. View 1 keeps its number, as the case with the hidden view shows.
                       EXPECT_TRUE(Dati(d).GetListaViste().EsisteVista(15));
                       EXPECT_FALSE(Dati(d).GetListaViste().EsisteVista(5));
                   }},
        CasoAlbero{"Vista5_300_Diventa15",
                   300,
                   [](sv::Documento &d) {
                       DatiScritti(d).viste.append(
                           sv::Vista{5, QStringLiteral("Five"), false, {sv::Colonna{10}}});
                   },
                   [](KorCartella &d) {
                       EXPECT_TRUE(Dati(d).GetListaViste().EsisteVista(15));
                   }},
        CasoAlbero{"Chiave3_400_Nascosta",
                   400,
                   [](sv::Documento &d) {
                       // The third member, true here, marks the view as hidden; it is looked up
                       // afterwards as 3 + 10 = 13.
                       DatiScritti(d).viste.append(
                           sv::Vista{3, QStringLiteral("Hidden"), true, {sv::Colonna{10}}});
                   },
                   [](KorCartella &d) {
                       EXPECT_FALSE(Dati(d).GetListaViste().GetVista(13).IsVisible());
                       EXPECT_TRUE(Dati(d).GetListaViste().GetVista(1).IsVisible());
                   }},
        CasoAlbero{"Stile4_300_Grassetto120",
                   300,
                   [](sv::Documento &d) { DatiScritti(d).righe[0].attributi.SetValore(5, "4"); },
                   [](KorCartella &d) {
                       // Row attribute 5 holds the style. In 3.00 the value 4 has to be translated
                       // into bold at size 120, whereas the next case expects 4.00 to keep the
                       // same 4 untouched.
                       const int stile = Riga(d).stile;
                       EXPECT_TRUE(StileRiga::IsGrassetto(stile));
                       EXPECT_FALSE(StileRiga::IsCorsivo(stile));
                       EXPECT_EQ(StileRiga::GetDimensione(stile), 120);
                   }},
        CasoAlbero{"Stile4_400_Invariato",
                   400,
                   [](sv::Documento &d) { DatiScritti(d).righe[0].attributi.SetValore(5, "4"); },
                   [](KorCartella &d) {
                       EXPECT_EQ(Riga(d).stile, 4);
                   }},
        CasoAlbero{"Protezione2_300_Zero",
                   300,
                   [](sv::Documento &d) { DatiScritti(d).righe[0].attributi.SetValore(3, "2"); },
                   [](KorCartella &d) {
                       EXPECT_EQ(Riga(d).protezione, 0);
                   }},
        CasoAlbero{"Protezione2_400_Zero_1Resta",
                   400,
                   [](sv::Documento &d) {
                       // Row attribute 3 holds the protection. The value 2 is dropped to 0, and
                       // the second row shows that 1 survives, so the attribute is not simply
                       // cleared.
                       DatiScritti(d).righe[0].attributi.SetValore(3, "2");
                       sv::Riga protetta;
                       protetta.valori.SetValore(10, "second");
                       protetta.attributi.SetValore(3, "1");
                       DatiScritti(d).righe.append(protetta);
                   },
                   [](KorCartella &d) {
                       EXPECT_EQ(Riga(d).protezione, 0);
                       EXPECT_EQ(Riga(d, 1).protezione, 1);
                   }},
        CasoAlbero{"Liste123_400_TieneDue",
                   400,
                   [](sv::Documento &d) {
                       sv::Riga r;
                       r.valori.SetValore(10, "templ");
                       DatiScritti(d).righe2 = {r};
                       r.valori.SetValore(10, "third");
                       DatiScritti(d).righe3 = {r, r};
                   },
                   [](KorCartella &d) {
                       // Three lists are written, but only 1 and 2 may arrive. The row count below
                       // shows that the two rows of the third list were not added to the main one.
                       EXPECT_EQ(Dati(d).GetListeIds(), (QList<int>{1, 2}));
                       EXPECT_EQ(Riga(d, 0, 2).CampoDatiGetString(1010), QStringLiteral("templ"));
                       EXPECT_EQ(Dati(d).GetRighe().Count(), 1);
                   }},
        CasoAlbero{"Liste_300_PrimaModelliSecondaRighe",
                   300,
                   [](sv::Documento &d) {
                       sv::Riga r;
                       r.valori.SetValore(10, "templ");
                       DatiScritti(d).righe2 = {r};
                   },
                   [](KorCartella &d) {
                       // Checks both lists, because swapping them would still give one row in
                       // each; only the texts tell them apart.
                       EXPECT_EQ(Riga(d, 0, 2).CampoDatiGetString(1010), QStringLiteral("templ"));
                       EXPECT_EQ(Riga(d).CampoDatiGetString(1010), QStringLiteral("first"));
                   }},
        CasoAlbero{"Tipo20_400_Ignorato",
                   400,
                   [](sv::Documento &d) { d.recordTipo20 = true; },
                   [](KorCartella &d) {
                       // The extra record must not disturb what is read around it: the setting
                       // still arrives.
                       EXPECT_EQ(d.GetParametri().Intestazione1, QStringLiteral("Left"));
                   }},
        CasoAlbero{"Impostazioni_400_Rinumerate",
                   400,
                   [](sv::Documento &) {},
                   [](KorCartella &d) {
                       const KDTabDati *impostazioni = d.GetTabellaImpostazioni();
                       ASSERT_NE(impostazioni, nullptr);
                       ASSERT_GE(impostazioni->GetRighe().Count(), 1);
                       // The settings table uses another offset than user tables: its column 10
                       // becomes 32010, not 1010.
                       EXPECT_EQ(impostazioni->GetRighe().At(0).CampoDatiGetString(32010),
                                 QStringLiteral("CARTELLA"));
                   }}),
    korvel::NomiCasi(&CasoAlbero::nome));

// ---------------------------------------------------------------------------
// Refusals and cancellations.

TEST_F(VecchiTest, CampoFuoriIntervalloRifiutaIlFile)
{
    // 65535 is the largest 16-bit number. 32400 looks harmless in the file, but the 3.00 shift
    // makes it 32400 + 384 = 32784, beyond the signed 16-bit maximum of 32767.
    for (const int ncd : {65535, 32400}) {
        sv::Documento d = Piccolo();
        DatiScritti(d).viste[0].colonne.append(sv::Colonna{ncd, QStringLiteral("Bad")});
        // Starts as true so that the check below proves that the read set it to false. A refused
        // file is an error with a message, not a cancellation.
        bool annullato = true;
        EXPECT_EQ(Leggi(sv::Scrivi(d, 300), &annullato), nullptr) << ncd;
        EXPECT_FALSE(annullato);
        EXPECT_FALSE(errore.isEmpty());
    }
    sv::Documento d = Piccolo();
    DatiScritti(d).viste[0].colonne.append(sv::Colonna{65535, QStringLiteral("Bad")});
    EXPECT_EQ(Leggi(sv::Scrivi(d, 400)), nullptr);
}

TEST_F(VecchiTest, PasswordErrataOAnnullataNonDaDocumento)
{
    const QByteArray dati = sv::Scrivi(Piccolo(), 300);
    // A wrong password counts as giving up: no document, annullato set and no message to show.
    password = QStringLiteral("wrong");
    bool annullato = false;
    EXPECT_EQ(Leggi(dati, &annullato), nullptr);
    EXPECT_TRUE(annullato);
    EXPECT_TRUE(errore.isEmpty());

    // With no password in advance the reader asks, and the answerer declines. The new-document
    // dialog must not have appeared by then, since it makes no sense for a file that cannot be
    // opened.
    password.clear();
    dialoghi.annulla = true;
    EXPECT_EQ(Leggi(dati, &annullato), nullptr);
    EXPECT_TRUE(annullato);
    EXPECT_TRUE(errore.isEmpty());
    EXPECT_EQ(dialoghiMostrati, 0);

    dialoghi.annulla = false;
    dialoghi.risposta = QStringLiteral("GeHeImNiS");
    EXPECT_NE(Leggi(dati), nullptr);
}

TEST_F(VecchiTest, DialogoAnnullatoNonDaDocumento)
{
    accettaDialogo = false;
    bool annullato = false;
    EXPECT_EQ(Leggi(sv::Scrivi(Piccolo(), 300), &annullato), nullptr);
    EXPECT_TRUE(annullato);
    EXPECT_TRUE(errore.isEmpty());
    // Exactly one call: the dialog was reached and, once declined, not shown again.
    EXPECT_EQ(dialoghiMostrati, 1);
}

// A reader with no one to ask (no answerer, no new-document dialog) is no
// user who gave up: the file converts with the settings as read, or its
// refusal says why.
TEST_F(VecchiTest, SenzaNessunoDaInterrogareIlRifiutoDiceIlPerche)
{
    ToolMgr::SetDialoghi(nullptr);
    KorCartMgr::SetDialogoNuovaCartella(nullptr);
    // Puts the answerer back however the test ends, including an early return. The dialog hook
    // needs no such care, as the fixture's destructor clears it anyway.
    const auto ripristina = qScopeGuard([this] { ToolMgr::SetDialoghi(&dialoghi); });
    const QByteArray dati = sv::Scrivi(Piccolo(), 300);

    // The file needs a password and nobody can supply it, so the read has to fail with an
    // explanation instead of passing for a cancellation.
    password.clear();
    bool annullato = true;
    EXPECT_EQ(Leggi(dati, &annullato), nullptr);
    EXPECT_FALSE(annullato);
    EXPECT_FALSE(errore.isEmpty());

    password = QStringLiteral("geheimnis");
    std::unique_ptr<KorCartella> documento = Leggi(dati, &annullato);
    EXPECT_NE(documento, nullptr) << errore.toStdString();
    EXPECT_FALSE(annullato);
    EXPECT_EQ(dialoghiMostrati, 0);
}

TEST_F(VecchiTest, PasswordVecchiaDiventaSoloControlloSalato)
{
    for (const int versione : {400, 300}) {
        std::unique_ptr<KorCartella> documento = Leggi(sv::Scrivi(Piccolo(), versione));
        ASSERT_NE(documento, nullptr) << versione;
        // The document must keep a derived check value in place of the password itself, yet still
        // accept the password in lower case although the file was written with capitals.
        const QString controllo = documento->GetParametri().GetPasswordControllo();
        EXPECT_TRUE(controllo.startsWith(QStringLiteral("pbkdf2"))) << versione;
        EXPECT_FALSE(controllo.contains(QStringLiteral("GEHEIMNIS")));
        EXPECT_TRUE(documento->VerificaPassword(QStringLiteral("geheimnis")));
    }
}

// ---------------------------------------------------------------------------
// Hostile input: refused with a message or read, never a crash.

class OstileTest : public VecchiTest
{
public:
    // Goes together with File(), which clears the password in the document: neither side has one.
    OstileTest() { password.clear(); }
    // Without a password, so that each read is quick.
    static QByteArray File(int versione)
    {
        sv::Documento d = Piccolo();
        d.password.clear();
        return sv::Scrivi(d, versione);
    }

    // A damaged file that can still be read passes without a look at its content; only a refusal
    // is examined further.
    void Prova(const QByteArray &dati)
    {
        std::unique_ptr<KorCartella> documento = Leggi(dati);
        // A refusal says why, unless the user was asked and declined.
        if (!documento) {
            EXPECT_FALSE(errore.isEmpty() && dialoghi.domande == 0 && dialoghiMostrati == 0);
        }
    }
};

TEST_F(OstileTest, OgniPrefisso)
{
    for (const int versione : {400, 300}) {
        const QByteArray dati = File(versione);
        // The undamaged file must be readable first, otherwise the refusals in the loop would
        // prove nothing about the damage.
        ASSERT_NE(Leggi(dati), nullptr) << versione;
        // Starts with the empty file and stops one byte short of the whole one, which was read
        // just above.
        for (int n = 0; n < dati.size(); ++n)
            Prova(dati.left(n));
    }
}

TEST_F(OstileTest, OgniByteInvertito)
{
    for (const int versione : {400, 300}) {
        const QByteArray dati = File(versione);
        for (int i = 0; i < dati.size(); ++i) {
            // A fresh copy in each round, so that exactly one byte is wrong at a time. The
            // complement changes all eight bits, so the byte is sure to differ.
            QByteArray guasto = dati;
            guasto[i] = char(~quint8(guasto[i]));
            Prova(guasto);
        }
    }
}

TEST_F(OstileTest, LunghezzeEControlliGuasti)
{
    const QByteArray testa = sv::Intestazione(kTipoProva, 300);
    const QByteArray inizio = sv::RecordByte(1102, 0, QByteArray());
    // A length past the end.
    QByteArray oltre = sv::RecordByte(1,
                                      1,
                                      QByteArray("\x01\x0b"
                                                 "abc",
                                                 5));
    // Bytes 4 and 5 are the low half of the length. The record now claims 0x7fff = 32767 payload
    // bytes while only 5 follow.
    oltre[4] = char(0xff);
    oltre[5] = char(0x7f);
    Prova(testa + inizio + oltre);
    // Scrambling switched on and never off.
    Prova(testa + sv::RecordByte(900, 0, QByteArray()) + inizio);
    // 4.00: a negative length and a huge one.
    const QByteArray testa400 = sv::Intestazione(kTipoProva, 400);
    for (const qint32 lunghezza : {-1, -100000, 0x7fffffff}) {
        QByteArray record(10, '\0');
        // 4e 04 is 0x044e = 1102, the same record type as inizio above, here with a ten-byte 4.00
        // header.
        record[0] = char(0x4e);
        record[1] = char(0x04);
        // The length sits at offset 4 and is stored low byte first whatever the machine's own byte
        // order. The record is then fed in twice, so there are bytes left after the bad length.
        qToLittleEndian<qint32>(lunghezza, reinterpret_cast<uchar *>(record.data()) + 4);
        Prova(testa400 + record + record);
    }
}

// ---------------------------------------------------------------------------
// Progress while reading the older trees: a level of its own by file
// position, paused while the password is asked, closed however the read ends.

class ProgressoVecchiTest : public VecchiTest
{
protected:
    ProgressoVecchiTest()
    {
        // The clock moves past the refresh interval at every reading, so each
        // count shows in the state.
        tool.SetOrologio([this] { return adesso += 100; });
        // Without a receiver object the connection lasts as long as the tool, which is a member of
        // this same fixture.
        QObject::connect(
            &tool, &WaitTool::stateChanged, [this](const QString &, int p) { progressi << p; });
        // The previous instance is remembered before it is replaced, so that the destructor can
        // put it back.
        precedente = WaitTool::Instance();
        WaitTool::SetInstance(&tool);
        dialoghi.durante = [this] {
            livelliAllaDomanda = tool.GetLivelli();
            inPausaAllaDomanda = tool.IsInPausa();
        };
    }
    ~ProgressoVecchiTest() override
    {
        // dialoghi belongs to the base fixture and outlives the members that this callback writes
        // to, so the callback is removed first. The same goes for the global instance below, which
        // must not point to tool once tool is destroyed.
        dialoghi.durante = nullptr;
        WaitTool::SetInstance(precedente);
    }

    // The small document with enough rows for several reports.
    static sv::Documento ConRighe()
    {
        // 45 rows on top of the one in Piccolo() make 46.
        sv::Documento d = Piccolo();
        for (int i = 0; i < 45; ++i) {
            sv::Riga riga;
            riga.valori.SetValore(10, QStringLiteral("row %1").arg(i));
            DatiScritti(d).righe.append(riga);
        }
        return d;
    }

    // Declared before tool, whose clock function advances it.
    qint64 adesso = 0;
    WaitTool tool;
    WaitTool *precedente = nullptr;
    QList<int> progressi;
    // -1 stands for a question that was never asked, which cannot be mistaken for a real level
    // count.
    int livelliAllaDomanda = -1;
    bool inPausaAllaDomanda = false;
};

struct CasoProgresso
{
    const char *nome;
    int versione;
    bool passwordGiusta;
};

class ProgressoVecchiCasi : public ProgressoVecchiTest,
                            public ::testing::WithParamInterface<CasoProgresso>
{};

TEST_P(ProgressoVecchiCasi, PerPosizioneEChiusoAllaFine)
{
    const CasoProgresso &caso = GetParam();
    // Clearing the preset password makes the reader ask, and the wrong answer then makes the read
    // fail in the middle of its work.
    if (!caso.passwordGiusta) {
        password.clear();
        dialoghi.risposta = QStringLiteral("wrong");
    }
    std::unique_ptr<KorCartella> documento = Leggi(sv::Scrivi(ConRighe(), caso.versione));
    EXPECT_EQ(documento != nullptr, caso.passwordGiusta) << errore.toStdString();
    // Checked for both outcomes: a failed read has to close its progress level just as a
    // successful one does.
    EXPECT_EQ(tool.GetLivelli(), 0);
    if (caso.passwordGiusta) {
        // Reports by file position: several, strictly inside the range, never back.
        QList<int> interni;
        for (const int p : qAsConst(progressi)) {
            // The end values 0 and 999 are left out, because they could appear without any report
            // from inside the file.
            if (p > 0 && p < 999)
                interni << p;
        }
        EXPECT_GE(interni.size(), 4) << interni.size();
        for (int i = 1; i < interni.size(); ++i)
            EXPECT_GE(interni.at(i), interni.at(i - 1));
    }
    if (caso.versione == 300 && !caso.passwordGiusta) {
        // The question comes inside the reading level, with the tool paused.
        EXPECT_EQ(livelliAllaDomanda, 2);
        EXPECT_TRUE(inPausaAllaDomanda);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ProgressoVecchiCasi,
                         ::testing::Values(CasoProgresso{"Versione400", 400, true},
                                           CasoProgresso{"Versione300", 300, true},
                                           CasoProgresso{"Versione300_PasswordErrata", 300, false}),
                         korvel::NomiCasi(&CasoProgresso::nome));

TEST_F(ProgressoVecchiTest, DialogoNuovoDocumentoInPausa)
{
    // Replaces the hook set by the base fixture, whose destructor removes this one too. It records
    // the tool's state while the dialog would be on screen.
    KorCartMgr::SetDialogoNuovaCartella([this](ParametriNuovaCartella &) {
        livelliAllaDomanda = tool.GetLivelli();
        inPausaAllaDomanda = tool.IsInPausa();
        return true;
    });
    // Plays the part of a caller that has its own progress level open around the read.
    WaitTool::Instance()->Inizia(QStringLiteral("open"), 1);
    std::unique_ptr<KorCartella> documento = Leggi(sv::Scrivi(Piccolo(), 300));
    ASSERT_NE(documento, nullptr) << errore.toStdString();
    // The reading level is closed by then; the caller's stays, paused.
    EXPECT_EQ(livelliAllaDomanda, 2);
    EXPECT_TRUE(inPausaAllaDomanda);
    // The reader may close only the levels it opened itself, so the caller's one is still there
    // and is ended by Fine().
    EXPECT_EQ(tool.GetLivelli(), 1);
    tool.Fine();
}

} // namespace
