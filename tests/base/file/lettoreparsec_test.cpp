#include "base/file/lettoreparsec.h"

#include "base/services/msgmgr.h"
#include "base/file/tipofileparsec.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include "tests/support/casename.h"

namespace {

// Collects what it is given; the document record 9999 at level 1 ends the tree.
class Ricevitore : public IRicevitoreParsec
{
public:
    Risposta RecordLetto(const TipoFileParsec &file) override
    {
        tipi.append(file.GetTipoRecord());
        livelli.append(file.GetLivello());
        campi.append(file.GetCampi());
        versione = file.GetVersioneFormato();
        if (file.GetTipoRecord() == rifiuta)
            return Rifiuta;
        return file.GetTipoRecord() == 9999 && file.GetLivello() == 1 ? Fine : Continua;
    }

    QVector<int> tipi;
    QVector<int> livelli;
    QVector<ContCampo> campi;
    int versione = 0;
    int rifiuta = -1;
};

// A small document: header, section 1102 and a few records, the end record.
bool ScriviDocumento(QIODevice &device, int versioneFormato, int sottoVersione)
{
    TipoFileParsec file(&device);
    IntestazioneParsec h;
    h.tipoGruppo = 100;
    h.tipoNumero = 110;
    h.tipoVersione = 100;
    h.versioneFormato = versioneFormato;
    h.sottoVersioneFormato = sottoVersione;
    ContCampo dati;
    dati.SetValore(1, QStringLiteral("20"));
    dati.SetValore(2, QStringLiteral("Caf\u00e9"));
    bool ok = h.Scrivi(file) && file.ScriviInizioSezione(1102);
    file.AumentaProfondita();
    ok = ok && file.ScriviRecord(dati, 1) && file.ScriviInizioSezione(1103);
    file.AumentaProfondita();
    ok = ok && file.ScriviRecordVuoto(1);
    file.DiminuisciProfondita();
    return ok && file.ScriviRecordVuoto(9999);
}

QByteArray Documento(int versioneFormato = 500, int sottoVersione = 0)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviDocumento(buffer, versioneFormato, sottoVersione));
    return buffer.data();
}

LettoreParsec::Esito Leggi(const QByteArray &dati, Ricevitore &ricevitore, LettoreParsec &lettore)
{
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    return lettore.Leggi(&buffer, ricevitore);
}

// Delivers its bytes in small pieces and cannot seek or tell its size.
class DeviceSequenziale : public QIODevice
{
public:
    explicit DeviceSequenziale(QByteArray dati)
        : m_dati(std::move(dati))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>({maxSize, 7, m_dati.size() - m_pos});
        std::copy_n(m_dati.constData() + m_pos, n, data);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_dati;
    qint64 m_pos = 0;
};

