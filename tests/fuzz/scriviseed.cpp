// Writes the seed corpus of the fuzz targets with the program's own writers:
//   scriviseed DIR   (fills DIR/parsec, DIR/xml, DIR/tar, DIR/appunti, DIR/espressione)
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/file/cartellaparsec.h"
#include "base/file/intestazioneparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/model/appuntitabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "system/cdecimal.h"
#include "system/impostazioniinternazionali.h"
#include "system/xmlserialiser.h"
#include "system/xmltojson.h"
#include "tests/base/file/scrittorever2.h"
#include "tests/base/file/scrittorevecchi.h"
#include "tests/qtrelated/tarwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLocale>

#include <cstdio>

namespace {

// Set by main from the command line before the first call of Scrivi, which builds each path below
// it.
QString g_radice;

// Writes one seed as g_radice/cartella/nome, replacing an older file of that name. A folder that
// cannot be made shows up as a failed open. False ends up in the exit code of main.
bool Scrivi(const char *cartella, const char *nome, const QByteArray &dati)
{
    const QString percorso = g_radice + QLatin1Char('/') + QLatin1String(cartella);
    QDir().mkpath(percorso);
    QFile file(percorso + QLatin1Char('/') + QLatin1String(nome));
    // An empty array counts as written, since write returns 0 and the size is 0; invalid_empty.ac2
    // comes about this way.
    const bool ok =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(dati) == dati.size();
    if (!ok)
        std::fprintf(stderr, "cannot write %s/%s\n", cartella, nome);
    return ok;
}

// Sends the document through CartellaParsec into memory, so the seeds have the layout the program
// itself writes. A failed write is reported on stderr only, and the caller still receives what the
// buffer holds.
QByteArray Documento(KorCartella &c, ParametriCartella &p)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    CartellaParsec cartella(file, &c, &p);
    if (!cartella.Scrivi())
        std::fprintf(stderr, "document not written\n");
    return buffer.data();
}

// Settings, a table of every common column type with a few rows and views,
// a structure-only table, document properties and parameters.
QByteArray DocumentoPieno()
{
    KorCartella c;
    c.SetIdTabellaIniziale(20000);
    c.SetVersioneCreazione(QStringLiteral("7.0.1"));
    c.SetProprieta(3, QStringLiteral("property"));
    ParametriCartella p;
    p.tipoFileGruppo = 100;
    p.tipoFileNumero = 110;
    p.tipoFileVersione = 100;
    p.Intestazione1 = QStringLiteral("Left header");
    p.arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    p.SetLocale(QLocale(QStringLiteral("de_CH")));

    // The three tables cover the ways of saving: this one asks for data only, Transactions for
    // data and structure, the last for structure only. AggiungiDataUnit hands each over to the
    // document, and nothing here deletes them.
    auto *impostazioni = new KDTabDati(&c, KorCartella::IdTabellaSyskey);
    impostazioni->SetSalvaDati(true);
    impostazioni->GetRigaList(1).ScriviValoreChiavi(
        QStringLiteral("v"), QStringLiteral("S"), QStringLiteral("SS"), QStringLiteral("K"));
    c.AggiungiDataUnit(impostazioni);

    auto *t = new KDTabDati(&c, 20000);
    t->SetNome(QStringLiteral("Transactions"));
    t->SetNomeXml(QStringLiteral("Transactions"));
    t->SetSalvaDati(true);
    t->SetSalvaStruttura(true);
    t->SetVisibile(true);
    // The position in this array fixes the column number, 4096 + i: TESTO is 4096, IMPORTO 4098,
    // VEROFALSO 4101. The rows below are filled by these numbers, so a new order of types would
    // misplace the values.
    const TipoDefCampo::Tipo tipi[] = {TipoDefCampo::TESTO,
                                       TipoDefCampo::NUMERO,
                                       TipoDefCampo::IMPORTO,
                                       TipoDefCampo::DATA,
                                       TipoDefCampo::ORA,
                                       TipoDefCampo::VEROFALSO};
    for (int i = 0; i < 6; ++i) {
        TipoDefCampo def(tipi[i]);
        def.lunghezzaMax = 40;
        TipoColonna colonna(QStringLiteral("C%1").arg(i), 4096 + i, def, 100);
        colonna.SetIntestazione2(QStringLiteral("Column %1").arg(i));
        t->AggiungiCampo(colonna);
    }
    t->InserisciRigheVuote(0, 6);
    // One text per row: characters of two and three UTF-8 bytes, markup characters, a tab, an
    // empty text, a line break and a plain letter.
    const char *testi[] = {
        "Caf\xc3\xa9 \xe2\x82\xac", "<a&b>", "tab\there", "", "line\nbreak", "z"};
    // Column 4100, the ORA one, is given no value here, so the document also carries a column with
    // unfilled cells.
    for (int r = 0; r < 6; ++r) {
        t->GetRigaList(1).CampoDatiSet(r, 4096, QString::fromUtf8(testi[r]));
        t->GetRigaList(1).CampoDatiSet(r, 4097, QString::number(r * 7));
        t->GetRigaList(1).CampoDatiSet(r, 4098, QStringLiteral("-12.50"));
        t->GetRigaList(1).CampoDatiSet(r, 4099, QStringLiteral("2026121%1").arg(r));
        t->GetRigaList(1).CampoDatiSet(r, 4101, r % 2 ? QStringLiteral("1") : QString());
    }
    ListaViste viste;
    Vista base;
    base.SetNomeVista(QStringLiteral("Base"), false);
    base.SetNrVista(1);
    viste.SetVista(base);
    Vista altra;
    altra.SetNomeVista(QStringLiteral("Other"), false);
    altra.SetNrVista(1000);
    viste.SetVista(altra);
    viste.SetVistaCorrente(1000);
    t->SetListaViste(viste);
    c.AggiungiDataUnit(t);

    auto *struttura = new KDTabDati(&c, 20001);
    struttura->SetNome(QStringLiteral("Structure"));
    struttura->SetSalvaStruttura(true);
    c.AggiungiDataUnit(struttura);
    return Documento(c, p);
}

