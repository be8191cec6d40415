#include "base/document/catalogomodelli.h"

#include "base/table/listacontcampo.h"
#include "system/contcampo.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList Campi(const ListaContCampo &lista, int colonna)
{
    QStringList testi;
    for (int i = 0; i < lista.Count(); ++i)
        testi.append(lista.At(i).GetValore(colonna));
    return testi;
}

// An examples folder of the test's own.
class CatalogoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>(TestEnvironment::TempFolder()
                                                + QStringLiteral("/catalogo-XXXXXX"));
        ASSERT_TRUE(m_dir->isValid());
        m_esempi = m_dir->filePath(QStringLiteral("Examples"));
        ASSERT_TRUE(QDir().mkpath(m_esempi));
    }

    QString Scrivi(const QString &relativo, const QByteArray &contenuto) const
    {
        const QString nome = m_esempi + QLatin1Char('/') + relativo;
        QDir().mkpath(QFileInfo(nome).path());
        QFile file(nome);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
        return nome;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_esempi;
};

TEST_F(CatalogoFixture, reads_template_and_country_rows_and_skips_the_rest)
{
    const QString nome = Scrivi(QStringLiteral("it/modelli.cfg"),
                                "; comment line\n"
                                "  ;indented comment,1,2\n"
                                "\n"
                                "COUNTRY, CH ,Switzerland\n"
                                "country,it,Italia\n"
                                " 100 , 110 ,x, Company with VAT , ditta/iva.ac2 ,CH;IT\n"
                                "\"100\",\"120\",,\"Multi, currency\",\"multi.ac2\",CH\n"
                                "100,abc,,Bad number,bad.ac2,CH\n"
                                "0,110,,Group zero,zero.ac2,CH\n"
                                "100,110,,No file,,CH\n"
                                "100,110,,Escapes,../../fuori.ac2,CH\n"
                                "100,110,,Absolute,/etc/passwd,CH\n"
                                "100,110,,Drive,C:\\fuori.ac2,CH\n"
                                "100,110,,Backslash,sub\\b.ac2,IT\n"
                                "COUNTRY,,No code\n"
                                "garbage without commas\n");
    ListaContCampo lista;
    ASSERT_TRUE(CatalogoModelli::LeggiCatalogo(lista, nome, m_esempi));
    const QString cartella = m_esempi + QStringLiteral("/it/");
    EXPECT_EQ(Campi(lista, 1),
              (QStringList{S("COUNTRY"), S("country"), S("100"), S("100"), S("100")}));
    EXPECT_EQ(Campi(lista, 2), (QStringList{S("CH"), S("it"), S("110"), S("120"), S("110")}));
    EXPECT_EQ(lista.At(2).GetValore(4), S("Company with VAT"));
    EXPECT_EQ(lista.At(2).GetValore(5), cartella + S("ditta/iva.ac2"));
    EXPECT_EQ(lista.At(2).GetValore(6), S("CH;IT"));
    EXPECT_EQ(lista.At(3).GetValore(4), S("Multi, currency"));
    EXPECT_EQ(lista.At(4).GetValore(5), cartella + S("sub/b.ac2"));
}

TEST_F(CatalogoFixture, paths_may_not_leave_the_examples_folder)
{
    // "../" that stays inside the examples folder is fine; one more level is not.
    Scrivi(QStringLiteral("comune/a.ac2"), "x");
    const QString nome = Scrivi(QStringLiteral("de/modelli.cfg"),
                                "100,100,,Shared,../comune/a.ac2,DE\n"
                                "100,100,,Outside,../../a.ac2,DE\n"
                                "100,100,,Deep outside,x/../../../a.ac2,DE\n");
    ListaContCampo lista;
    ASSERT_TRUE(CatalogoModelli::LeggiCatalogo(lista, nome, m_esempi));
    EXPECT_EQ(Campi(lista, 5), QStringList{m_esempi + S("/comune/a.ac2")});

    // Read on its own, the catalogue's folder is the limit.
    ListaContCampo sola;
    ASSERT_TRUE(CatalogoModelli::LeggiCatalogo(sola, nome));
    EXPECT_TRUE(sola.IsEmpty());

    // A link inside the folder that points outside it is no way out either.
    const QString fuori = m_dir->filePath(QStringLiteral("fuori"));
    ASSERT_TRUE(QDir().mkpath(fuori));
    QFile(fuori + QStringLiteral("/segreto.ac2")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(fuori, m_esempi + QStringLiteral("/de/link")));
    const QString conLink =
        Scrivi(QStringLiteral("de/link.cfg"), "100,100,,Linked,link/segreto.ac2,DE\n");
    ListaContCampo linkata;
    ASSERT_TRUE(CatalogoModelli::LeggiCatalogo(linkata, conLink, m_esempi));
    EXPECT_TRUE(linkata.IsEmpty());
}

