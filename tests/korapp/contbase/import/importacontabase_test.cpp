// The importers' base: text sources by their byte-order mark and option, and
// rows of another table converted into the layout of the target table.
#include "korapp/contbase/import/importacontabase.h"

#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Text columns of the names and fields; a negative field is a deleted column.
KDTabDati *Tabella(KorCartella &documento, int id, std::initializer_list<std::pair<const char *, int>> colonne)
{
    // The table is handed to the document and the returned pointer is only borrowed, so it must
    // not be deleted by the caller.
    auto *tabella = new KDTabDati(&documento, id);
    documento.AggiungiDataUnit(tabella);
    for (const auto &c : colonne) {
        // The sign of the field carries the deleted flag and the absolute value the field number:
        // -1013 gives column 1013 marked as deleted.
        TipoColonna colonna(QLatin1String(c.first), std::abs(c.second), TipoDefCampo(TipoDefCampo::TESTO));
        colonna.SetCancellata(c.second < 0);
        tabella->AggiungiCampo(colonna);
    }
    return tabella;
}

TEST(ImportaContaBase, RowsConvertedByNumberAndUserColumnsByXmlName)
{
    // Declared before the document, so that the program tools are destroyed after it.
    korvel::StrumentiProgramma<> strumenti;
    KorCartella documento;
    // Each source column stands for one outcome. 1012 finds its number in the target; 1013 finds
    // it deleted there and is dropped; 4100 goes to 4200 because both columns are called Note;
    // 4101 has no column called Only to go to and is dropped.
    const KDTabDati *sorgente = Tabella(documento, 101, {{"Description", 1012}, {"Deleted", 1013},
                                                         {"Note", 4100}, {"Only", 4101}});
    KDTabDati *destinazione = Tabella(documento, 102, {{"Description", 1012}, {"Deleted", -1013},
                                                       {"Note", 4200}});

    // The id and both marks get values other than zero, so that a value carried over can be told
    // from a default.
    TipoRiga riga;
    riga.id = 77;
    riga.marcatore = 2;
    riga.SetMarkId(5);
    for (const auto &v : {std::make_pair(1012, "Text"), std::make_pair(1013, "X"),
                          std::make_pair(4100, "n1"), std::make_pair(4101, "o1")})
        riga.CampoDatiSetString(v.first, QLatin1String(v.second));
    RigaList righe;
    righe.AppendRiga(riga, false);
    righe.AppendRiga(riga, false);

    ImportaContaBase importa(nullptr, QString(), false);
    // The flag decides only about the marks. The converted fields must be the same with it and
    // without it, which is why both passes compare with the same expected set.
    for (const bool stile : {true, false}) {
        const RigaList nuove = importa.ConvertiRighe(righe, sorgente, destinazione, stile);
        ASSERT_EQ(nuove.Count(), 2);
        const TipoRiga &prima = nuove.At(0);
        ContCampo attesi;
        attesi.SetValore(1012, QStringLiteral("Text"));
        attesi.SetValore(4200, QStringLiteral("n1"));
        EXPECT_EQ(prima.campiDati, attesi) << stile;
        EXPECT_EQ(prima.marcatore, stile ? 2 : 0);
        EXPECT_EQ(prima.GetMarkId(), stile ? 5 : 0);
        // Converted rows get ids of their own: neither the 77 of the source nor the id of the
        // other new row.
        EXPECT_NE(prima.id, 77);
        EXPECT_NE(nuove.At(1).id, prima.id);
    }
    // Without a source table there are no columns to match, and the result is an empty list, not
    // rows copied unconverted.
    EXPECT_EQ(importa.ConvertiRighe(righe, nullptr, destinazione, true).Count(), 0);
}

struct CasoTesto
{
    const char *nome;
    // A byte array and not a C string, since UTF-16 text contains zero bytes. That case also
    // passes its length: 8 characters of 2 bytes are 16.
    QByteArray dati;
    bool utf8;
    const char *atteso; // UTF-8 of the first field
};