QByteArray DocumentoVuoto()
{
    KorCartella c;
    ParametriCartella p;
    return Documento(c, p);
}

// Records of both forms outside a document: sections, levels, empty records.
QByteArray RecordUnita()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    ContCampo campi;
    campi.SetValore(1, QStringLiteral("one"));
    campi.SetValore(4096, QString::fromUtf8("caf\xc3\xa9"));
    // The writes are chained through ok, so none follows a failed one, while the depth calls run
    // regardless and stay balanced: two up, two down.
    bool ok = file.ScriviInizioSezione(1102);
    file.AumentaProfondita();
    ok = ok && file.ScriviRecord(campi, 2) && file.ScriviRecordVuoto(5);
    file.AumentaProfondita();
    // campi still holds fields 1 and 4096, so the record of type 1103 carries three fields, one
    // level deeper than records 2 and 5.
    campi.SetValore(32700, QStringLiteral("extra"));
    ok = ok && file.ScriviRecord(campi, 1103);
    file.DiminuisciProfondita();
    file.DiminuisciProfondita();
    ok = ok && file.ScriviRecordVuoto(9999);
    if (!ok)
        std::fprintf(stderr, "records not written\n");
    return buffer.data();
}

// Builds a byte-form record by hand: 8 header bytes, then the payload. Bytes 0 and 1 hold the
// type, low byte first, byte 2 the level, bytes 4 and 5 the payload size; the rest stay 0. Type
// 9999 is 0x270F and becomes 0F 27. Type and size must fit in 16 bits, as higher bits are dropped.
QByteArray RecordByte(int tipo, int livello, const QByteArray &payload)
{
    QByteArray r(8, '\0');
    r[0] = char(tipo & 0xFF);
    r[1] = char(tipo >> 8);
    r[2] = char(livello);
    r[4] = char(payload.size() & 0xFF);
    r[5] = char(payload.size() >> 8);
    return r + payload;
}

QByteArray RecordByteForma()
{
    // The literal is split before abc because a hex escape takes in every hex digit that follows
    // it, and these three letters are hex digits. The explicit length 8 counts the resolved bytes.
    return RecordByte(1,
                      0,
                      QByteArray("\x01\x02"
                                 "abc\x01\x03\xe9",
                                 8))
           + RecordByte(TipoFileParsec::kTipoScramblingOn, 0, QByteArray())
           + RecordByte(4, 1, QByteArray("\xFE\xFD\x9E\x94", 4))
           + RecordByte(TipoFileParsec::kTipoScramblingOff, 0, QByteArray())
           + RecordByte(9999, 1, QByteArray());
}

