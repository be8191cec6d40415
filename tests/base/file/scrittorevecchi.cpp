#include "tests/base/file/scrittorevecchi.h"

#include "base/file/intestazioneparsec.h"
#include "base/file/tipofileparsec.h"

#include <QBuffer>
#include <QtEndian>

namespace scrittorevecchi {

namespace {

ContCampo Campi(std::initializer_list<std::pair<int, QString>> voci)
{
    ContCampo campi;
    for (const auto &voce : voci)
        campi.SetValore(voce.first, voce.second);
    return campi;
}

QString N(int valore)
{
    return QString::number(valore);
}

void ScriviRiga(Albero &albero, const Riga &riga, int versione)
{
    albero.Apri(1103);
    ContCampo attributi = riga.attributi;
    if (versione == 300)
        attributi.Rimuovi(8);
    albero.Aggiungi(1, attributi);
    albero.Aggiungi(2, riga.valori);
    albero.Chiudi();
}

void ScriviLista(Albero &albero, const QVector<Riga> &righe, int idLista, int versione)
{
    albero.Apri(1102);
    if (versione == 400)
        albero.Aggiungi(1, Campi({{2, N(righe.size())}, {3, N(idLista)}}));
    for (const Riga &riga : righe)
        ScriviRiga(albero, riga, versione);
    albero.Chiudi();
}

void ScriviColonna(Albero &albero, const Colonna &colonna, int versione)
{
    albero.Apri(1105);
    ContCampo campi = Campi({{1, colonna.nome},
                             {2, colonna.nome},
                             {3, colonna.descrizione},
                             {9, N(100)},
                             {10, N(colonna.ncd)},
                             {12, N(1)}});
    if (versione == 400)
        campi.SetValore(16, colonna.nome);
    albero.Aggiungi(1, campi);
    albero.Apri(1110);
    albero.Aggiungi(1, Campi({{3, N(colonna.tipoCampo)}}));
    albero.Chiudi();
    albero.Chiudi();
}

void ScriviTabella(Albero &albero, const Tabella &t, int versione)
{
    albero.Apri(1111);
    albero.Apri(1110);
    ContCampo attributi = Campi({{1, N(t.id)}, {2, t.nome}, {10, N(1)}, {11, N(1)}, {12, N(1)}});
    if (versione == 400)
        attributi.SetValore(3, t.nomeXml);
    albero.Aggiungi(1, attributi);
    albero.Chiudi();
    albero.Aggiungi(1, ContCampo());
    if (versione == 400) {
        ScriviLista(albero, t.righe, 1, versione);
        ScriviLista(albero, t.righe2, 2, versione);
        if (!t.righe3.isEmpty())
            ScriviLista(albero, t.righe3, 3, versione);
    } else {
        ScriviLista(albero, t.righe2, 0, versione);
        ScriviLista(albero, t.righe, 0, versione);
    }
    albero.Apri(1106);
    albero.Aggiungi(1, Campi({{1, N(t.vistaCorrente)}}));
    for (const Vista &vista : t.viste) {
        albero.Apri(1104);
        ContCampo campi = Campi({{1, vista.nome}, {2, N(vista.numero)}});
        if (versione == 400 && vista.nascosta)
            campi.SetValore(3, N(1));
        albero.Aggiungi(1, campi);
        albero.Apri(1111);
        albero.Aggiungi(1, Campi({{1, N(2100)}, {2, N(2970)}}));
        albero.Aggiungi(3, Campi({{1, N(1)}, {9, N(1)}}));
        albero.Chiudi();
        for (const Colonna &colonna : vista.colonne)
            ScriviColonna(albero, colonna, versione);
        albero.Chiudi();
    }
    albero.Chiudi();
    albero.Chiudi();
}

} // namespace

void Albero::Apri(int tipo)
{
    Record record;
    record.tipo = tipo;
    record.livello = m_livello;
    record.inizioSezione = true;
    record.campi.SetValore(9999, N(tipo));
    m_record.append(record);
    ++m_livello;
}

void Albero::Chiudi()
{
    --m_livello;
}

void Albero::Aggiungi(int tipo, const ContCampo &campi)
{
    Record record;
    record.tipo = tipo;
    record.livello = m_livello;
    record.campi = campi;
    m_record.append(record);
}

QByteArray CodificaByte(const ContCampo &campi)
{
    QByteArray bytes;
    for (const ContCampo::Voce &voce : campi.Voci()) {
        // Columns 0..127 as 1..128, 512..638 as 129..255; others have no byte form.
        int v = 0;
        if (voce.colonna >= 0 && voce.colonna <= 127)
            v = voce.colonna + 1;
        else if (voce.colonna >= 512 && voce.colonna <= 638)
            v = voce.colonna - 383;
        else
            continue;
        bytes.append(char(1));
        bytes.append(char(v));
        bytes.append(voce.testo.toLatin1());
    }
    return bytes;
}

QByteArray RecordByte(int tipo, int livello, const QByteArray &payload)
{
    uchar intestazione[8];
    qToLittleEndian<quint16>(quint16(tipo), intestazione);
    qToLittleEndian<qint16>(qint16(livello), intestazione + 2);
    qToLittleEndian<quint16>(quint16(payload.size()), intestazione + 4);
    qToLittleEndian<quint16>(0, intestazione + 6);
    return QByteArray(reinterpret_cast<const char *>(intestazione), 8) + payload;
}

QByteArray Intestazione(const TipoFileApp &tipo, int versione)
{
    IntestazioneParsec intestazione;
    intestazione.tipoGruppo = tipo.gruppo;
    intestazione.tipoNumero = tipo.numero;
    intestazione.tipoVersione = 100;
    intestazione.versioneFormato = versione;
    intestazione.sottoVersioneFormato = 0;
    intestazione.checksum = intestazione.CalcolaChecksum();
    return intestazione.ToByteArray();
}

QByteArray
ScriviAlbero(const Albero &albero, const TipoFileApp &tipo, int versione, bool scrambling)
{
    QByteArray dati = Intestazione(tipo, versione);
    if (versione >= TipoFileParsec::kVersioneRecordUnita) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TipoFileParsec file(&buffer);
        file.SetVersioneFormato(versione);
        for (const Record &record : albero.GetRecord()) {
            file.SetProfondita(record.livello);
            const bool ok = record.campi.IsEmpty() ? file.ScriviRecordVuoto(record.tipo)
                                                   : file.ScriviRecord(record.campi, record.tipo);
            Q_ASSERT(ok);
            Q_UNUSED(ok)
        }
        return dati + buffer.data();
    }
    if (scrambling)
        dati += RecordByte(TipoFileParsec::kTipoScramblingOn, 0, QByteArray());
    for (const Record &record : albero.GetRecord()) {
        // Section starts carry nothing in the byte form (9999 has no byte column).
        QByteArray payload = record.inizioSezione ? QByteArray() : CodificaByte(record.campi);
        if (scrambling) {
            for (char &c : payload)
                c = char(quint8(c) ^ 0xFF);
        }
        dati += RecordByte(record.tipo, record.livello, payload);
    }
    if (scrambling)
        dati += RecordByte(TipoFileParsec::kTipoScramblingOff, 0, QByteArray());
    return dati;
}