TEST(LettoreParsec, reads_a_whole_document)
{
    Ricevitore r;
    LettoreParsec lettore;
    ASSERT_EQ(Leggi(Documento(), r, lettore), LettoreParsec::Esito::Ok);
    EXPECT_EQ(r.tipi, (QVector<int>{1102, 1, 1103, 1, 9999}));
    EXPECT_EQ(r.livelli, (QVector<int>{0, 1, 1, 2, 1}));
    EXPECT_EQ(r.campi[1].GetValore(2), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(r.versione, 500);
    EXPECT_EQ(lettore.GetIntestazione().tipoNumero, 110);
    EXPECT_EQ(lettore.GetAlbero(), LettoreParsec::Albero::Versione500);
    EXPECT_EQ(lettore.GetRecordLetti(), 5);
    EXPECT_EQ(lettore.GetIdMessaggio(), -1);
    EXPECT_TRUE(lettore.GetTestoErrore().isEmpty());
}

TEST(LettoreParsec, reads_from_a_sequential_device)
{
    DeviceSequenziale device(Documento());
    Ricevitore r;
    LettoreParsec lettore;
    ASSERT_EQ(lettore.Leggi(&device, r), LettoreParsec::Esito::Ok);
    EXPECT_EQ(r.tipi.size(), 5);
}

TEST(LettoreParsec, huge_length_on_a_sequential_device_is_refused)
{
    QByteArray dati = Documento().left(100);
    dati += QByteArray("\x01\x00\x00\x01\xFF\xFF\xFF\x7F\x00\x00\x01\x00", 12);
    DeviceSequenziale device(dati);
    Ricevitore r;
    LettoreParsec lettore;
    EXPECT_EQ(lettore.Leggi(&device, r), LettoreParsec::Esito::RecordNonValido);
}

TEST(LettoreParsec, every_truncation_is_refused)
{
    const QByteArray dati = Documento();
    for (int n = 0; n < dati.size(); ++n) {
        Ricevitore r;
        LettoreParsec lettore;
        const LettoreParsec::Esito esito = Leggi(dati.left(n), r, lettore);
        EXPECT_NE(esito, LettoreParsec::Esito::Ok) << "length " << n;
        EXPECT_EQ(esito,
                  n < IntestazioneParsec::kLunghezza ? LettoreParsec::Esito::IntestazioneNonValida
                                                     : LettoreParsec::Esito::RecordNonValido)
            << "length " << n;
        EXPECT_EQ(lettore.GetIdMessaggio(), int(AppMsg::ERR_FILENONVALIDO)) << "length " << n;
        EXPECT_EQ(lettore.GetTestoErrore(), QStringLiteral("Invalid file format"))
            << "length " << n;
    }
}

TEST(LettoreParsec, random_byte_flips_never_crash)
{
    const QByteArray originale = Documento();
    std::mt19937 generatore(20261215);
    std::uniform_int_distribution<int> posizione(0, originale.size() - 1);
    std::uniform_int_distribution<int> valore(0, 255);
    std::uniform_int_distribution<int> quanti(1, 4);
    int rifiutati = 0;
    for (int i = 0; i < 5000; ++i) {
        QByteArray dati = originale;
        for (int k = quanti(generatore); k > 0; --k)
            dati[posizione(generatore)] = char(valore(generatore));
        Ricevitore r;
        LettoreParsec lettore;
        const LettoreParsec::Esito esito = Leggi(dati, r, lettore);
        if (esito != LettoreParsec::Esito::Ok) {
            ++rifiutati;
            EXPECT_FALSE(lettore.GetTestoErrore().isEmpty());
            continue;
        }
        for (const ContCampo &c : r.campi) {
            for (const ContCampo::Voce &v : c.Voci()) {
                EXPECT_TRUE(ContCampo::IsColonnaValida(v.colonna));
                EXPECT_FALSE(v.testo.isEmpty());
            }
        }
    }
    EXPECT_GT(rifiutati, 0);
}

TEST(LettoreParsec, refusal_by_the_tree_reader_fails_the_read)
{
    Ricevitore r;
    r.rifiuta = 1103;
    LettoreParsec lettore;
    EXPECT_EQ(Leggi(Documento(), r, lettore), LettoreParsec::Esito::Rifiutato);
    EXPECT_EQ(lettore.GetTestoErrore(), QStringLiteral("Invalid file format"));
}

TEST(LettoreParsec, damaged_record_after_valid_ones_fails)
{
    QByteArray dati = Documento();
    dati[100 + 8] = 1; // reserved field of the first record
    Ricevitore r;
    LettoreParsec lettore;
    EXPECT_EQ(Leggi(dati, r, lettore), LettoreParsec::Esito::RecordNonValido);
    EXPECT_TRUE(r.tipi.isEmpty());
}

struct VersioneCase
{
    int versione;
    int sottoVersione;
    LettoreParsec::Albero albero;
    const char *messaggio;
};

class LettoreParsecVersione : public ::testing::TestWithParam<VersioneCase>
{
protected:
    void SetUp() override
    {
        m_precedente = ToolMgr::GetMsgMgr();
        m_msgMgr.SetFunzioneBeep([] {});
        m_msgMgr.SetMsgDisplay(false);
        ToolMgr::SetMsgMgr(&m_msgMgr);
    }
    void TearDown() override { ToolMgr::SetMsgMgr(m_precedente); }

    MsgMgr m_msgMgr;
    MsgMgr *m_precedente = nullptr;
};

TEST_P(LettoreParsecVersione, picks_the_reader_and_reports_newer_versions)
{
    const VersioneCase &c = GetParam();
    IntestazioneParsec h;
    h.versioneFormato = c.versione;
    h.sottoVersioneFormato = c.sottoVersione;
    EXPECT_EQ(LettoreParsec::ScegliAlbero(h), c.albero) << c.versione << "." << c.sottoVersione;
    if (!c.messaggio) {
        EXPECT_EQ(m_msgMgr.Count(), 0);
        return;
    }
    ASSERT_EQ(m_msgMgr.Count(), 1);
    const qulonglong id = m_msgMgr.GetListaMessaggi().first();
    EXPECT_EQ(m_msgMgr.GetMessaggio(id).testo, QString::fromUtf8(c.messaggio));
}

using A = LettoreParsec::Albero;
// clang-format off
const VersioneCase kVersioni[] = {
    {500, 0, A::Versione500, nullptr},
    {500, 2, A::Versione500,
     "File of a more recent version (500.2). There might be some incompatible data."},
    {400, 0, A::Versione400, nullptr},
    {400, 3, A::Versione400, nullptr},
    {300, 0, A::Versione300, nullptr},
    {0, 0, A::Versione300, nullptr},
    {300, 1, A::Nessuno, nullptr},
    {0, 1, A::Nessuno, nullptr},
    {310, 0, A::Nessuno, nullptr},
    {200, 0, A::Nessuno, nullptr},
    {501, 0, A::Nessuno, "Newer file version (501.0). Impossible to read the data."},
    {-1, 4, A::Nessuno, "Newer file version (-1.4). Impossible to read the data."},
};

// clang-format on

INSTANTIATE_TEST_SUITE_P(Formato, LettoreParsecVersione, ::testing::ValuesIn(kVersioni),
                         korvel::NomiCasi(&VersioneCase::messaggio));

struct EsitoVersioneCase
{
    int versione;
    LettoreParsec::Esito esito;
    int idMessaggio;
};

class LettoreParsecEsitoVersione : public ::testing::TestWithParam<EsitoVersioneCase>
{};

TEST_P(LettoreParsecEsitoVersione, unreadable_versions_read_no_record)
{
    const EsitoVersioneCase &c = GetParam();
    Ricevitore r;
    LettoreParsec lettore;
    EXPECT_EQ(Leggi(Documento(c.versione), r, lettore), c.esito);
    EXPECT_EQ(lettore.GetIdMessaggio(), c.idMessaggio);
    EXPECT_TRUE(r.tipi.isEmpty());
}

// clang-format off
const EsitoVersioneCase kEsitiVersione[] = {
    {600, LettoreParsec::Esito::VersionePiuRecente, AppMsg::VERSIONEPIURECENTENUM},
    {250, LettoreParsec::Esito::VersioneNonSupportata, AppMsg::ERR_FILENONVALIDO},
};

// clang-format on

INSTANTIATE_TEST_SUITE_P(Formato, LettoreParsecEsitoVersione, ::testing::ValuesIn(kEsitiVersione),
                         korvel::NomiCasi(&EsitoVersioneCase::versione));

TEST(LettoreParsec, version_400_reads_the_record_form)
{
    Ricevitore r;
    LettoreParsec lettore;
    ASSERT_EQ(Leggi(Documento(400), r, lettore), LettoreParsec::Esito::Ok);
    EXPECT_EQ(r.versione, 400);
    EXPECT_EQ(r.tipi.size(), 5);
}

TEST(LettoreParsec, document_file_round_trip)
{
    const QString nome = TestEnvironment::TempFolder() + QStringLiteral("/roundtrip.ac2");
    {
        QSaveFile salva(nome);
        ASSERT_TRUE(salva.open(QIODevice::WriteOnly));
        ASSERT_TRUE(ScriviDocumento(salva, 500, 0));
        ASSERT_TRUE(salva.commit());
    }
    QFile file(nome);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Ricevitore r;
    LettoreParsec lettore;
    EXPECT_EQ(lettore.Leggi(&file, r), LettoreParsec::Esito::Ok);
    EXPECT_EQ(r.tipi, (QVector<int>{1102, 1, 1103, 1, 9999}));
}

} // namespace
