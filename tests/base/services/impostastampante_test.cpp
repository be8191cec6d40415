/*
 * Checks how ImpostaStampante picks a printer and when MemorizzaStampante remembers one. A fake
 * printer, valid only under listed names, runs through a table of cases; each sets the remembered
 * name in ToolMgr, calls the function and compares the final name, the switch to PDF and the debug
 * output. The remembered name and Qt's message handler are global to the process, so the fixture
 * puts both back after each case. A last test uses a real QPrinter.
 */
#include "base/services/impostastampante.h"

#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace {

// A printer whose validity depends on the name set; the system's list is
// given to ImpostaStampante by the test.
class StampanteFinta : public IStampante
{
public:
    StampanteFinta(const QString &nome, const QStringList &valide, bool risoluzione = true)
        : m_nome(nome)
        , m_valide(valide)
        , m_risoluzione(risoluzione)
    {}

    QString GetNome() const override { return m_nome; }
    void SetNome(const QString &nome) override { m_nome = nome; }
    // Worked out from the current name at each call, so SetNome alone can make the printer valid
    // or invalid while names are being tried.
    bool IsValida() const override { return m_valide.contains(m_nome); }
    bool HaRisoluzione() const override { return m_risoluzione; }
    void ImpostaUscitaPdf() override { pdf = true; }

    bool pdf = false;

private:
    QString m_nome;
    QStringList m_valide;
    bool m_risoluzione;
};

QStringList g_debug;

// Qt takes a plain function pointer as message handler, which cannot carry a fixture object; that
// is why the lines go to a global list. Messages of other levels are dropped while it is
// installed.
void RaccogliDebug(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
{
    if (tipo == QtDebugMsg)
        g_debug.append(testo);
}

struct StampanteCase
{
    const char *nome;
    const char *memorizzata;
    const char *iniziale; // the system default the printer object starts with
    QStringList offerte;
    QStringList valide;
    bool risoluzione;
    const char *attesa;
    bool pdf;
    const char *debug; // expected debug line, empty for none
};

// Found by googletest through the argument's namespace; a failing case then prints its name
// instead of the raw bytes of the struct.
void PrintTo(const StampanteCase &c, std::ostream *os)
{
    *os << c.nome;
}

class ImpostaStampanteTest : public ::testing::TestWithParam<StampanteCase>
{
protected:
    void SetUp() override
    {
        g_debug.clear();
        m_precedente = qInstallMessageHandler(RaccogliDebug);
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_precedente);
        ToolMgr::SetStampanteMemorizzata(QString());
    }
    QtMessageHandler m_precedente = nullptr;
};

TEST_P(ImpostaStampanteTest, chooses_a_usable_printer_or_pdf)
{
    const StampanteCase &c = GetParam();
    ToolMgr::SetStampanteMemorizzata(QString::fromUtf8(c.memorizzata));
    StampanteFinta stampante(QString::fromUtf8(c.iniziale), c.valide, c.risoluzione);
    ImpostaStampante(&stampante, c.offerte);
    EXPECT_EQ(stampante.GetNome(), QString::fromUtf8(c.attesa));
    EXPECT_EQ(stampante.pdf, c.pdf);
    // The whole list is compared, so a second debug line fails the case as well.
    if (*c.debug)
        EXPECT_EQ(g_debug, QStringList{QString::fromUtf8(c.debug)});
    else
        EXPECT_TRUE(g_debug.isEmpty()) << g_debug.join(QLatin1Char('|')).toStdString();
}

// Must stay above kCasi: objects in one source file are initialised in order of definition, and
// the table copies these strings.
const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");
const QString C = QStringLiteral("C");

// In the third case X is not offered and the default Z is invalid, so the offers are tried in
// order: A fails, B is taken. With none valid the name ends at B, the last one tried, and PDF
// output is switched on. A valid printer without a resolution is treated like an invalid one.
const StampanteCase kCasi[] = {
    {"remembered_printer_still_offered", "B", "A", {A, B}, {A, B}, true, "B", false, ""},
    {"remembered_gone_default_stays", "X", "A", {A, B}, {A, B}, true, "A", false, ""},
    {"remembered_gone_default_invalid_first_valid",
     "X",
     "Z",
     {A, B, C},
     {B, C},
     true,
     "B",
     false,
     ""},
    {"remembered_offered_but_invalid",
     "A",
     "Z",
     {A, B},
     {B},
     true,
     "B",
     false,
     "Default printer not valid: A"},
    {"no_printer_at_all",
     "",
     "",
     {},
     {},
     true,
     "",
     true,
     "No printer available, does the required qt plugin is installed?"},
    {"none_valid",
     "",
     "Z",
     {A, B},
     {},
     true,
     "B",
     true,
     "No valid printer found, available printers are: A,B"},
    {"valid_without_resolution",
     "",
     "A",
     {A},
     {A},
     false,
     "A",
     true,
     "No valid printer found, available printers are: A"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ImpostaStampanteTest,
                         ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<StampanteCase> &info) {
                             // The name becomes part of the test name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

TEST(MemorizzaStampante, keeps_only_valid_named_printers)
{
    ToolMgr::SetStampanteMemorizzata(QString());
    const StampanteFinta b(B, {B});
    MemorizzaStampante(&b);
    EXPECT_EQ(ToolMgr::GetStampanteMemorizzata(), B);

    // The empty name is in its own valid list, so IsValida is true and only the missing name can
    // cause the refusal.
    const StampanteFinta senzaNome(QString(), {QString()});
    MemorizzaStampante(&senzaNome);
    const StampanteFinta nonValida(C, {});
    MemorizzaStampante(&nonValida);
    // The cast selects the QPrinter overload, which a bare nullptr would not identify.
    MemorizzaStampante(static_cast<QPrinter *>(nullptr));
    EXPECT_EQ(ToolMgr::GetStampanteMemorizzata(), B);
    ToolMgr::SetStampanteMemorizzata(QString());
}

TEST(ImpostaStampante, real_printer_object_is_left_usable)
{
    // Whatever the machine offers, the printer can then produce the job.
    QPrinter stampante;
    ImpostaStampante(&stampante);
    EXPECT_TRUE(stampante.isValid());
    ImpostaStampante(static_cast<QPrinter *>(nullptr));
}

} // namespace
