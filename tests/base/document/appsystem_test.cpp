/*
 * Checks AppSystem in three settings: with no document at all, through its static lists of system
 * values, and inside documents that KorCartMgr creates, saves and reopens. The document tests
 * share a fixture that supplies the program services and puts its own settings object into ToolMgr
 * for the length of a test. A test that gets a document from the manager gives it back with
 * RilasciaCartella, and before a file is opened again the document that wrote it has been
 * released.
 */
#include "base/document/appsystem.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listainfo.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/statisticscolumns.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "tests/support/strumentiprogramma.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The build folder, or the home folder when the build lies in the temporary
// folder, where opened files become untitled copies.
QString CartellaFuoriTemp()
{
    const QString corrente = QDir::currentPath();
    const QString temp = QDir::tempPath();
    // The slash is part of the comparison so that only real subfolders match: with /tmp as the
    // temporary folder, /tmp/build counts as inside it and /tmpfiles does not.
    if (corrente == temp || corrente.startsWith(temp + QLatin1Char('/')))
        return QDir::homePath();
    return corrente;
}

QString Sorgente(const TextDef &testo)
{
    return testo.GetSourceText();
}

TEST(AppSystem, WithoutADocumentHasNoTables)
{
    AppSystem app(nullptr, nullptr);
    // CollegaTabelle is called through the base class pointer, so it is the KorAction declaration
    // that is used. Without a document it has to report false, reading has to give an empty value
    // and writing has to be refused.
    KorAction *base = &app;
    EXPECT_FALSE(base->CollegaTabelle());
    EXPECT_EQ(app.GetTabellaDati(), nullptr);
    EXPECT_TRUE(app.GetValore(0).isEmpty());
    EXPECT_FALSE(app.SetValore(0, QStringLiteral("x")));
}

TEST(AppSystem, SystemValuesListEveryKeyOnceInOrder)
{
    const auto valori = AppSystem::GetValoriSistema();
    QStringList chiavi;
    for (const auto &riga : valori)
        chiavi.append(riga.first);
    const QStringList attese{QStringLiteral("cslocalHostName"),
                             QStringLiteral("cslocalDomainName"),
                             QStringLiteral("csDesktopLocation"),
                             QStringLiteral("csDocumentsLocation"),
                             QStringLiteral("csFontsLocation"),
                             QStringLiteral("csApplicationsLocation"),
                             QStringLiteral("csTempLocation"),
                             QStringLiteral("csHomeLocation"),
                             QStringLiteral("csDataLocation"),
                             QStringLiteral("csCacheLocation"),
                             QStringLiteral("csPlatformOs"),
                             QStringLiteral("dwPlatformVersion"),
                             QStringLiteral("dwPlatformPtrSize"),
                             QStringLiteral("csQtRunTimeVersion")};
    // This has to be an ASSERT: the checks below use fixed positions and rely on this order, with
    // 1 as the domain name, 10 and 11 as the platform and its version, 12 as the pointer size and
    // 13 as the Qt version.
    ASSERT_EQ(chiavi, attese);
    EXPECT_EQ(valori.at(1).second, QHostInfo::localDomainName());
#ifdef Q_OS_LINUX
    EXPECT_EQ(valori.at(10).second, QStringLiteral("Linux"));
    EXPECT_EQ(valori.at(11).second, QSysInfo::kernelVersion());
#endif
    // The size is given in bytes as decimal text, so a 64-bit build lists "8".
    EXPECT_EQ(valori.at(12).second, QString::number(int(sizeof(void *))));
    EXPECT_EQ(valori.at(13).second, QString::fromLatin1(qVersion()));
}

