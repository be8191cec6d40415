/*
 * Builds small 2.02 documents in memory and turns them into the bytes of a file. The fixture
 * functions fill a DocumentoVer2 with tables and rows, and ScriviDocumentoVer2 walks it once,
 * passing records to a ScrittoreVer2 that appends them to one buffer. Nothing is patched
 * afterwards, so the order of the calls is the order in the file. The writer also holds the
 * scrambling state, which decides whether the payloads that follow are masked.
 */
#include "tests/base/file/scrittorever2.h"

#include <QtEndian>

namespace {

constexpr quint8 kMascheraByte = 0xFF;

// The value must fit a signed 16-bit integer. Type 1114 (0x045A) becomes the bytes 5A 04 on any
// host.
void Int16(QByteArray &dati, int valore)
{
    uchar b[2];
    qToLittleEndian<qint16>(qint16(valore), b);
    dati.append(reinterpret_cast<const char *>(b), 2);
}

ContCampo Campi(std::initializer_list<std::pair<int, QString>> voci)
{
    ContCampo c;
    for (const auto &v : voci)
        c.SetValore(v.first, v.second);
    return c;
}

RigaVer2 Riga(std::initializer_list<std::pair<int, QString>> voci)
{
    RigaVer2 r;
    r.campi = Campi(voci);
    return r;
}

// The rows go to righeBase and numeroListe stays 2, so the written file has an empty first list
// and these rows in the second. Column names are made from the number, such as "C13" for 13.
TabellaVer2 Tabella(int id, QVector<int> colonne, QVector<RigaVer2> righe)
{
    TabellaVer2 t;
    t.id = id;
    for (int ncd : colonne)
        t.colonne.append({ncd, QStringLiteral("C%1").arg(ncd)});
    t.righeBase = std::move(righe);
    return t;
}

// Latin-1 matches the encoding used by CodificaByte, so fixture texts keep their bytes.
QString S(const char *testo)
{
    return QString::fromLatin1(testo);
}

} // namespace

QByteArray ScrittoreVer2::CodificaByte(const ContCampo &campi)
{
    QByteArray dati;
    for (const ContCampo::Voce &voce : campi.Voci()) {
        // Codes start at 1, so key 0 is written as 1 and key 127 as 128. The upper range continues
        // from there: 512 gives 129 and 638 gives 255, the last value a byte can hold. A key left
        // at -1 is skipped with its text.
        int codice = -1;
        if (voce.colonna >= 0 && voce.colonna <= 127)
            codice = voce.colonna + 1;
        else if (voce.colonna >= 512 && voce.colonna <= 638)
            codice = voce.colonna - 383;
        if (codice < 0)
            continue;
        dati.append(char(1));
        dati.append(char(codice));
        dati.append(voce.testo.toLatin1());
    }
    return dati;
}

// Never applies the mask, even while scrambling is on, and does not compare the length with the
// payload.
void ScrittoreVer2::RecordGrezzo(int tipo, int livello, int lunghezza, const QByteArray &payload)
{
    Int16(m_dati, tipo);
    Int16(m_dati, livello);
    Int16(m_dati, lunghezza);
    m_dati.append(payload);
}

void ScrittoreVer2::Record(int tipo, int livello, const ContCampo &campi)
{
    QByteArray payload = CodificaByte(campi);
    // Only the payload is masked; the six header bytes stay plain, so records can be walked
    // without unmasking. XOR with 0xFF keeps the length and is its own inverse: 0x01 becomes 0xFE
    // and back.
    if (m_scrambling) {
        for (char &c : payload)
            c = char(quint8(c) ^ kMascheraByte);
    }
    RecordGrezzo(tipo, livello, payload.size(), payload);
}

// The marker record has no payload, so it reads the same in either state. The new state applies
// from the next call of Record.
void ScrittoreVer2::Scrambling(bool acceso, int livello)
{
    RecordGrezzo(acceso ? 900 : 901, livello, 0, QByteArray());
    m_scrambling = acceso;
}

