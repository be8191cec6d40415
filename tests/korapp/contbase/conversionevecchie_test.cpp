// Documents converted from the older file formats, opened through the document
// manager: the structure update for older versions, and the accounting
// settings that only the 2.02 conversion carries (exchange-difference
// accounts, cost-centre columns).
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/file/cartellaparsec.h"
#include "base/file/convertitorefilevecchi.h"
#include "base/file/intestazioneparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/file/tipofileparsecver2.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/convertitorecontabilita.h"
#include "tests/base/file/scrittorevecchi.h"
#include "tests/base/file/scrittorever2.h"
#include "tests/korapp/contbase/conversionetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

namespace sv = scrittorevecchi;
using F = sv::Fixture;

// Decodes as Latin-1, one character per byte, so literals passed here should stay within that
// range.
QString S(const char *testo)
{
    return QString::fromLatin1(testo);
}

const QString kPassword = QStringLiteral("geheimnis");

// Fixture for documents in old formats. The tools base provides the document manager and the
// message list, which therefore outlive the folder: members are destroyed before base classes.
// Without the destructor below, the folder would be deleted first and the base would close its
// documents only afterwards.
class ConversioneVecchie : public ::testing::Test, protected conversionetest::StrumentiConversione<>
{
protected:
    // The documents close before the folder goes.
    ~ConversioneVecchie() override { ChiudiCartelle(); }

    QString Scrivi(const QString &nome, const QByteArray &dati) const
    {
        return conversionetest::ScriviFile(cartella.path(), nome, dati);
    }

    KorCartella *Apri(const QString &percorso, const QString &password)
    {
        return mgr.LeggiDaFile(percorso, password, false, false, false, false, true);
    }

    // The document as the readers alone give it, before the manager's
    // completion: 4.00 and 3.00 through CartellaParsec, 2.02 through its reader.
    std::unique_ptr<KorCartella> SoloLettore(const QByteArray &dati, const QString &password)
    {
        // QBuffer works on a pointer to a modifiable array, so the constant input is copied first.
        QByteArray copia = dati;
        QBuffer buffer(&copia);
        buffer.open(QIODevice::ReadOnly);
        TipoFileParsec file(&buffer);
        IntestazioneParsec intestazione;
        // The header decides the path. If it can be read, the file goes through CartellaParsec; if
        // not, it is taken for a 2.02 file, whose reader gets no password.
        if (!intestazione.Leggi(file)) {
            // The failed header attempt has already moved the read position, so the 2.02 reader
            // needs the buffer back at its start.
            buffer.seek(0);
            return std::unique_ptr<KorCartella>(
                TipoFileParsecVer2::LeggiCartella(&buffer, S("solo.ac2"), &mgr));
        }
        // Reading the header consumed the beginning of the file, and the document reader has to
        // start from the first byte again.
        if (!file.Seek(0))
            return nullptr;
        // Group and number come from the old header, but the version is the current one: the old
        // content is read into a document of today's format.
        ParametriNuovaCartella parametri(TipoFileApp(
            intestazione.tipoGruppo, intestazione.tipoNumero, TipoFileApp::VERSIONE_CORRENTE));
        auto documento = std::make_unique<KorCartella>(parametri);
        documento->SetApplicazione(KorAction::CreaApplicazione(documento.get(), parametri, false));
        CartellaParsec lettore(file, documento.get());
        lettore.SetPassword(password);
        if (!lettore.Leggi())
            return nullptr;
        // The reader may hand over a different document from the one it was given. In that case
        // reset takes ownership of it and deletes the first; a null result keeps the document
        // built above.
        if (KorCartella *nuovo = lettore.PrendiDocumentoNuovo())
            documento.reset(nuovo);
        return documento;
    }

    // Outside the system's temporary folder, where files open as untitled copies.
    QTemporaryDir cartella{QDir::homePath() + QStringLiteral("/convvecchie-XXXXXX")};
};

