// The accounts and categories by periods of a whole-file export of an income
// and expense file, a cash book and a double-entry file, written by an XML
// writer into the export's file and read back with an XML parser.
#include "korapp/contbase/converttocontabase.h"

#include "base/convert/convertertobase.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/cmdexecute_param.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/doppiaba/accountingreportcassa.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <memory>

#include <gtest/gtest.h>

namespace {

using contbasetest::T;
using journaltest::AmbienteFile;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Account or category code -> field XML name -> value, of the rows with one.
using Figure = QMap<QString, QMap<QString, QString>>;

// Writes each table as a <table> of <row>s holding one <f> per non-empty
// field, named by the column's XML name. Fails on the first table that is
// not one of the document's own when told to.
class ScrittoreXml : public ConverterToBase
{
public:
    using ConverterToBase::ConverterToBase;

    bool ScriviInizio(QTextStream &stream, KorCartella *) override
    {
        stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<export>\n";
        return true;
    }
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override
    {
        const bool delDocumento = documento && documento->GetDataUnit(tabella->GetId()) == tabella;
        if (fallisciCalcolate && !delDocumento) {
            errore = U("table by periods not written");
            return false;
        }
        QString testo;
        QXmlStreamWriter xml(&testo);
        xml.writeStartElement(U("table"));
        xml.writeAttribute(U("id"), QString::number(tabella->GetId()));
        xml.writeAttribute(U("view"), QString::number(vista));
        xml.writeAttribute(U("computed"), delDocumento ? U("0") : U("1"));
        const QVector<TipoColonna> colonne = tabella->GetListaViste().GetCampi().GetColonne();
        for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
            const TipoRiga &riga = tabella->GetRighe().At(i);
            xml.writeStartElement(U("row"));
            for (const TipoColonna &colonna : colonne) {
                const QString valore = riga.CampoDatiGetString(colonna.GetNrCampoDati());
                if (valore.isEmpty() || colonna.GetNomeCampoXML().isEmpty())
                    continue;
                xml.writeStartElement(U("f"));
                xml.writeAttribute(U("name"), colonna.GetNomeCampoXML());
                xml.writeCharacters(valore);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        stream << testo << '\n';
        return true;
    }
    bool ScriviFine(QTextStream &stream) override
    {
        stream << "</export>\n";
        return true;
    }
    QString GetTestoErrore() const override { return errore; }

    static inline const KorCartella *documento = nullptr;
    static inline bool fallisciCalcolate = false;
    QString errore;
};

// The fields of a row with an account or category code, under that code.
void Aggiungi(Figure &figure, const QMap<QString, QString> &campi)
{
    for (const QString &chiave : {U("Account"), U("Category")}) {
        if (campi.contains(chiave)) {
            figure.insert(campi.value(chiave), campi);
            return;
        }
    }
}

// Figures of one table: from a written <table> element or from a table.
Figure FigureDi(const QDomElement &tabella)
{
    Figure figure;
    for (QDomElement riga = tabella.firstChildElement(U("row")); !riga.isNull();
         riga = riga.nextSiblingElement(U("row"))) {
        QMap<QString, QString> campi;
        for (QDomElement f = riga.firstChildElement(U("f")); !f.isNull();
             f = f.nextSiblingElement(U("f")))
            campi.insert(f.attribute(U("name")), f.text());
        Aggiungi(figure, campi);
    }
    return figure;
}

Figure FigureDi(const KDTabDati *tabella)
{
    Figure figure;
    if (!tabella)
        return figure;
    const QVector<TipoColonna> colonne = tabella->GetListaViste().GetCampi().GetColonne();
    for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
        QMap<QString, QString> campi;
        for (const TipoColonna &colonna : colonne) {
            const QString valore =
                tabella->GetRighe().At(i).CampoDatiGetString(colonna.GetNrCampoDati());
            if (!valore.isEmpty() && !colonna.GetNomeCampoXML().isEmpty())
                campi.insert(colonna.GetNomeCampoXML(), valore);
        }
        Aggiungi(figure, campi);
    }
    return figure;
}

// The values of the account's period fields whose XML name begins so.
QStringList Valori(const Figure &figure, const QString &conto, const QString &prefisso)
{
    QStringList valori;
    const QMap<QString, QString> campi = figure.value(conto);
    for (auto it = campi.cbegin(); it != campi.cend(); ++it) {
        if (it.key().startsWith(prefisso + QLatin1Char('_')))
            valori << it.value();
    }
    return valori;
}

// Double entry: cash with an opening balance, a sale in the first quarter
// and a deposit in the second.
void FixtureDoppia(KorCartella *cartella)
{
    contcassatest::ImpostaRighe(
        cartella->GetDataUnit(ContBase::ID_TAB_CONTI),
        {contbasetest::Riga({{1011, "1000"}, {1012, "Cash"}, {1024, "500.00"}}),
         contbasetest::Riga({{1011, "2000"}, {1012, "Bank"}}),
         contbasetest::Riga({{1011, "3000"}, {1012, "Sales"}})});
    contcassatest::ImpostaRighe(
        cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI),
        {contbasetest::Riga({{1010, "20260105"}, {1350, "1000"}, {1351, "3000"}, {1352, "300.00"}}),
         contbasetest::Riga(
             {{1010, "20260410"}, {1350, "2000"}, {1351, "1000"}, {1352, "200.00"}})});
}