// No record closes a section; the level alone gives the nesting. A table opens at 2, its list
// group at 3, a list at 4, a row at 5 and the row's data at 6.
QByteArray ScriviDocumentoVer2(const DocumentoVer2 &d)
{
    ScrittoreVer2 s;
    s.Record(1114, 0);
    s.Record(1, 0, Campi({{1, QString::number(d.gruppo)}, {2, QString::number(d.numero)}}));
    // Switched on only after the group and number are written, so these stay plain in a scrambled
    // file.
    if (d.scrambling)
        s.Scrambling(true);
    s.Record(1113, 0);
    s.Record(1, 1, d.proprieta);
    s.Record(1115, 1);
    if (!d.controlloPassword.isEmpty())
        s.Record(4, 2, Campi({{1, d.controlloPassword}}));
    s.Record(5, 2, Campi({{1, QString::number(d.decimali)}}));
    s.Record(1111, 2);
    s.Record(1, 3, Campi({{1, S("2100")}, {2, S("2970")}}));
    s.Record(11, 3, Campi({{1, d.intestazione1}, {2, d.intestazione2}}));
    for (const TabellaVer2 &t : d.tabelle) {
        s.Record(1108, 2);
        s.Record(1, 3, Campi({{1, QString::number(t.id)}}));
        s.Record(1107, 3);
        const auto lista = [&s](const QVector<RigaVer2> &righe) {
            s.Record(1102, 4);
            s.Record(1, 5); // ignored here
            for (const RigaVer2 &r : righe) {
                s.Record(1103, 5);
                ContCampo attributi;
                // Zero means not set and adds no entry, but the attribute record itself is written
                // for each row.
                if (r.protezione)
                    attributi.SetValore(3, QString::number(r.protezione));
                if (r.stile)
                    attributi.SetValore(5, QString::number(r.stile));
                s.Record(1, 6, attributi);
                s.Record(2, 6, r.campi);
            }
        };
        // The order matters, since a list is known by its position: righeLista2 comes first,
        // righeBase second. With numeroListe 1 the base rows are not written, with 0 there is no
        // list, and with 3 one empty list follows.
        if (t.numeroListe >= 1)
            lista(t.righeLista2);
        if (t.numeroListe >= 2)
            lista(t.righeBase);
        for (int extra = 2; extra < t.numeroListe; ++extra)
            lista({});
        s.Record(1106, 4);
        s.Record(1104, 5);
        s.Record(1, 6, Campi({{1, S("Base")}, {2, S("1")}}));
        for (const ColonnaVer2 &c : t.colonne) {
            s.Record(1105, 6);
            // The column number travels as text under key 10, so it is not bound by the key range
            // of CodificaByte. That is how 4616 can be declared.
            s.Record(1,
                     7,
                     Campi({{1, c.nome}, {2, c.nome}, {10, QString::number(c.ncd)}, {12, S("1")}}));
            s.Record(1110, 7);
            s.Record(1, 8, Campi({{3, S("1")}}));
        }
    }
    // Ends the masked part before the closing record, which is therefore always plain.
    if (d.scrambling)
        s.Scrambling(false);
    s.Record(9999, 0, Campi({{1, S("9999")}}));
    return s.Dati();
}

// Account "1000 " has a trailing space while the transactions name "1000". DocumentoMultiValuta
// relies on the order here: accounts at index 0, transactions at index 1.
DocumentoVer2 DocumentoPartitaDoppia()
{
    DocumentoVer2 d;
    d.gruppo = 100;
    d.numero = 100;
    d.intestazione1 = S("Old company");
    d.intestazione2 = S("1998");
    d.proprieta = Campi({{10, S("Input tax")}, {11, S("Output tax")}});
    // Accounts: 1 account, 2 description, 3 class, 4 group, 7 opening.
    d.tabelle.append(
        Tabella(100,
                {1, 2, 3, 4, 7},
                {Riga({{1, S("1000 ")}, {2, S("Cash")}, {4, S("10")}, {7, S("100.00")}}),
                 Riga({{1, S("2000")}, {2, S("Bank")}, {4, S("10")}}),
                 Riga({{1, S("3000")}, {2, S("Sales")}, {4, S("30")}}),
                 Riga({{3, S("1")}, {4, S("10")}, {2, S("Assets")}})}));
    // Transactions: 1 date, 2 doc, 3 description, 4 debit, 5 credit, 6 amount, 13 VAT code, 9 VAT rate.
    d.tabelle.append(Tabella(101,
                             {1, 2, 3, 4, 5, 6, 9, 13},
                             {Riga({{1, S("19980105")},
                                    {2, S("1")},
                                    {3, S("Sale")},
                                    {4, S("1000")},
                                    {5, S("3000")},
                                    {6, S("50.00")},
                                    {9, S("-7.6")}}),
                              Riga({{1, S("19980106")},
                                    {2, S("2")},
                                    {3, S("Deposit")},
                                    {4, S("2000")},
                                    {5, S("1000")},
                                    {6, S("30.00")}})}));
    return d;
}