// Tables without the section column (field 4) in their column set, and tables
// whose main list has no XML name: both are completed by the structure update
// of documents saved before 7.0.0 and 8.0.5.
QStringList SenzaStrutturaAggiornata(KorCartella &documento)
{
    // Collects one text for each gap, so a table lacking both things appears twice and an empty
    // list means that the structure is complete. Returning texts instead of a flag lets a failed
    // comparison name the tables concerned.
    QStringList mancanti;
    for (KDTabDati *tabella : documento.GetListaDataUnit(false, false)) {
        if (!tabella->GetListaViste().GetCampi().NcdExist(4))
            mancanti.append(QStringLiteral("%1 without section").arg(tabella->GetId()));
        if (tabella->GetRigaList(RigaList::IdListaBase).nomeXml.isEmpty())
            mancanti.append(QStringLiteral("%1 without list name").arg(tabella->GetId()));
    }
    return mancanti;
}

// One old document to convert. The file is given as a function, so its bytes are produced when the
// test runs and not while the cases are being registered.
struct CasoStruttura
{
    const char *nome;
    QByteArray (*file)();
    bool conPassword;
};

void PrintTo(const CasoStruttura &caso, std::ostream *os)
{
    *os << caso.nome;
}

// Fixture and version are template arguments so that each combination becomes a plain function
// without parameters, whose address fits the file pointer of CasoStruttura.
template<F fixture, int versione>
QByteArray Vecchio()
{
    return sv::FileDi(fixture, versione);
}

// Does the same for 2.02 documents: the builder is a template argument, and the result is again a
// function that takes nothing and returns the file's bytes.
template<DocumentoVer2 (*documento)()>
QByteArray Ver2()
{
    return ScriviDocumentoVer2(documento());
}

class StrutturaAggiornata : public ConversioneVecchie,
                            public ::testing::WithParamInterface<CasoStruttura>
{};