TEST_F(CatalogoFixture, broken_text_gives_only_rows_of_the_two_kinds)
{
    QByteArray rotto("100,110,,Good,good.ac2,CH\n"
                     "\"100,110,,Unclosed quote,u.ac2,CH\n"
                     "100,110,,After quote,a.ac2,CH\n");
    rotto.append('\0');
    rotto.append("\xff\xfe,\x01,,,,\r\n,,,,,,,,,,,,,,,,\n100,110,,Last,l.ac2,CH");
    const QString nome = Scrivi(QStringLiteral("rotto.cfg"), rotto);
    ListaContCampo lista;
    ASSERT_TRUE(CatalogoModelli::LeggiCatalogo(lista, nome));
    ASSERT_FALSE(lista.IsEmpty());
    EXPECT_EQ(lista.At(0).GetValore(4), S("Good"));
    for (int i = 0; i < lista.Count(); ++i) {
        const ContCampo &riga = lista.At(i);
        const bool paese = riga.GetValore(1).toUpper() == S("COUNTRY");
        EXPECT_TRUE(paese || (riga.GetInt(1) > 0 && riga.GetInt(2) > 0)) << i;
        EXPECT_TRUE(riga.GetValore(5).startsWith(m_esempi + QLatin1Char('/'))) << i;
    }
}

TEST_F(CatalogoFixture, reads_every_catalogue_below_the_folder)
{
    Scrivi(QStringLiteral("a.cfg"), "110,100,,Top,top.ac2,\n");
    Scrivi(QStringLiteral("fr/b.cfg"), "COUNTRY,FR,France\n130,100,,Sub,sub.ac2,FR\n");
    Scrivi(QStringLiteral("fr/ignored.txt"), "130,100,,Not a catalogue,n.ac2,FR\n");
    ListaContCampo lista;
    EXPECT_TRUE(CatalogoModelli::LeggiCatalogoModelli(lista, m_esempi));
    QStringList descrizioni = Campi(lista, 4);
    descrizioni.sort();
    EXPECT_EQ(descrizioni, (QStringList{QString(), S("Sub"), S("Top")}));

    ListaContCampo nessuna;
    EXPECT_TRUE(CatalogoModelli::LeggiCatalogoModelli(nessuna, m_esempi + S("/missing")));
    EXPECT_TRUE(nessuna.IsEmpty());
    EXPECT_FALSE(CatalogoModelli::LeggiCatalogo(nessuna, m_esempi + S("/missing.cfg")));
    EXPECT_FALSE(CatalogoModelli::LeggiCatalogo(nessuna, QString()));
}

TEST_F(CatalogoFixture, offers_the_templates_of_a_code_for_the_countries)
{
    const QString nome = Scrivi(QStringLiteral("modelli.cfg"),
                                "100,110,,Swiss,ch.ac2,CH\n"
                                "100,110,,Swiss and Italian,chit.ac2, it;ch \n"
                                "100,110,,Everywhere,all.ac2,\n"
                                "100,120,,Other number,other.ac2,CH\n"
                                "COUNTRY,CH,Switzerland\n");
    ListaContCampo catalogo;
    ASSERT_TRUE(CatalogoModelli::LeggiCatalogo(catalogo, nome));
    const QString blank = S("New blank file (without data, without chart of accounts)");

    ListaContCampo output;
    output.Aggiungi(ContCampo());
    CatalogoModelli::FiltraModelli(100, 110, S(" ch "), catalogo, output);
    EXPECT_EQ(Campi(output, 3), (QStringList{S("Swiss"), S("Swiss and Italian"), blank}));
    EXPECT_EQ(Campi(output, 1),
              (QStringList{m_esempi + S("/ch.ac2"), m_esempi + S("/chit.ac2"), QString()}));

    CatalogoModelli::FiltraModelli(100, 110, S("DE;IT"), catalogo, output);
    EXPECT_EQ(Campi(output, 3), (QStringList{S("Swiss and Italian"), blank}));

    // An empty filter matches rows without countries.
    CatalogoModelli::FiltraModelli(100, 110, QString(), catalogo, output);
    EXPECT_EQ(Campi(output, 3), (QStringList{S("Everywhere"), blank}));

    CatalogoModelli::FiltraModelli(130, 100, S("CH"), catalogo, output);
    EXPECT_EQ(Campi(output, 3), QStringList{blank});

    CatalogoModelli::FiltraModelli(0, 110, S("CH"), catalogo, output);
    EXPECT_TRUE(output.IsEmpty());
    CatalogoModelli::FiltraModelli(100, 0, S("CH"), catalogo, output);
    EXPECT_TRUE(output.IsEmpty());
}

TEST_F(CatalogoFixture, country_list_is_distinct_and_sorted_by_name)
{
    const QString nome = Scrivi(QStringLiteral("paesi.cfg"),
                                "COUNTRY,it,Italia\n"
                                "COUNTRY,CH,Switzerland\n"
                                "country,IT,Italy again\n"
                                "COUNTRY,DE,Deutschland\n"
                                "100,110,,Template,t.ac2,CH\n");
    ListaContCampo catalogo;
    ASSERT_TRUE(CatalogoModelli::LeggiCatalogo(catalogo, nome));
    ListaContCampo paesi;
    paesi.Aggiungi(ContCampo());
    CatalogoModelli::ListaPaesi(catalogo, paesi);
    EXPECT_EQ(Campi(paesi, 1), (QStringList{S("DE"), S("IT"), S("CH")}));
    EXPECT_EQ(Campi(paesi, 3), (QStringList{S("Deutschland"), S("Italia"), S("Switzerland")}));
}

} // namespace