template<class Report>
std::unique_ptr<AccountingReport> Crea(ContBase *app, const ProspettoParam &prospetto)
{
    return std::make_unique<Report>(app, prospetto);
}

struct CasoPeriodi
{
    const char *nome;
    TipoFileApp tipo;
    void (*fixture)(KorCartella *);
    std::unique_ptr<AccountingReport> (*report)(ContBase *, const ProspettoParam &);
    const char *conto;    // an account with movements
    const char *saldo;    // its balance at the end of the first quarter
    const char *categoria; // a category, or an account where there are none
    const char *movimento; // its movement of the first quarter
};

const CasoPeriodi kCasi[] = {
    {"income_and_expense",
     T(110, 100),
     contcassatest::FixtureEntrateUscite,
     &Crea<AccountingReportCassa>,
     "1000",
     "1000.00",
     "3000",
     "300.00"},
    {"cash_book",
     T(130, 100),
     contcassatest::FixtureLibroCassa,
     &Crea<AccountingReportCassa>,
     "",
     "570.00",
     "4000",
     "-80.00"},
    {"double_entry",
     T(100, 100),
     FixtureDoppia,
     &Crea<AccountingReportDoppia>,
     "1000",
     "800.00",
     "3000",
     "-300.00"},
};

class EsportaContiPeriodi : public ::testing::TestWithParam<CasoPeriodi>
{
protected:
    EsportaContiPeriodi()
    {
        ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_XML,
                                         [](const ConvertTo_Parametri &parametri) {
                                             return std::make_unique<ScrittoreXml>(parametri);
                                         });
        ScrittoreXml::fallisciCalcolate = false;
    }
    ~EsportaContiPeriodi() override
    {
        ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_XML, {});
        ScrittoreXml::documento = nullptr;
    }

    // The fixture of the case in a document of 2026 saved and read back.
    ContBase *Documento()
    {
        const CasoPeriodi &c = GetParam();
        ParametriNuovaCartella parametri(c.tipo);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        if (!nuovo)
            return nullptr;
        nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        auto *app = qobject_cast<ContBase *>(nuovo->GetApplicazione());
        app->datiBaseConta.dataInizio = U("20260101");
        app->datiBaseConta.dataFine = U("20261231");
        app->ScriviImpostazioni();
        c.fixture(nuovo);
        app->Ricalcola();
        if (!amb.Salva(nuovo, U("libri.ac2")))
            return nullptr;
        amb.mgr.RilasciaCartella(nuovo, false);
        KorCartella *letto = amb.Apri(U("libri.ac2"));
        ScrittoreXml::documento = letto;
        return letto ? qobject_cast<ContBase *>(letto->GetApplicazione()) : nullptr;
    }

    // The file goes by its full path: a document read from the temporary
    // folder opens untitled, and a bare name would land in the user's
    // documents folder.
    CmdExecute_param Comando(KorCartella *cartella) const
    {
        CmdExecute_param comando(cartella, nullptr);
        comando.cmd = U("export");
        comando.cmd_p2 = U("xml");
        comando.argomenti.insert(U("cmd_p2"), U("xml"));
        comando.argomenti.insert(U("cmd_p1"), Uscita());
        // Only the accounts and categories by periods.
        comando.argomenti.insert(U("export_include"), U("cdefghIln"));
        return comando;
    }

    QString Uscita() const { return amb.Percorso(U("periodi.xml")); }

    contdoppiatest::ApplicazioniRegistrate applicazioni;
    AmbienteFile amb;
};