class LeggiTesto : public ::testing::TestWithParam<CasoTesto>
{};

TEST_P(LeggiTesto, DecodedByMarkThenOption)
{
    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, GetParam().dati));
    ImportaContaBase importa(nullptr, percorso, false);
    // The option is set after construction and must be in place before the text is read, because
    // the decoding depends on it.
    importa.fileUtf8 = GetParam().utf8;
    ListaContCampo record;
    ASSERT_TRUE(importa.LeggiTesto(record));
    // Fields are numbered from 1 within a record. The text "a;b" on the second line gives value 1
    // "a" and value 2 "b", so checking "b" shows that both the line and the separator were
    // recognised after decoding.
    ASSERT_EQ(record.Count(), 2);
    EXPECT_EQ(record.At(0).GetValore(1), QString::fromUtf8(GetParam().atteso));
    EXPECT_EQ(record.At(1).GetValore(2), QStringLiteral("b"));
}

// The two cases with a mark are given the option that would decode them wrongly, so they pass only
// if the mark wins. The two without a mark spell the same name in different bytes, FC alone or C3
// BC, and need the option to be read right.
INSTANTIATE_TEST_SUITE_P(
    Encodings,
    LeggiTesto,
    ::testing::Values(
        CasoTesto{"Utf16LittleEndianWhateverTheOption",
                  QByteArray("\xFF\xFE", 2) + QByteArray("M\0\xFC\0;\0x\0\n\0a\0;\0b\0", 16), true,
                  "M\xC3\xBC"},
        CasoTesto{"NoMarkOptionOffIsLatin1", "M\xFC;x\na;b", false, "M\xC3\xBC"},
        CasoTesto{"NoMarkOptionOnIsUtf8", "M\xC3\xBC;x\na;b", true, "M\xC3\xBC"},
        CasoTesto{"Utf8MarkRemoved", "\xEF\xBB\xBFM\xC3\xBC;x\na;b", false, "M\xC3\xBC"}),
    [](const ::testing::TestParamInfo<CasoTesto> &info) { return std::string(info.param.nome); });

TEST(ImportaContaBase, MissingFileAndClipboard)
{
    korvel::StrumentiProgramma<> strumenti;
    ListaContCampo record;
    ImportaContaBase mancante(nullptr, QStringLiteral("/nonexistent/t.txt"), false);
    // A file that cannot be found gives false and exactly one message, with the path in the extra
    // text.
    EXPECT_FALSE(mancante.LeggiTesto(record));
    ASSERT_EQ(strumenti.msgMgr.GetListaMessaggi().size(), 1);
    const MsgItem msg = strumenti.msgMgr.GetMessaggio(strumenti.msgMgr.GetListaMessaggi().at(0));
    EXPECT_EQ(msg.testo, QStringLiteral("File not found"));
    EXPECT_EQ(msg.testoExtra, QStringLiteral("/nonexistent/t.txt"));

    QClipboard *appunti = QGuiApplication::clipboard();
    ASSERT_TRUE(appunti);
    // Here the fields are separated by tabs. The line break at the end must not add a third
    // record.
    appunti->setText(QStringLiteral("Date\tAmount\n20240101\t5\n"));
    // The path is again one that does not exist, so the reading can succeed only if the last
    // argument sends it to the clipboard.
    ImportaContaBase daAppunti(nullptr, QStringLiteral("/nonexistent/t.txt"), true);
    ASSERT_TRUE(daAppunti.LeggiTesto(record));
    ASSERT_EQ(record.Count(), 2);
    EXPECT_EQ(record.At(1).GetValore(2), QStringLiteral("5"));
}

} // namespace

namespace {

// Reading empties the list as well, so each call returns just the messages added since the one
// before. The comparisons below depend on this to tell the two conversions apart.
QStringList Messaggi(MsgMgr &msgMgr)
{
    QStringList testi;
    for (qulonglong id : msgMgr.GetListaMessaggi()) {
        const MsgItem messaggio = msgMgr.GetMessaggio(id);
        testi.append(messaggio.testo + QLatin1Char('|') + messaggio.testoExtra);
    }
    msgMgr.ClearList();
    return testi;
}

} // namespace