DocumentoVer2 DocumentoMultiValuta()
{
    DocumentoVer2 d = DocumentoPartitaDoppia();
    d.gruppo = 105;
    d.numero = 100;
    // The currency amounts agree with the base values at rate 1.25: 80.00 gives the opening
    // 100.00, and 40.00 gives the transaction's 50.00.
    d.tabelle[0].righeBase[0].campi.SetValore(40, S("USD"));
    d.tabelle[0].righeBase[0].campi.SetValore(41, S("80.00"));
    d.tabelle[1].righeBase[0].campi.SetValore(40, S("USD"));
    d.tabelle[1].righeBase[0].campi.SetValore(41, S("40.00"));
    d.tabelle[1].righeBase[0].campi.SetValore(42, S("1.25"));
    d.tabelle.append(
        Tabella(110, {1, 2, 3, 4}, {Riga({{1, S("USD")}, {2, S("Dollar")}, {4, S("1.25")}})}));
    return d;
}

// Transactions are in table 102 here, not 101. The income row names account 1000 in column 5, the
// expense row names category 400 in column 6.
DocumentoVer2 DocumentoEntrateUscite()
{
    DocumentoVer2 d;
    d.gruppo = 110;
    d.numero = 100;
    d.tabelle.append(Tabella(100, {1, 2, 4}, {Riga({{1, S("1000")}, {2, S("Cash")}})}));
    // Column 4616 is read as user column 5000.
    d.tabelle.append(Tabella(101, {1, 2, 4, 4616}, {Riga({{1, S("400")}, {2, S("Office")}})}));
    d.tabelle.append(
        Tabella(102,
                {1, 2, 3, 4, 5, 6},
                {Riga({{1, S("19980105")}, {3, S("Income")}, {4, S("10.00")}, {5, S("1000")}}),
                 Riga({{1, S("19980106")}, {3, S("Expense")}, {4, S("5.00")}, {6, S("400")}})}));
    return d;
}

// Uses two tables, with the transactions in 101. Income is in column 4 and expense in column 5, so
// each row fills just one of them.
DocumentoVer2 DocumentoLibroCassa()
{
    DocumentoVer2 d;
    d.gruppo = 130;
    d.numero = 100;
    d.tabelle.append(Tabella(100,
                             {1, 2, 3, 4, 5, 6, 7, 8, 9},
                             {Riga({{1, S("1000")},
                                    {2, S("Cash")},
                                    {3, S("1")},
                                    {4, S("10")},
                                    {5, S("x")},
                                    {6, S("a")},
                                    {7, S("b")},
                                    {8, S("c")},
                                    {9, S("d")}})}));
    d.tabelle.append(Tabella(101,
                             {1, 2, 3, 4, 5},
                             {Riga({{1, S("19980105")}, {3, S("Income")}, {4, S("10.00")}}),
                              Riga({{1, S("19980106")}, {3, S("Expense")}, {5, S("4.00")}})}));
    return d;
}

DocumentoVer2 DocumentoLibroCassaDichIva()
{
    DocumentoVer2 d;
    d.gruppo = 130;
    d.numero = 110;
    // Key 512 is the only fixture key from the upper range; it is written as code 129.
    d.proprieta = Campi({{512, S("DICHIVA")}});
    // Table 101 is appended before 100, so the tables are not in id order in the file. Its code
    // V76 is the one used in column 14 of the row in table 100.
    d.tabelle.append(Tabella(101,
                             {2, 3, 5},
                             {Riga({{2, S("V76")}, {3, S("Sales 7.6%")}, {5, S("-7.6")}}),
                              Riga({{2, S("A76")}, {3, S("Input 7.6%")}, {5, S("7.6")}})}));
    d.tabelle.append(
        Tabella(100,
                {1, 2, 3, 7, 14},
                {Riga({{1, S("19980105")}, {3, S("Sale")}, {7, S("100.00")}, {14, S("V76")}})}));
    return d;
}