TEST(AppSystem, InformationListStartsWithDateTimeAndVersion)
{
    ListaInfo info(nullptr);
    AppSystem::GetInfoSistema(info);
    const RigaList &righe = info.GetRighe();
    const auto valori = AppSystem::GetValoriSistema();
    // Three rows of their own come first, then one row per system value. With the 14 keys of the
    // test above that makes 17 rows, and value i stands in row 3 + i, so csPlatformOs, at 10, is
    // in row 13.
    ASSERT_EQ(righe.Count(), 3 + valori.size());
    const auto id = [&righe](int r) {
        return righe.At(r).CampoDatiGetString(StatisticsColumns::CD_STAT_ID_XML);
    };
    const auto valore = [&righe](int r) {
        return righe.At(r).CampoDatiGetString(StatisticsColumns::CD_STAT_VALUE_XML);
    };
    EXPECT_EQ(id(0), QStringLiteral("Date"));
    // Only the year is compared, so the test depends on the text starting with four year digits
    // and not on the rest of the date format. For the time only the key is checked, as the clock
    // moves on between two calls.
    EXPECT_EQ(valore(0).left(4), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(id(1), QStringLiteral("Time"));
    EXPECT_EQ(id(2), QStringLiteral("ProgramVersion"));
    EXPECT_EQ(valore(2), CProgrVersion::GetProgramVersion());
    for (int i = 0; i < valori.size(); ++i) {
        EXPECT_EQ(id(3 + i), valori.at(i).first);
        // The key of a system value has to be in both identifier fields of its row, the XML one
        // checked above and the plain one.
        EXPECT_EQ(righe.At(3 + i).CampoDatiGetString(StatisticsColumns::CD_STAT_ID),
                  valori.at(i).first);
        EXPECT_EQ(valore(3 + i), valori.at(i).second) << valori.at(i).first.toStdString();
    }
}

// Fixture for tests that need a real document. The constructor hands the address of impostazioni
// to ToolMgr, and the destructor takes it back before the members are destroyed, so ToolMgr is not
// left with a pointer to a dead object.
class AppSystemDocumento : public ::testing::Test
{
protected:
    AppSystemDocumento()
        : cartella(CartellaFuoriTemp() + QStringLiteral("/appsystem-XXXXXX"))
    {
        ToolMgr::SetImpostazioniBase(&impostazioni);
    }
    ~AppSystemDocumento() override
    {
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // The caller has to release the returned document through mgr.
    KorCartella *Nuovo()
    {
        return mgr.CreaNuovaCartellaDialogo(
            ParametriNuovaCartella(TIPOFILE_APPSYSTEM), false, true);
    }
    // Gives null both for a missing document and for one whose application is of another type, so
    // a single ASSERT_NE on the result covers both.
    static AppSystem *Sistema(KorCartella *documento)
    {
        return documento ? dynamic_cast<AppSystem *>(documento->GetApplicazione()) : nullptr;
    }
    // consentiSistema is the only switch the tests vary: with false, a system document must not
    // open. The result is null when the file is refused.
    KorCartella *Apri(const QString &nome, bool consentiSistema = true)
    {
        return mgr.LeggiDaFile(nome, QString(), false, false, consentiSistema, false, true);
    }

    // The order of the members matters. msgMgr and mgr are references into strumenti, so strumenti
    // has to be declared before them; cartella comes first and is therefore destroyed last, when
    // the document manager that opened files in it is gone.
    QTemporaryDir cartella;
    korvel::StrumentiProgramma<DialoghiNulli> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    KorCartMgr &mgr = strumenti.mgr;
    ImpostazioniBase impostazioni;
};

TEST_F(AppSystemDocumento, NewDocumentHasTheDataAndInformationTables)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    AppSystem *app = Sistema(documento);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(documento->GetTipoSpeciale(), KorCartella::TipoSpecialeInfoSistema);
    EXPECT_EQ(documento->GetIdTabellaIniziale(), AppSystem::TIPO_APPLICAZIONE);

    KDTabDati *dati = app->GetTabellaDati();
    KDTabDati *info = app->GetTabellaInfo();
    ASSERT_NE(dati, nullptr);
    ASSERT_NE(info, nullptr);
    // The application and the document must hand out the same table objects, not equal copies, as
    // the later tests write through the application and save through the document.
    EXPECT_EQ(documento->GetDataUnit(AppSystem::ID_TABELLA_DATI), dati);
    EXPECT_EQ(documento->GetDataUnit(AppSystem::ID_TABELLA_INFO), info);
    EXPECT_EQ(dati->GetNomeXml(), Sorgente(AppText(AppText::APPSYSTEM_NOMETAB_TABDATA)));
    EXPECT_EQ(dati->GetOrdine(), 1);
    EXPECT_EQ(info->GetOrdine(), 2);
    EXPECT_TRUE(dati->NcdExist(AppSystem::CAMPO_VALORE));
    QString vista;
    ASSERT_TRUE(
        dati->GetListaViste().GetNomeVista(dati->GetListaViste().GetNrVistaCorrente(), vista));
    EXPECT_EQ(vista, QStringLiteral("Base"));
    EXPECT_EQ(info->GetNomeXml(), QStringLiteral("FileInfo"));
    // The loop runs over the numbers between the two constants, so each number in that range has
    // to be a column of the information table. The message names the one that is missing.
    for (int ncd = StatisticsColumns::CD_STAT_SECTION_TEXT;
         ncd <= StatisticsColumns::CD_STAT_VALUE_XML;
         ++ncd)
        EXPECT_TRUE(info->NcdExist(ncd)) << ncd;

    // The data table comes first in the document's table order.
    const QList<KDTabDati *> ordine = documento->GetListaDataUnit(true, false);
    EXPECT_LT(ordine.indexOf(dati), ordine.indexOf(info));
    mgr.RilasciaCartella(documento, false);
}

TEST_F(AppSystemDocumento, SetValoreCreatesTenRowsFirst)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    AppSystem *app = Sistema(documento);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetTabellaDati()->GetNumeroRighe(), 0);
    // Row 12 doesn't exist, but the call still has an effect: it fills the empty table up to
    // RIGHE_MINIME rows and only then fails. The rows now run from 0 to 9, so 9 is the last that
    // takes a value, while reading 12 or -1 gives an empty text.
    EXPECT_FALSE(app->SetValore(12, QStringLiteral("lost")));
    EXPECT_EQ(app->GetTabellaDati()->GetNumeroRighe(), AppSystem::RIGHE_MINIME);
    EXPECT_TRUE(app->GetValore(12).isEmpty());
    EXPECT_TRUE(app->SetValore(9, QStringLiteral("last")));
    EXPECT_EQ(app->GetValore(9), QStringLiteral("last"));
    EXPECT_TRUE(app->GetValore(-1).isEmpty());
    mgr.RilasciaCartella(documento, false);
}