Albero AlberoDi(const Documento &d, int versione)
{
    Albero albero;
    albero.Apri(1102);
    albero.Aggiungi(1, Campi({{1, N(100)}}));
    albero.Apri(1103);
    ContCampo base = Campi({{10, d.intestazione1}, {11, d.intestazione2}, {20, N(d.decimali)}});
    if (!d.password.isEmpty())
        base.SetValore(21, d.password);
    if (versione == 400) {
        if (d.stile != 0)
            base.SetValore(25, N(d.stile));
    } else {
        for (const ContCampo::Voce &voce : d.finestra.Voci())
            base.SetValore(voce.colonna, voce.testo);
    }
    albero.Aggiungi(1, base);
    for (int i = 0; i < d.mappe.size(); ++i) {
        if (!d.mappe.at(i).IsEmpty())
            albero.Aggiungi(10 + i, d.mappe.at(i));
    }
    if (d.recordTipo20)
        albero.Aggiungi(20, Campi({{10, QStringLiteral("ignored")}}));
    albero.Chiudi();
    albero.Aggiungi(1115, ContCampo());
    for (const Tabella &tabella : d.tabelle)
        ScriviTabella(albero, tabella, versione);
    albero.Aggiungi(9999, ContCampo());
    albero.Chiudi();
    return albero;
}

