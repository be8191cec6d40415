#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kOpzioni = 24000;

struct RigaConto
{
    const char *sezione;
    const char *gruppo;
    const char *conto;
    const char *descrizione;
};

void Riempi(KDTabDati &tabella, const std::vector<RigaConto> &righe)
{
    RigaList lista;
    for (const RigaConto &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(4, QString::fromUtf8(r.sezione));
        riga.CampoDatiSetString(1010, QString::fromUtf8(r.gruppo));
        riga.CampoDatiSetString(1011, QString::fromUtf8(r.conto));
        riga.CampoDatiSetString(1012, QString::fromUtf8(r.descrizione));
        lista.AppendRiga(riga, true);
    }
    tabella.SetRighe(lista);
}

QStringList Opzioni(const KDTabDati &tabella)
{
    QStringList opzioni;
    for (int r = 0; r < tabella.GetRighe().Count(); ++r)
        opzioni.append(tabella.GetRighe().At(r).CampoDatiGetString(kOpzioni));
    return opzioni;
}

// One customRiga entry; a null text leaves its element out.
struct Voce
{
    const char *tabId;
    const char *nrUnicoRiga;
    const char *opzioni;
    const char *parametro1;
    const char *sezione;
    const char *descrizione;
};

void ScriviVoci(ReportBilancioPerGruppi_Parametri &p, const std::vector<Voce> &voci)
{
    QDomDocument doc(QStringLiteral("customRigaList"));
    QDomElement lista = doc.createElement(QStringLiteral("customRigaList"));
    doc.appendChild(lista);
    for (const Voce &v : voci) {
        QDomElement e = doc.createElement(QStringLiteral("customRiga"));
        const std::pair<const char *, const char *> campi[] = {{"tabId", v.tabId},
                                                               {"nrUnicoRiga", v.nrUnicoRiga},
                                                               {"opzioni", v.opzioni},
                                                               {"parametro1", v.parametro1},
                                                               {"sezione", v.sezione},
                                                               {"descrizione", v.descrizione}};
        for (const auto &campo : campi) {
            if (campo.second == nullptr)
                continue;
            QDomElement figlio = doc.createElement(QLatin1String(campo.first));
            figlio.appendChild(doc.createTextNode(QString::fromUtf8(campo.second)));
            e.appendChild(figlio);
        }
        lista.appendChild(e);
    }
    p.customRigaList = doc;
}

struct CasoApplica
{
    const char *nome;
    std::vector<Voce> voci;
    QStringList attese;
};

class ParametriGruppiApplica : public ::testing::TestWithParam<CasoApplica>
{};

TEST_P(ParametriGruppiApplica, entries_find_their_rows)
{
    const CasoApplica &c = GetParam();
    KDTabDati tabella(nullptr, 2);
    // Row ids 1 to 4.
    Riempi(tabella,
           {{"*", "", "", "Assets"},
            {"", "", "1000", "Cash"},
            {"", "", "1000", "Cash again"},
            {"*", "", "", "Liabilities"}});
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    ScriviVoci(p, c.voci);
    p.CaricaRigheCustom(&tabella);
    EXPECT_EQ(Opzioni(tabella), c.attese);
    p.RimuoviColonnaOpzioni(&tabella);
    EXPECT_EQ(Opzioni(tabella), QStringList({"", "", "", ""}));
}

const CasoApplica kApplica[] = {
    {"other_table_ignored", {{"3", "1", "XS", nullptr, nullptr, nullptr}}, {"", "", "", ""}},
    {"without_table_id_applies_by_row_id",
     {{nullptr, "4", "XS", nullptr, nullptr, nullptr}},
     {"", "", "", "XS"}},
    {"unique_section_and_description",
     {{"2", "9", "PB", nullptr, "*", "Assets"}},
     {"PB", "", "", ""}},
    {"account_twice_falls_back_to_row_id",
     {{"2", "3", "XL", "1000", nullptr, nullptr}},
     {"", "", "XL", ""}},
    {"no_match_dropped", {{"2", "99", "XL", "5000", nullptr, nullptr}}, {"", "", "", ""}},
    {"later_entry_wins",
     {{"2", "1", "A", nullptr, nullptr, nullptr}, {"2", "1", "B", nullptr, nullptr, nullptr}},
     {"B", "", "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ParametriGruppiApplica,
                         ::testing::ValuesIn(kApplica),
                         korvel::NomiCasi(&CasoApplica::nome));

TEST(ReportBilancioPerGruppi_Parametri, saving_one_table_keeps_the_entries_of_another)
{
    KDTabDati uno(nullptr, 1);
    KDTabDati due(nullptr, 2);
    Riempi(uno, {{"*", "", "", "A"}, {"", "", "1000", "Cash"}});
    Riempi(due, {{"*", "", "", "B"}, {"", "", "3000", "Food"}});
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    uno.GetRigaList(RigaList::IdListaBase).CampoDatiSet(1, kOpzioni, QStringLiteral("XS"));
    due.GetRigaList(RigaList::IdListaBase).CampoDatiSet(0, kOpzioni, QStringLiteral("PB"));
    p.SalvaRigheCustom(&uno);
    p.SalvaRigheCustom(&due);
    p.RimuoviColonnaOpzioni(&uno);
    p.RimuoviColonnaOpzioni(&due);

    p.CaricaRigheCustom(&uno);
    p.CaricaRigheCustom(&due);
    EXPECT_EQ(Opzioni(uno), QStringList({"", "XS"}));
    EXPECT_EQ(Opzioni(due), QStringList({"PB", ""}));
}

TEST(ReportBilancioPerGruppi_Parametri, defaults_of_the_report_level_parameters)
{
    ReportBilancioPerGruppi_Parametri p(static_cast<KorCartella *>(nullptr), kOpzioni);
    EXPECT_TRUE(p.GetParametriReport().contains(QLatin1String("XE")));
    EXPECT_TRUE(p.conIntestazionePeriodo);
    EXPECT_FALSE(p.conPaginaIniziale);
    EXPECT_NE(p.parametriStile.GetStyleBuilder(), nullptr);
    p.SetParametriReport(QStringLiteral("XS"));
    EXPECT_EQ(p.GetParametriReport(), QStringLiteral("XS"));
}

} // namespace