// Texts are chosen for their edge cases: markup and quotes, a single space, characters that XML
// 1.0 forbids, a null string. main also converts the result to JSON for a second seed.
QByteArray DocumentoXml()
{
    QDomDocument doc;
    QDomElement r = doc.createElement(QStringLiteral("parametri"));
    doc.appendChild(r);
    XmlSerialiser::StringToXml(QStringLiteral("testo"), QStringLiteral("Testo <\xe9> & \"x\""), r);
    XmlSerialiser::StringToXml(QStringLiteral("spazio"), QStringLiteral(" "), r);
    XmlSerialiser::StringToXml(
        QStringLiteral("controllo"), QStringLiteral("a") + QChar(0xFFFE) + QChar(0x01), r);
    XmlSerialiser::StringToXml(QStringLiteral("vuoto"), QString(), r);
    XmlSerialiser::BoolToXml(QStringLiteral("vero"), true, r);
    XmlSerialiser::DecimalToXml(QStringLiteral("importo"), CDecimal(QStringLiteral("-12.50")), r);
    XmlSerialiser::liToXml(QStringLiteral("numero"), 1204, r);
    return XmlSerialiser::WriteDoc(doc);
}

// The entries differ in how tar has to store them: a folder, an empty file, a name of 124
// characters where the header field holds 100, a path split into prefix and name, and 700 bytes,
// which need a second block of 512.
QByteArray Tar()
{
    TarWriter tar;
    tar.AddDirectory("Folder/");
    tar.AddFile("Folder/Esempio in cartella.txt", "in a folder\n");
    tar.AddFile("Empty.txt", QByteArray());
    tar.AddLongNameFile(QByteArray(120, 'n') + ".txt", "long name");
    tar.AddPrefixedFile("prefix/path", "file.xml", "<r/>");
    tar.AddFile("Top.bin", QByteArray(700, 'x'));
    return tar.Archive();
}

// Gives the same block of three by three cells in one of the clipboard forms: 0 internal, 1 HTML,
// other values plain text.
QByteArray Appunti(int formato)
{
    AppuntiTabella blocco;
    // The second row has quotes and a tab inside a cell, which the tabbed form must tell from its
    // separators; the third has an empty cell and markup.
    const char *celle[][3] = {{"Date", "Text", "Amount"},
                              {"15.12.26", "Caf\xc3\xa9 \"A\"\tB", "1'234.50"},
                              {"", "<b>&amp;</b>", "-3"}};
    for (int r = 0; r < 3; ++r) {
        blocco.IniziaRiga(r + 1);
        for (int c = 0; c < 3; ++c) {
            AppuntiTabella::Cella cella;
            cella.ncd = c + 1;
            cella.testoVisualizzato = QString::fromUtf8(celle[r][c]);
            cella.testoModifica = cella.testoVisualizzato;
            cella.valore = cella.testoVisualizzato;
            cella.tipoCampo = c == 2 ? TipoDefCampo::IMPORTO : TipoDefCampo::TESTO;
            blocco.AggiungiCella(cella);
        }
    }
    switch (formato) {
    case 0:
        return blocco.GetInterno().toUtf8();
    case 1:
        return blocco.GetHtml().toUtf8();
    default:
        return blocco.GetTesto().toUtf8();
    }
}

// A document whose header asks for a format version after the program's,
// its checksum made right so that only the version refuses it.
QByteArray DocumentoVersioneFutura(const QByteArray &pieno)
{
    IntestazioneParsec intestazione;
    if (!intestazione.FromByteArray(pieno))
        return QByteArray();
    intestazione.versioneFormato = 900;
    // Computed after the version is changed, as the sum read from the file belongs to the old
    // number.
    intestazione.checksum = intestazione.CalcolaChecksum();
    return intestazione.ToByteArray() + pieno.mid(IntestazioneParsec::kLunghezza);
}

// A header of the right length that is no document's.
QByteArray IntestazioneEstranea(const QByteArray &pieno)
{
    QByteArray testa = QByteArrayLiteral("PK\x03\x04not a document header");
    // The padding puts the 300 bytes taken from the real document where its body starts. The text
    // has to be shorter than kLunghezza for this.
    testa.append(QByteArray(IntestazioneParsec::kLunghezza - testa.size(), '\0'));
    return testa + pieno.mid(IntestazioneParsec::kLunghezza, 300);
}

} // namespace