QByteArray Scrivi(const Documento &documento, int versione, bool scrambling)
{
    return ScriviAlbero(AlberoDi(documento, versione), documento.tipo, versione, scrambling);
}

Riga Impostazione(const char *sezione,
                  const char *sottosezione,
                  const char *chiave,
                  const QString &valore)
{
    Riga riga;
    riga.valori = Campi({{10, QLatin1String(sezione)},
                         {11, QLatin1String(sottosezione)},
                         {12, QLatin1String(chiave)},
                         {20, valore}});
    return riga;
}

namespace {

Riga R(std::initializer_list<std::pair<int, QString>> voci)
{
    Riga riga;
    riga.valori = Campi(voci);
    return riga;
}

Tabella TabellaImpostazioni(const QVector<Riga> &righe)
{
    Tabella t;
    t.id = 50;
    t.nome = QStringLiteral("Syskey");
    t.nomeXml = QStringLiteral("Syskey");
    t.viste = {Vista{1,
                     QStringLiteral("Base"),
                     false,
                     {Colonna{10, QStringLiteral("Section")},
                      Colonna{11, QStringLiteral("Subsection")},
                      Colonna{12, QStringLiteral("Key")},
                      Colonna{20, QStringLiteral("Value")}}}};
    t.righe = righe;
    return t;
}

Tabella Conti(bool conDivisa)
{
    Tabella t;
    t.id = 100;
    t.nome = QStringLiteral("Accounts");
    t.nomeXml = QStringLiteral("Accounts");
    Vista base{1,
               QStringLiteral("Base"),
               false,
               {Colonna{11, QStringLiteral("Account")},
                Colonna{12, QStringLiteral("Description"), 1, QStringLiteral("Old account text")},
                Colonna{13, QStringLiteral("BClass")},
                Colonna{24, QStringLiteral("Opening"), 5},
                Colonna{25, QStringLiteral("Balance"), 5}}};
    t.viste = {base, Vista{5, QStringLiteral("Print"), true, base.colonne}};
    const QString chf = conDivisa ? QStringLiteral("CHF") : QString();
    t.righe = {
        R({{11, QStringLiteral("1000")},
           {12, QStringLiteral("Cash")},
           {13, QStringLiteral("1")},
           {24, QStringLiteral("100.00")}}),
        R({{11, QStringLiteral("2000")},
           {12, QStringLiteral("Capital")},
           {13, QStringLiteral("2")},
           {24, QStringLiteral("-100.00")}}),
        R({{11, QStringLiteral("3000")}, {12, QStringLiteral("Sales")}, {13, QStringLiteral("4")}}),
        R({{11, QStringLiteral("4000")},
           {12, QStringLiteral("Costs")},
           {13, QStringLiteral("3")}})};
    return t;
}

Tabella Movimenti(bool conIva, bool conDivisa)
{
    Tabella t;
    t.id = 103;
    t.nome = QStringLiteral("Transactions");
    t.nomeXml = QStringLiteral("Transactions");
    QVector<Colonna> colonne = {Colonna{10, QStringLiteral("Date"), 3},
                                Colonna{12, QStringLiteral("Description")},
                                Colonna{50, QStringLiteral("AccountDebit")},
                                Colonna{51, QStringLiteral("AccountCredit")},
                                Colonna{52, QStringLiteral("Amount"), 5}};
    if (conIva)
        colonne.append(Colonna{26, QStringLiteral("VatCode")});
    if (conDivisa)
        colonne.append(Colonna{70, QStringLiteral("ExchangeCurrency")});
    t.viste = {Vista{1, QStringLiteral("Base"), false, colonne}};
    t.righe = {R({{10, QStringLiteral("20240105")},
                  {12, QStringLiteral("Sale")},
                  {50, QStringLiteral("1000")},
                  {51, QStringLiteral("3000")},
                  {52, QStringLiteral("250.00")}}),
               R({{10, QStringLiteral("20240110")},
                  {12, QStringLiteral("Purchase")},
                  {50, QStringLiteral("4000")},
                  {51, QStringLiteral("1000")},
                  {52, QStringLiteral("80.00")}})};
    if (conDivisa) {
        // Amount in currency equal to the amount: a transaction in the base currency.
        t.viste[0].colonne.append(Colonna{71, QStringLiteral("AmountCurrency"), 5});
        t.righe[0].valori.SetValore(71, QStringLiteral("250.00"));
    }
    if (conIva)
        t.righe.append(R({{10, QStringLiteral("20240111")},
                          {12, QStringLiteral("With VAT")},
                          {26, QStringLiteral("[V8]")}}));
    Riga modello = R({{12, QStringLiteral("Template")}});
    modello.attributi.SetValore(3, QStringLiteral("2"));
    t.righe2 = {modello};
    return t;
}

Tabella CodiciIva()
{
    Tabella t;
    t.id = 110;
    t.nome = QStringLiteral("VatCodes");
    t.nomeXml = QStringLiteral("VatCodes");
    t.viste = {Vista{1,
                     QStringLiteral("Base"),
                     false,
                     {Colonna{11, QStringLiteral("VatCode")},
                      Colonna{12, QStringLiteral("Description")},
                      Colonna{16, QStringLiteral("VatRate"), 5},
                      Colonna{18, QStringLiteral("AmountType")}}}};
    t.righe = {R({{11, QStringLiteral("V8")},
                  {12, QStringLiteral("VAT 8%")},
                  {16, QStringLiteral("8.00")},
                  {18, QStringLiteral("1")}})};
    return t;
}

Tabella Cambi()
{
    Tabella t;
    t.id = 105;
    t.nome = QStringLiteral("ExchangeRates");
    t.nomeXml = QStringLiteral("ExchangeRates");
    t.viste = {Vista{1,
                     QStringLiteral("Base"),
                     false,
                     {Colonna{10, QStringLiteral("Currency")},
                      Colonna{11, QStringLiteral("Description")},
                      Colonna{13, QStringLiteral("Multiplier"), 5},
                      Colonna{14, QStringLiteral("Rate"), 5},
                      Colonna{19, QStringLiteral("Date"), 3}}}};
    t.righe = {
        R({{10, QStringLiteral("EUR")},
           {11, QStringLiteral("Euro")},
           {13, QStringLiteral("1")},
           {14, QStringLiteral("1.10")},
           {19, QStringLiteral("20240101")}}),
        R({{10, QStringLiteral("USD")}, {13, QStringLiteral("0")}, {14, QStringLiteral("0.90")}})};
    return t;
}

QVector<Riga> ImpostazioniConta()
{
    return {Impostazione(
                "CARTELLA", "DATIBASECARTELLA", "Intestazione1", QStringLiteral("Old company")),
            Impostazione("CONTADATIBASE", "PERIODOCONTA", "DataInizio", QStringLiteral("20240101")),
            Impostazione("CONTADATIBASE", "PERIODOCONTA", "DataFine", QStringLiteral("20241231"))};
}

Tabella Categorie()
{
    Tabella t;
    t.id = 100;
    t.nome = QStringLiteral("Categories");
    t.nomeXml = QStringLiteral("Categories");
    t.viste = {Vista{
        1,
        QStringLiteral("Base"),
        false,
        {Colonna{11, QStringLiteral("Category")}, Colonna{12, QStringLiteral("Description")}}}};
    t.righe = {R({{11, QStringLiteral("S")}, {12, QStringLiteral("Sales")}}),
               R({{11, QStringLiteral("C")}, {12, QStringLiteral("Costs")}})};
    return t;
}

Tabella MovimentiCassa()
{
    Tabella t;
    t.id = 103;
    t.nome = QStringLiteral("Transactions");
    t.nomeXml = QStringLiteral("Transactions");
    t.viste = {Vista{1,
                     QStringLiteral("Base"),
                     false,
                     {Colonna{10, QStringLiteral("Date"), 3},
                      Colonna{12, QStringLiteral("Description")},
                      Colonna{50, QStringLiteral("Income"), 5},
                      Colonna{51, QStringLiteral("Expenses"), 5},
                      Colonna{52, QStringLiteral("Amount"), 5},
                      Colonna{53, QStringLiteral("Category")}}}};
    t.righe = {R({{10, QStringLiteral("20240105")},
                  {12, QStringLiteral("In")},
                  {50, QStringLiteral("120.00")},
                  {53, QStringLiteral("S")}}),
               R({{10, QStringLiteral("20240106")},
                  {12, QStringLiteral("Out")},
                  {51, QStringLiteral("30.00")},
                  {53, QStringLiteral("C")}})};
    return t;
}

} // namespace