TEST_P(EsportaContiPeriodi, accounts_and_categories_by_periods_written)
{
    const CasoPeriodi &c = GetParam();
    ContBase *app = Documento();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->EsportaFile(Comando(app->GetCartella())));

    QFile file(Uscita());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument xml;
    QString errore;
    ASSERT_TRUE(xml.setContent(&file, &errore)) << errore.toStdString();
    QList<QDomElement> calcolate;
    for (QDomElement t = xml.documentElement().firstChildElement(U("table")); !t.isNull();
         t = t.nextSiblingElement(U("table"))) {
        EXPECT_EQ(t.attribute(U("computed")), U("1")) << t.attribute(U("id")).toStdString();
        calcolate << t;
    }
    // A double-entry file has no categories.
    const bool conCategorie = app->GetCartella()->GetDataUnit(ContBase::ID_TAB_CATEGORIE);
    ASSERT_EQ(calcolate.size(), conCategorie ? 2 : 1);

    // The same series as the statement report of the document computes them:
    // quarters of the whole year and their total.
    ProspettoParam prospetto;
    prospetto.opzioneConMovimento = true;
    prospetto.paramContiPeriodo.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
    prospetto.paramContiPeriodo.contiPeriodiNrMesi = 3;
    const std::unique_ptr<AccountingReport> report = c.report(app, prospetto);
    ASSERT_TRUE(report->Calcola());
    const Figure conti = FigureDi(calcolate.at(0));
    const Figure categorie = conCategorie ? FigureDi(calcolate.at(1)) : Figure();
    EXPECT_EQ(conti, FigureDi(report->GetTabella()));
    EXPECT_EQ(categorie, FigureDi(report->GetTabellaCategorie()));

    // The cash book's one account is its cash account.
    const QString conto = *c.conto ? U(c.conto) : conti.firstKey();
    EXPECT_TRUE(Valori(conti, conto, U("Balance")).contains(U(c.saldo)))
        << Valori(conti, conto, U("Balance")).join(U(" ")).toStdString();
    const Figure &movimenti = conCategorie ? categorie : conti;
    EXPECT_TRUE(Valori(movimenti, U(c.categoria), U("Movement")).contains(U(c.movimento)))
        << Valori(movimenti, U(c.categoria), U("Movement")).join(U(" ")).toStdString();
}

// A table by periods that cannot be written fails the export with the
// writer's message, and the file of an earlier export stays as it was.
TEST_P(EsportaContiPeriodi, failed_table_fails_the_export_and_keeps_the_file)
{
    ContBase *app = Documento();
    ASSERT_NE(app, nullptr);
    const QByteArray prima("<export>earlier</export>\n");
    {
        QFile file(Uscita());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(prima);
    }
    ScrittoreXml::fallisciCalcolate = true;
    EXPECT_FALSE(app->EsportaFile(Comando(app->GetCartella())));

    QFile file(Uscita());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), prima);
    EXPECT_TRUE(amb.Messaggi().contains(U("table by periods not written")))
        << amb.Messaggi().join(U("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         EsportaContiPeriodi,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&CasoPeriodi::nome));

} // namespace