TEST_P(StrutturaAggiornata, LoStrutturaDelleVersioniVecchieGiraSulDocumentoConvertito)
{
    const CasoStruttura &caso = GetParam();
    const QByteArray dati = caso.file();
    const QString password = caso.conPassword ? kPassword : QString();

    // The readers alone leave tables the update completes.
    {
        // This is the counter-check. If the readers alone already gave complete tables, the empty
        // list expected after opening through the manager would prove nothing about the update.
        // The inner block also destroys this document before the manager opens its own.
        std::unique_ptr<KorCartella> letto = SoloLettore(dati, password);
        ASSERT_NE(letto, nullptr) << msgMgr.GetTestoMessaggi().toStdString();
        EXPECT_FALSE(SenzaStrutturaAggiornata(*letto).isEmpty());
    }

    KorCartella *documento = Apri(Scrivi(QStringLiteral("old.ac2"), dati), password);
    ASSERT_NE(documento, nullptr) << msgMgr.GetTestoMessaggi().toStdString();
    EXPECT_TRUE(documento->IsConvertita());
    EXPECT_EQ(SenzaStrutturaAggiornata(*documento), QStringList());
    // The accounting application's own step for files before 6.0.0: the
    // section column shows in view 1 of a double-entry accounts table.
    auto *conta = qobject_cast<ContBase *>(documento->GetApplicazione());
    // The cast gives null for an application that is not a ContBase, and single-entry books fail
    // the second condition, so those cases end with the general checks above.
    if (conta && conta->IsContDoppia()) {
        const Vista base =
            documento->GetDataUnit(ContBase::ID_TAB_CONTI)->GetListaViste().GetVista(1);
        // Has to stop the test on failure, because the next line asks the view for that very
        // column.
        ASSERT_TRUE(base.NcdExist(4));
        EXPECT_TRUE(base.GetColonnaByNcd(4).IsVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    StrutturaAggiornata,
    ::testing::Values(CasoStruttura{"DoppiaIva_400", &Vecchio<F::DoppiaUnaDivisaIva, 400>, true},
                      CasoStruttura{"DoppiaIva_300", &Vecchio<F::DoppiaUnaDivisaIva, 300>, true},
                      CasoStruttura{"DoppiaDivise_300", &Vecchio<F::DoppiaMultiDivisa, 300>, true},
                      CasoStruttura{"EntrateUscite_300", &Vecchio<F::EntrateUscite, 300>, true},
                      CasoStruttura{"LibroCassa_400", &Vecchio<F::LibroCassa, 400>, true},
                      CasoStruttura{"LibroCassa_300", &Vecchio<F::LibroCassa, 300>, true},
                      CasoStruttura{"DichIva_300", &Vecchio<F::LibroCassaDichIva, 300>, true},
                      CasoStruttura{"PartitaDoppia_202", &Ver2<&DocumentoPartitaDoppia>, false},
                      CasoStruttura{"MultiValuta_202", &Ver2<&DocumentoMultiValuta>, false},
                      CasoStruttura{"EntrateUscite_202", &Ver2<&DocumentoEntrateUscite>, false},
                      CasoStruttura{"LibroCassa_202", &Ver2<&DocumentoLibroCassa>, false},
                      CasoStruttura{"DichIva_202", &Ver2<&DocumentoLibroCassaDichIva>, false}),
    korvel::NomiCasi(&CasoStruttura::nome));

// ---------------------------------------------------------------------------
// 2.02 old property map: base currency (20), exchange-gain (21) and
// exchange-loss (22) accounts of a multi-currency double entry.

struct CasoCambi
{
    const char *nome;
    DocumentoVer2 (*documento)();
    const char *divisaBase;
    const char *contoUtili;
    const char *contoPerdite;
};

void PrintTo(const CasoCambi &caso, std::ostream *os)
{
    *os << caso.nome;
}

class ContiCambio : public ConversioneVecchie, public ::testing::WithParamInterface<CasoCambi>
{};

// Writes the same three keys into both documents, so the different expectations come from the kind
// of document and not from its input. The multi-currency case must bring back CHF, 6900 and 6950.
TEST_P(ContiCambio, ChiaviDellaMappaVecchiaNellApplicazione)
{
    const CasoCambi &caso = GetParam();
    DocumentoVer2 vecchio = caso.documento();
    vecchio.proprieta.SetValore(20, S("CHF"));
    vecchio.proprieta.SetValore(21, S("6900"));
    vecchio.proprieta.SetValore(22, S("6950"));
    const QString percorso = Scrivi(QStringLiteral("cambi.ac2"), ScriviDocumentoVer2(vecchio));
    KorCartella *documento = Apri(percorso, QString());
    ASSERT_NE(documento, nullptr) << msgMgr.GetTestoMessaggi().toStdString();

    // In the application as converted and in the settings saved with the 5.00 copy.
    const QString copia = QDir(cartella.path()).filePath(QStringLiteral("cambi-500.ac2"));
    // Checking after a save and a second opening covers two steps at once: the conversion must
    // have put the values into the application, and the current format must store them.
    ASSERT_TRUE(documento->SalvaFile(copia, false, false));
    // The converted document is closed before its copy is opened, so the values can only come from
    // the saved file. The old pointer must not be used after this.
    mgr.ChiudiCartella(documento, false);
    KorCartella *riaperto = Apri(copia, QString());
    ASSERT_NE(riaperto, nullptr) << msgMgr.GetTestoMessaggi().toStdString();
    auto *conta = qobject_cast<ContBase *>(riaperto->GetApplicazione());
    ASSERT_NE(conta, nullptr);
    // A reference into the application of the reopened document, valid only while that document
    // stays open.
    const DatiBaseConta &d = conta->datiBaseConta;
    EXPECT_EQ(d.divisaBase, S(caso.divisaBase));
    EXPECT_EQ(d.contoUtiliDiCambio, S(caso.contoUtili));
    EXPECT_EQ(d.contoPerditeDiCambio, S(caso.contoPerdite));
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContiCambio,
    ::testing::Values(CasoCambi{"MultiValuta", &DocumentoMultiValuta, "CHF", "6900", "6950"},
                      // One currency: the keys are no settings of the document.
                      CasoCambi{"UnaValuta", &DocumentoPartitaDoppia, "", "", ""}),
    korvel::NomiCasi(&CasoCambi::nome));

// ---------------------------------------------------------------------------
// Cash books and income and expense: the cost-centre columns that converted
// transactions use are switched on.

DocumentoVer2 LibroCassaConCentro()
{
    DocumentoVer2 d = DocumentoLibroCassa();
    // Old transaction field 8 becomes cost centre 1020.
    d.tabelle[1].colonne.append(ColonnaVer2{8, S("CC")});
    // Filling one single row is enough for the column to count as used.
    d.tabelle[1].righeBase[0].campi.SetValore(8, S("SHOP"));
    return d;
}

// Puts the cost centre only in a row of the second list and leaves the base rows without it. The
// column is still expected to show, so looking for used columns in the base rows alone would fail
// this case.
DocumentoVer2 LibroCassaCentroSoloModello()
{
    DocumentoVer2 d = DocumentoLibroCassa();
    d.tabelle[1].colonne.append(ColonnaVer2{8, S("CC")});
    RigaVer2 modello;
    modello.campi.SetValore(3, S("Template"));
    modello.campi.SetValore(8, S("SHOP"));
    d.tabelle[1].righeLista2 = {modello};
    return d;
}

DocumentoVer2 EntrateUsciteConCentro()
{
    DocumentoVer2 d = DocumentoEntrateUscite();
    // The transactions are table 2 in this document, where the cash book has them as table 1. The
    // value goes into the second row, so a search that stopped at the first row would miss it.
    d.tabelle[2].colonne.append(ColonnaVer2{8, S("CC")});
    d.tabelle[2].righeBase[1].campi.SetValore(8, S("SHOP"));
    return d;
}

// Counterpart of LibroCassaConCentro: the same column, but no row with a value. It shows that the
// values switch the column on, not its mere presence in the old table.
DocumentoVer2 LibroCassaCentroVuoto()
{
    DocumentoVer2 d = DocumentoLibroCassa();
    d.tabelle[1].colonne.append(ColonnaVer2{8, S("CC")});
    return d;
}

// Pairs a builder with the expected visibility, and the false cases matter as much as the true
// ones: they catch a conversion that shows the cost-centre columns every time.
struct CasoCentri
{
    const char *nome;
    DocumentoVer2 (*documento)();
    bool mostrato; // 1020 shown in view 1 of the transactions
};

void PrintTo(const CasoCentri &caso, std::ostream *os)
{
    *os << caso.nome;
}

class CentriCosto : public ConversioneVecchie, public ::testing::WithParamInterface<CasoCentri>
{};

TEST_P(CentriCosto, ColonneUsateAccese)
{
    const CasoCentri &caso = GetParam();
    const QString percorso =
        Scrivi(QStringLiteral("centri.ac2"), ScriviDocumentoVer2(caso.documento()));
    KorCartella *documento = Apri(percorso, QString());
    ASSERT_NE(documento, nullptr) << msgMgr.GetTestoMessaggi().toStdString();
    auto *conta = qobject_cast<ContBase *>(documento->GetApplicazione());
    ASSERT_NE(conta, nullptr);
    const KDTabDati *movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(movimenti, nullptr);
    const Vista base = movimenti->GetListaViste().GetVista(1);
    // All three columns must exist whether or not they are used, but only 1020 may be visible, and
    // only where the case says so. With mostrato true the expected sequence is true, false, false;
    // otherwise it is false throughout.
    for (const int ncd : {1020, 1021, 1022}) {
        ASSERT_TRUE(base.NcdExist(ncd)) << ncd;
        EXPECT_EQ(base.GetColonnaByNcd(ncd).IsVisible(), caso.mostrato && ncd == 1020) << ncd;
    }
    // The flag is checked only where a column is shown; the other cases make no statement about
    // it.
    if (caso.mostrato) {
        EXPECT_TRUE(conta->datiBaseConta.conCentriDiCosto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    CentriCosto,
    ::testing::Values(CasoCentri{"LibroCassa", &LibroCassaConCentro, true},
                      CasoCentri{"LibroCassaSoloModello", &LibroCassaCentroSoloModello, true},
                      CasoCentri{"EntrateUscite", &EntrateUsciteConCentro, true},
                      CasoCentri{"ColonnaSenzaValori", &LibroCassaCentroVuoto, false},
                      CasoCentri{"SenzaColonna", &DocumentoLibroCassa, false}),
    korvel::NomiCasi(&CasoCentri::nome));

} // namespace