Documento DocumentoDi(Fixture fixture)
{
    Documento d;
    d.intestazione1 = QStringLiteral("Old company");
    d.intestazione2 = QStringLiteral("2024");
    d.password = QStringLiteral("GEHEIMNIS");
    d.finestra = Campi({{40, N(10)}, {41, N(20)}, {42, N(800)}, {43, N(600)}, {44, N(0)}});
    d.mappe[0] = Campi({{1, QStringLiteral("20240101")}, {2, QStringLiteral("20241231")}});
    d.mappe[2] = Campi({{1, QStringLiteral("report variable")}});
    d.mappe[3] = Campi({{1, QStringLiteral("10")}});
    d.mappe[4] = Campi({{1, QStringLiteral("report text")}});
    switch (fixture) {
    case Fixture::DoppiaUnaDivisaIva:
        d.tipo = TipoFileApp(100, 110, 100);
        d.tabelle = {TabellaImpostazioni(ImpostazioniConta()),
                     Conti(false),
                     Movimenti(true, false),
                     CodiciIva()};
        break;
    case Fixture::DoppiaMultiDivisa:
        d.tipo = TipoFileApp(100, 120, 100);
        d.mappe[0].SetValore(30, QStringLiteral("CHF"));
        d.mappe[0].SetValore(32, QStringLiteral("3000"));
        d.mappe[0].SetValore(33, QStringLiteral("4000"));
        d.tabelle = {
            TabellaImpostazioni(
                ImpostazioniConta()
                + QVector<Riga>{Impostazione(
                                    "CONTADATIBASE", "DIVISA", "DivisaBase", QStringLiteral("CHF")),
                                Impostazione(
                                    "CONTADATIBASE", "DIVISA", "Divisa2", QStringLiteral("GBP")),
                                Impostazione(
                                    "CONTADATIBASE", "DIVISA", "Divisa2_Molt", QStringLiteral("1")),
                                Impostazione("CONTADATIBASE",
                                             "DIVISA",
                                             "Divisa2_Cambio",
                                             QStringLiteral("1.20"))}),
            Conti(true),
            Movimenti(false, true),
            Cambi()};
        break;
    case Fixture::EntrateUscite:
        d.tipo = TipoFileApp(110, 100, 100);
        d.tabelle = {TabellaImpostazioni(ImpostazioniConta()), Categorie(), MovimentiCassa()};
        break;
    case Fixture::LibroCassa:
    case Fixture::LibroCassaDichIva:
        // The VAT-declaration cash book is a file type of its own that opens
        // as a cash book with VAT and the document mark "DICHIVA".
        d.tipo =
            fixture == Fixture::LibroCassa ? TipoFileApp(130, 100, 100) : TipoFileApp(135, 100, 0);
        d.tabelle = {TabellaImpostazioni(ImpostazioniConta()), Categorie(), MovimentiCassa()};
        break;
    case Fixture::StoricoCambi:
        d.tipo = TipoFileApp(100, 200, 100);
        d.password.clear();
        d.tabelle = {TabellaImpostazioni({}), Cambi()};
        break;
    }
    return d;
}

QByteArray FileDi(Fixture fixture, int versione, bool scrambling)
{
    return Scrivi(DocumentoDi(fixture), versione, scrambling);
}

QVector<QByteArray> TuttiIFile()
{
    QVector<QByteArray> file;
    for (const Fixture f : {Fixture::DoppiaUnaDivisaIva,
                            Fixture::DoppiaMultiDivisa,
                            Fixture::EntrateUscite,
                            Fixture::LibroCassa,
                            Fixture::LibroCassaDichIva,
                            Fixture::StoricoCambi}) {
        file.append(FileDi(f, 400));
        file.append(FileDi(f, 300, true));
        file.append(FileDi(f, 300, false));
    }
    return file;
}

} // namespace scrittorevecchi