TEST_F(AppSystemDocumento, SavedDocumentReopensWithItsValuesOnlyWhenAllowed)
{
    const QString nome = cartella.filePath(QStringLiteral("system.ac2"));
    const QString altro = cartella.filePath(QStringLiteral("other.ac2"));
    {
        KorCartella *documento = Nuovo();
        ASSERT_NE(documento, nullptr);
        AppSystem *app = Sistema(documento);
        ASSERT_TRUE(app->SetValore(0, QStringLiteral("zero")));
        ASSERT_TRUE(app->SetValore(4, QStringLiteral("four")));
        // A write past the last row is refused and doesn't extend the table, which is why the
        // reopened document below still has RIGHE_MINIME rows and nothing at 12.
        EXPECT_FALSE(app->SetValore(12, QStringLiteral("twelve")));
        ASSERT_TRUE(documento->SalvaFile(nome, false, false));
        mgr.RilasciaCartella(documento, false);
    }

    // The refused open returns null, so there is no document to release here.
    EXPECT_EQ(Apri(nome, false), nullptr);

    // The recent files get one known entry that isn't the file being opened. If opening or closing
    // the system document added it to the list, the comparison at the end would fail.
    impostazioni.ImpostaListaFile(0, {altro});
    KorCartella *documento = Apri(nome);
    ASSERT_NE(documento, nullptr);
    AppSystem *app = Sistema(documento);
    ASSERT_NE(app, nullptr);
    // With both tables present the link succeeds, the opposite of the result without a document.
    EXPECT_TRUE(app->CollegaTabelle());
    EXPECT_EQ(app->GetValore(0), QStringLiteral("zero"));
    EXPECT_EQ(app->GetValore(4), QStringLiteral("four"));
    EXPECT_TRUE(app->GetValore(12).isEmpty());
    EXPECT_EQ(app->GetTabellaDati()->GetNumeroRighe(), AppSystem::RIGHE_MINIME);

    // Closing it leaves the recent files as they were.
    mgr.RilasciaCartella(documento, true);
    EXPECT_EQ(impostazioni.GetListaFile(0), QStringList{altro});
}

TEST_F(AppSystemDocumento, DocumentWithoutTheInformationTableIsRefused)
{
    const QString nome = cartella.filePath(QStringLiteral("broken.ac2"));
    KorCartella *documento = Nuovo();
    ASSERT_NE(documento, nullptr);
    // Saving still works without this table; the lack of it is noticed when the file is read.
    ASSERT_TRUE(documento->RimuoviDataUnitId(AppSystem::ID_TABELLA_INFO, false));
    ASSERT_TRUE(documento->SalvaFile(nome, false, false));
    mgr.RilasciaCartella(documento, false);

    EXPECT_EQ(Apri(nome), nullptr);
    // A refused file must not stay behind in the manager. The count can be 0 only because the
    // document that wrote the file was released before.
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
}

#ifdef KORVEL_LANG_DIR
TEST_F(AppSystemDocumento, ShippedSystemFileOpens)
{
    // The path is joined by the compiler from adjacent string literals, so KORVEL_LANG_DIR has to
    // be defined as a quoted string.
    const QString nome = QStringLiteral(KORVEL_LANG_DIR "/sysinfo.ac2");
    ASSERT_TRUE(QFile::exists(nome));
    // A copy, so that the shipped file is neither locked nor changed.
    const QString copia = cartella.filePath(QStringLiteral("sysinfo.ac2"));
    ASSERT_TRUE(QFile::copy(nome, copia));
    KorCartella *documento = Apri(copia);
    ASSERT_NE(documento, nullptr);
    AppSystem *app = Sistema(documento);
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app->GetTabellaDati(), nullptr);
    EXPECT_NE(app->GetTabellaInfo(), nullptr);
    mgr.RilasciaCartella(documento, false);
}
#endif

} // namespace