// Returns 2 for a wrong call, 1 when a seed could not be written and 0 otherwise. The first failed
// write skips all later ones.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scriviseed DIR\n");
        return 2;
    }
    g_radice = QString::fromLocal8Bit(argv[1]);
    // Paired with FreeSystemGlobals at the end; every document is built between the two.
    InitSystemGlobals();

    const QByteArray pieno = DocumentoPieno();
    const QByteArray xml = DocumentoXml();
    XmlToJson converter;
    const QByteArray json = converter.xmlToJson(QString::fromUtf8(xml)).toUtf8();
    bool ok = Scrivi("parsec", "full.ac2", pieno) && Scrivi("parsec", "empty.ac2", DocumentoVuoto())
              && Scrivi("parsec", "truncated.ac2", pieno.left(pieno.size() / 2))
              && Scrivi("parsec", "records-unit.bin", RecordUnita())
              && Scrivi("parsec", "records-byte.bin", RecordByteForma())
              && Scrivi("parsec", "invalid_empty.ac2", QByteArray())
              && Scrivi("parsec", "invalid_header.ac2", IntestazioneEstranea(pieno))
              && Scrivi("parsec", "invalid_future_version.ac2", DocumentoVersioneFutura(pieno));
    // mixed.xml gathers a DTD entity, a namespace prefix, a comment, CDATA and a processing
    // instruction. names.json has member names that cannot stand as XML names: with a space, with
    // a leading digit, empty.
    ok =
        ok && Scrivi("xml", "serialiser.xml", xml) && Scrivi("xml", "converted.json", json)
        && Scrivi("xml",
                  "mixed.xml",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]>\n"
                  "<p:r xmlns:p=\"urn:x\" a=\"1\" b='2'><!-- c --><p:c>&e;&amp;</p:c>"
                  "<![CDATA[<raw>]]><?pi data?><c/><c d=\"3\">t</c></p:r>\n")
        && Scrivi(
            "xml",
            "names.json",
            R"({"r":{"#attributes":{"#id":"7","a b":"x"},"#text":"t","1a":[1,[2],{"":null}],"_x0041_":true}})");
    ok = ok && Scrivi("tar", "archive.tar", Tar())
         && Scrivi("tar", "archive.tgz", TarWriter::Gzip(Tar()));
    ok = ok && Scrivi("appunti", "internal.txt", Appunti(0))
         && Scrivi("appunti", "table.html", Appunti(1))
         && Scrivi("appunti", "tabs.txt", Appunti(2));
    const char *formule[] = {"=1+2*3", "(1'234.50-0.5)/-4", "1/3", "--5", "12,5", "2*(3+(4-1))/0"};
    for (int i = 0; i < int(sizeof formule / sizeof *formule); ++i)
        ok = ok && Scrivi("espressione", qPrintable(QStringLiteral("f%1.txt").arg(i)), formule[i]);
    {
        DocumentoVer2 (*const fissi[])() = {&DocumentoPartitaDoppia,
                                           &DocumentoMultiValuta,
                                           &DocumentoEntrateUscite,
                                           &DocumentoLibroCassa,
                                           &DocumentoLibroCassaDichIva};
        for (int i = 0; i < int(sizeof fissi / sizeof *fissi); ++i) {
            DocumentoVer2 d = fissi[i]();
            // Odd indexes are scrambled, so 1 and 3 are, and 3 gets a password as well.
            d.scrambling = i % 2 == 1;
            // The word has to be the one DialoghiFuzz in vecchi_fuzz.cpp answers with, so that the
            // fuzz target gets past the password question.
            if (i == 3)
                d.controlloPassword = QStringLiteral("SECRET");
            ok = ok
                 && Scrivi("vecchi", qPrintable(QStringLiteral("v202-%1.ac2").arg(i)),
                           ScriviDocumentoVer2(d));
        }
        // 4.00 and 3.00 documents, scrambled and plain.
        const QVector<QByteArray> vecchi = scrittorevecchi::TuttiIFile();
        for (int i = 0; i < vecchi.size(); ++i)
            ok = ok
                 && Scrivi("vecchi", qPrintable(QStringLiteral("v300-400-%1.ac2").arg(i)),
                           vecchi.at(i));
    }
    FreeSystemGlobals();
    return ok ? 0 : 1;
}