// A pass over many rows answers for a repeated value as the row-by-row
// conversion does: the hooks' rewritten texts, and a refused value dropped
// with its message every time it comes.
TEST(ImportaContaBase, PassOverRowsConvertsAsRowByRow)
{
    namespace M = CampiMov;
    namespace MD = CampiMovDoppia;
    korvel::StrumentiProgramma<> strumenti;
    const std::unique_ptr<KorCartella> documento = contdoppiatest::CreaDocDueDivise();
    auto *app = qobject_cast<ContBase *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    KDTabDati *movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const RigaList &fissi = movimenti->GetRigaList(RigaList::IdListaBase);
    ASSERT_GT(fissi.Count(), 0);
    // Forty copies of the fixture's rows make every value come back many times, mixed with good,
    // rewritten and refused ones. A pass that remembers its answers has to give them again on each
    // return.
    RigaList sorgenti;
    for (int k = 0; k < 40; ++k)
        for (int i = 0; i < fissi.Count(); ++i) {
            TipoRiga riga = fissi.At(i);
            if (k % 5 == 1)
                riga.CampoDatiSetString(M::Date, QStringLiteral("20261399"));
            if (k % 7 == 2)
                riga.CampoDatiSetString(MD::AccountDebit, QStringLiteral(" .1000 "));
            if (k % 3 == 0)
                riga.CampoDatiSetString(MD::Amount, QStringLiteral("-250.00"));
            // This comes after the -250.00 above and replaces it where both conditions hold: k =
            // 3, 15, 27 and 39 end up with "12x".
            if (k % 4 == 3)
                riga.CampoDatiSetString(MD::Amount, QStringLiteral("12x"));
            sorgenti.AppendRiga(riga, true);
        }
    // Messages left by the building of the document would otherwise be counted with those of the
    // first conversion.
    strumenti.msgMgr.ClearList();

    ImportaContaBase importa(app, QString(), false);
    const RigaList insieme = importa.ConvertiRighe(sorgenti, movimenti, movimenti, false);
    const QStringList messaggiInsieme = Messaggi(strumenti.msgMgr);
    ASSERT_EQ(insieme.Count(), sorgenti.Count());
    // The same source rows again, one call for each. The list was emptied after the pass, so at
    // the end it holds only the messages of this loop, and they must match in number and order.
    for (int i = 0; i < sorgenti.Count(); ++i) {
        TipoRiga riga;
        importa.ConvertiRiga(movimenti, sorgenti.At(i), movimenti, riga, false);
        ASSERT_EQ(insieme.At(i).GetCampiDati(), riga.GetCampiDati()) << i;
    }
    EXPECT_EQ(messaggiInsieme, Messaggi(strumenti.msgMgr));
    // Two empty lists would also be equal. This makes sure that refused values really produced
    // messages.
    EXPECT_FALSE(messaggiInsieme.isEmpty());

    for (int modo : {0, 1}) {
        // The conversion changes the rows in place, so each way gets its own copy and the source
        // stays as it was for the next mode.
        RigaList insiemeTesto = sorgenti, rigaPerRiga = sorgenti;
        ConvertiValoriRighe(movimenti, modo, insiemeTesto);
        const QStringList messaggiTesto = Messaggi(strumenti.msgMgr);
        for (int i = 0; i < rigaPerRiga.Count(); ++i)
            ConvertiValoriRiga(movimenti, modo, rigaPerRiga.At(i));
        for (int i = 0; i < sorgenti.Count(); ++i)
            ASSERT_EQ(insiemeTesto.At(i).GetCampiDati(), rigaPerRiga.At(i).GetCampiDati())
                << modo << ' ' << i;
        EXPECT_EQ(messaggiTesto, Messaggi(strumenti.msgMgr)) << modo;
        EXPECT_FALSE(messaggiTesto.isEmpty()) << modo;
    }
}
