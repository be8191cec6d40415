/*
 * Turns delimited text, JSON and line-based JSON files into new table documents. LeggiFileEsterno
 * picks the reader by extension; a registered statement reader is tried first. The CSV and JSON
 * readers gather a local row list and a view, then hand both to CompletaDocumentoTabella, while
 * LeggiJCsv fills the tables line by line and closes each with CompletaDecimali, which runs
 * CompletaTabella. Numbers stay text from the written digits to the field, so that no digit is
 * lost in a double. Once a document exists, a reader that gives up must pass it to Rilascia before
 * returning null.
 */
#include "base/file/filetokorvel.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/file/importafilecsv.h"
#include "base/services/flextext.h"
#include "base/services/koraction.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/ctime.h"
#include "system/langmodule.h"
#include "system/systemmsg.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr TipoFileApp kTipoTabella(400, 100, TipoFileApp::VERSIONE_CORRENTE);
// Marks a column whose type nothing has settled yet. RilevaTipiDaRiga replaces it at the first
// value that is not null, and CompletaTabella turns what is left of it into text.
constexpr int kIndeterminato = ImportaFileCSV::TIPO_INDETERMINATO;
constexpr int kNcdPrimaColonna = Vista::NcdUtenteMin;
// The row is counted after it is appended and the test is "less than", so the first 199 rows of a
// table take part in guessing the column types.
constexpr int kRigheTipizzate = 200;
constexpr int kPassoAttesa = 1000; // lines per progress step

// The static lives inside the function, so it is built at the first call and a reader can be
// registered even while other static objects are still being set up.
FileToKorvel::LettoreEstratto &LettoreEstrattoRegistrato()
{
    static FileToKorvel::LettoreEstratto lettore;
    return lettore;
}

// Without a message manager the text is dropped and the caller goes on as usual.
void Messaggio(const TextDef &testo, const QString &extra)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTestoExtra(testo, extra);
}

QFontMetricsF MetricheTabella()
{
    return QFontMetricsF(StileRiga::GetFont(0, 100));
}

constexpr int kCifreDecimali = ImportaFileCSV::kCifreDecimali;

// A number's plain text from its sign, whole digits and decimals: leading
// zeros of the whole part and trailing zeros of the decimals dropped, zero as
// the empty text. False when it has more digits than the decimal type holds.
bool TestoPiano(bool negativo, QString intero, QString decimali, QString &risultato)
{
    // The last digit is kept: "007" gives "7" and "000" gives "0", which the zero test below
    // relies on.
    while (intero.size() > 1 && intero.startsWith(QLatin1Char('0')))
        intero.remove(0, 1);
    // The callers pass an empty whole part when the point stands before all the digits.
    if (intero.isEmpty())
        intero = QStringLiteral("0");
    while (decimali.endsWith(QLatin1Char('0')))
        decimali.chop(1);
    risultato.clear();
    // A zero whole part takes none of the digits counted below, and with no decimals left the
    // number is zero: "-0.00" gives the empty text and true, its sign lost.
    const bool senzaIntero = intero == QLatin1String("0");
    if (senzaIntero && decimali.isEmpty())
        return true;
    // Zeros after the point do count: 0.005 needs three digits, 12.5 needs three as well.
    if ((senzaIntero ? 0 : intero.size()) + decimali.size() > kCifreDecimali)
        return false;
    risultato = (negativo ? QStringLiteral("-") : QString()) + intero
                + (decimali.isEmpty() ? QString() : QLatin1Char('.') + decimali);
    return true;
}

// A JSON number as stored: plain decimal text without an exponent (see
// TestoPiano). False when it has more digits than the decimal type holds.
bool NumeroJson(double numero, QString &risultato)
{
    risultato.clear();
    // Zero, infinity and not-a-number all give the empty text and count as stored.
    if (numero == 0 || !std::isfinite(numero))
        return true;
    // The shortest text that reads back as the same double: the number as
    // the file wrote it, for any number a double keeps.
    const QString testo = QString::number(numero, 'e', QLocale::FloatingPointShortest);
    // 1234.5 is written "1.2345e+03": the mantissa is 1.2345 and the exponent 3, so cifre becomes
    // "12345" with the point after 4 digits.
    const int e = testo.indexOf(QLatin1Char('e'));
    QString mantissa = testo.left(e);
    const int esponente = testo.mid(e + 1).toInt();
    const bool negativo = mantissa.startsWith(QLatin1Char('-'));
    if (negativo)
        mantissa.remove(0, 1);
    QString cifre = mantissa;
    cifre.remove(QLatin1Char('.'));
    // cifre is d.ddd: the point stands after 1 + esponente digits.
    const int punto = 1 + esponente;
    // The point stands before the first digit: 0.00025 is 2.5e-04, so punto is -3 and the decimals
    // are "000" followed by "25".
    if (punto <= 0)
        return TestoPiano(
            negativo, QString(), QString(-punto, QLatin1Char('0')) + cifre, risultato);
    // No decimals are left: 1200000 is 1.2e+06, so punto is 7 and "12" gets five zeros.
    if (punto >= cifre.size())
        return TestoPiano(negativo,
                          cifre + QString(punto - cifre.size(), QLatin1Char('0')),
                          QString(),
                          risultato);
    return TestoPiano(negativo, cifre.left(punto), cifre.mid(punto), risultato);
}

// Names made unique in one pass: a name already taken gets the first free
// number from primo on after the separator, each name's count kept.
class NomiUnici
{
public:
    // Returns the name to use and marks it as taken, a numbered one too. With an empty separator
    // and primo 2, three columns "Amount" become Amount, Amount2 and Amount3; with "_" and 1 they
    // become Amount, Amount_1 and Amount_2. The comparison is case sensitive.
    QString Nome(const QString &identificatore, const QString &separatore, int primo)
    {
        QString nome = identificatore;
        if (m_presi.contains(nome)) {
            // A new entry starts at 0 and is raised to primo. The reference lets the loop below
            // leave the count where it stopped, so many equal names do not each search again from
            // the start.
            int &prossimo = m_prossimi[identificatore];
            if (prossimo < primo)
                prossimo = primo;
            // The loop is needed because a numbered name may already be there as a name of its
            // own: after Amount and Amount2, a second Amount becomes Amount3.
            do
                nome = identificatore + separatore + QString::number(prossimo++);
            while (m_presi.contains(nome));
        }
        m_presi.insert(nome);
        return nome;
    }

private:
    QSet<QString> m_presi;
    QHash<QString, int> m_prossimi;
};

void TabelleNonLette(const QString &nomeFile, int riga)
{
    // The line is the one that would have opened the next table; the tables before it stay in the
    // document.
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTesto(FileToKorvel::tr("%1: no more tables can be added; the tables from "
                                               "line %2 on were not read")
                                  .arg(nomeFile)
                                  .arg(riga));
}

// The message of a number the decimal type cannot hold.
void NumeroTroppoLungo(const QString &nomeFile, int riga, const QString &colonna)
{
    // Each caller names the column in its own way: LeggiCsv by its heading, LeggiFileJson by the
    // path of the value, LeggiJCsv by its position in the row counted from 1.
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTesto(
            FileToKorvel::tr("%1: row %2, column %3: the number has more than %4 digits and cannot "
                             "be stored; the file was not read")
                .arg(nomeFile)
                .arg(riga)
                .arg(colonna)
                .arg(kCifreDecimali));
}

// The message of number columns read as text, their values kept.
void NumeriInTesto(const QString &nomeFile, const QStringList &colonne)
{
    if (colonne.isEmpty())
        return;
    // Both texts go in with a single arg call, so a percent sign in the file name is not taken for
    // the second place marker.
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTesto(
            FileToKorvel::tr("%1: the numbers of the columns %2 do not fit the decimal type with "
                             "their decimals together; the columns were read as text")
                .arg(nomeFile, colonne.join(QStringLiteral(", "))));
}

// The texts of the top-level elements of a JSON array line, as written; the numbers of a row
// are read from them, not through a double, so that no digit is lost.
QVector<QByteArray> ElementiJsonGrezzi(const QByteArray &linea)
{
    // The line must already have parsed as an array. [1.50,"a,b",[2,3]] gives the three texts
    // 1.50, "a,b" with its quotes, and [2,3]. An empty array gives one empty text, so the caller
    // must count by the parsed array and not by this list.
    QVector<QByteArray> elementi;
    int profondita = 0;
    int inizio = -1;
    bool inStringa = false;
    for (int i = 0; i < linea.size(); ++i) {
        const char c = linea.at(i);
        if (inStringa) {
            // The character after a backslash is skipped, or an escaped quote would end the string
            // and a comma after it would split the element.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inStringa = false;
            continue;
        }
        if (c == '"') {
            inStringa = true;
        } else if (c == '[' || c == '{') {
            // Only the outermost bracket starts an element; deeper ones just raise the depth, so
            // their commas do not split.
            if (++profondita == 1) {
                inizio = i + 1;
                continue;
            }
        } else if (c == ']' || c == '}') {
            if (--profondita == 0) {
                elementi.append(linea.mid(inizio, i - inizio).trimmed());
                break;
            }
        } else if (c == ',' && profondita == 1) {
            elementi.append(linea.mid(inizio, i - inizio).trimmed());
            inizio = i + 1;
        }
    }
    return elementi;
}

// A JSON number as stored, from its written digits (a double would keep
// only 15 to 17 of them), an exponent applied to the digits, not through a
// double; a text that is no JSON number goes through the double. False when
// it has more digits than the decimal type holds.
bool NumeroJson(const QByteArray &testo, double numero, QString &risultato)
{
    // Built once and used for every number. The four captures are the sign, the whole digits, the
    // decimals and the exponent, the last two empty when not written.
    static const QRegularExpression forma(
        QStringLiteral("^(-?)([0-9]+)(?:\\.([0-9]+))?(?:[eE]([+-]?[0-9]+))?$"));
    const QRegularExpressionMatch parti = forma.match(QString::fromLatin1(testo));
    if (!parti.hasMatch())
        return NumeroJson(numero, risultato);
    const bool negativo = !parti.captured(1).isEmpty();
    const QString intero = parti.captured(2);
    const QString decimali = parti.captured(3);
    // Without an exponent the digits are taken as they stand: 1.50 becomes 1.5, however many
    // digits come before it, up to the limit in TestoPiano.
    if (parti.captured(4).isEmpty())
        return TestoPiano(negativo, intero, decimali, risultato);
    QString cifre = intero + decimali;
    // The count of leading zeros in cifre. For 0.05e4 cifre is "005" and prima is 2.
    const int prima = int(std::find_if(cifre.cbegin(), cifre.cend(),
                                       [](QChar c) { return c != QLatin1Char('0'); })
                          - cifre.cbegin());
    if (prima == cifre.size()) {
        risultato.clear(); // zero, whatever its exponent
        return true;
    }
    // Beyond this the digits cannot fit whatever they are (and the exponent
    // is not read into an int that overflows).
    const QString esponenteTesto = parti.captured(4);
    // The sign is left out of the length test, so that "+12" and "12" count the same two digits.
    const bool conSegno = esponenteTesto.startsWith(QLatin1Char('-'))
                          || esponenteTesto.startsWith(QLatin1Char('+'));
    if (esponenteTesto.size() - (conSegno ? 1 : 0) > 6)
        return false;
    const int esponente = esponenteTesto.toInt();
    // The point stands after punto digits of cifre.
    const int punto = int(intero.size()) + esponente;
    // At least kCifreDecimali zeros would come before a digit other than zero, so the number
    // cannot fit. Refusing it here also avoids building a long run of zeros.
    if (-punto >= kCifreDecimali)
        return false;
    if (punto <= 0)
        return TestoPiano(negativo, QString(), QString(-punto, QLatin1Char('0')) + cifre, risultato);
    if (punto >= cifre.size()) {
        // punto - prima is the number of whole digits once the leading zeros are dropped: for
        // 0.05e4 it is 5 - 2 = 3, the digits of 500. The test comes before the padding, so a large
        // exponent builds no huge string.
        if (punto - prima > kCifreDecimali)
            return false;
        return TestoPiano(negativo, cifre + QString(punto - cifre.size(), QLatin1Char('0')),
                          QString(), risultato);
    }
    return TestoPiano(negativo, cifre.left(punto), cifre.mid(punto), risultato);
}

// The written text of every number of a JSON text that a double may not keep
// (an exponent, or more than 15 characters), by its path from the root: the
// path's elements each written by Chiave, joined. Read after the text has
// parsed, so it is well formed.
class NumeriJsonScritti
{
public:
    // The length in front keeps different paths apart: the elements "a" and "b" give "1:a1:b",
    // while a single key "a1:b" gives "4:a1:b". LeggiFileJson must build its paths with this same
    // function.
    static QString Chiave(const QString &elemento)
    {
        return QString::number(elemento.size()) + QLatin1Char(':') + elemento;
    }

    // Goes through the text once, keeping one level on the stack for each open array or object, so
    // that the path of a number can be read off the stack when the number is met.
    explicit NumeriJsonScritti(const QByteArray &json)
    {
        // An array level counts its position in indice, an object level keeps the latest key in
        // chiave. attendeChiave tells whether the next string of an object is a key or a value.
        struct Livello
        {
            bool array;
            int indice;
            QString chiave;
            bool attendeChiave;
        };
        std::vector<Livello> pila;
        const int n = json.size();
        for (int i = 0; i < n;) {
            const char c = json.at(i);
            if (c == '{' || c == '[') {
                pila.push_back({c == '[', 0, QString(), c == '{'});
                ++i;
            } else if (c == '}' || c == ']') {
                if (!pila.empty())
                    pila.pop_back();
                ++i;
            } else if (c == ',') {
                // In an array a comma moves on to the next position, in an object it means that a
                // key comes next.
                if (!pila.empty()) {
                    if (pila.back().array)
                        ++pila.back().indice;
                    else
                        pila.back().attendeChiave = true;
                }
                ++i;
            } else if (c == '"') {
                // A string is passed over whole, so digits, commas and brackets inside it are not
                // taken for structure.
                const int inizio = i++;
                bool escape = false;
                for (; i < n && json.at(i) != '"'; ++i) {
                    if (json.at(i) == '\\') {
                        escape = true;
                        ++i;
                    }
                }
                ++i;
                if (!pila.empty() && !pila.back().array && pila.back().attendeChiave) {
                    const QByteArray grezzo = json.mid(inizio, i - inizio);
                    // A key with escapes goes through the JSON parser, so that it equals the key
                    // the parsed document gives for the same member; other keys are cut out
                    // between their quotes.
                    pila.back().chiave =
                        escape ? QJsonDocument::fromJson("[" + grezzo + "]").array().at(0).toString()
                               : QString::fromUtf8(grezzo.mid(1, grezzo.size() - 2));
                    pila.back().attendeChiave = false;
                }
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                const int inizio = i;
                bool esponente = false;
                for (; i < n; ++i) {
                    const char d = json.at(i);
                    if (d == 'e' || d == 'E')
                        esponente = true;
                    else if (!(d == '+' || d == '-' || d == '.' || (d >= '0' && d <= '9')))
                        break;
                }
                // Numbers left out here have at most 15 characters and no exponent; a double gives
                // those back unchanged, and Testo then returns nothing for them. This keeps the
                // table small for ordinary files.
                if (esponente || i - inizio > 15) {
                    QString percorso;
                    // From the root inwards: the 1e5 in {"rows":[{"a":1e5}]} is kept under
                    // "4:rows1:01:a".
                    for (const Livello &livello : pila)
                        percorso += Chiave(livello.array ? QString::number(livello.indice)
                                                         : livello.chiave);
                    m_numeri.insert(percorso, json.mid(inizio, i - inizio));
                }
            } else {
                // Blanks, colons and the letters of true, false and null carry nothing to keep.
                ++i;
            }
        }
    }

    bool IsEmpty() const { return m_numeri.isEmpty(); }
    // An empty result means that the number was not kept and that its double is to be used.
    QByteArray Testo(const QString &percorso) const { return m_numeri.value(percorso); }

private:
    QHash<QString, QByteArray> m_numeri;
};

// Gives the view by value: a change to it reaches the table only through SalvaVista.
Vista VistaCorrente(const KDTabDati *tabella)
{
    return tabella->GetListaViste().GetVista(0);
}

// Puts the view back into the table's list under its own number and makes it the current one, so
// the next VistaCorrente finds the change.
void SalvaVista(KDTabDati *tabella, const Vista &vista)
{
    ListaViste viste = tabella->GetListaViste();
    viste.SetVista(vista);
    viste.SetVistaCorrente(vista.GetNrVista());
    tabella->SetListaViste(viste);
}

// Changes the type only and keeps the rest of the field definition; a negative alignment leaves
// the column's alignment as it is.
void CambiaTipo(TipoColonna &colonna, int tipo, int allineamento)
{
    TipoDefCampo def = colonna.GetDefCampo();
    def.tipo = tipo;
    colonna.SetDefCampo(def);
    if (allineamento >= 0)
        colonna.SetAllineamento(allineamento);
}

// The type of a "datatype" or "column-datatypes" name.
void TipoDaNome(TipoColonna &colonna, const QString &nome, const QString &nomeNumero)
{
    // The number type has a different name in each caller: "numeric" in "column-datatypes",
    // "number" in "columns". The comparison is case sensitive, and a missing or unknown name gives
    // a text column.
    if (nome == QLatin1String("date"))
        CambiaTipo(colonna, TipoDefCampo::DATA, 0);
    else if (nome == QLatin1String("boolean"))
        CambiaTipo(colonna, TipoDefCampo::VEROFALSO, 2);
    else if (nome == QLatin1String("time"))
        CambiaTipo(colonna, TipoDefCampo::ORA, -1);
    else if (nome == nomeNumero)
        CambiaTipo(colonna, TipoDefCampo::IMPORTO, 1);
    else
        CambiaTipo(colonna, TipoDefCampo::TESTO, 0);
}

ColumnTexts TestiVista(const KorCartella *cartella, int id)
{
    return ColumnTexts(AppText(id), cartella->GetLangModule());
}

} // namespace

// One reader serves every FileToKorvel. A later call replaces it, and an empty one switches off
// the attempt made in LeggiEstrattoConto.
void FileToKorvel::SetLettoreEstratto(const LettoreEstratto &lettore)
{
    LettoreEstrattoRegistrato() = lettore;
}

FileToKorvel::FileToKorvel(QObject *parent)
    : QObject(parent)
{}

FileToKorvel::~FileToKorvel() = default;

// Null means that no reader took the file or that the chosen one gave up. A "txt" file is tried as
// JSON first and then as delimited text, while a "json" file that cannot be read ends with null.
KorCartella *FileToKorvel::LeggiFileEsterno(const QString &nomeFile)
{
    if (KorCartella *estratto = LeggiEstrattoConto(nomeFile))
        return estratto;
    const QString estensione = QFileInfo(nomeFile).suffix().toLower();
    if (estensione == QLatin1String("json") || estensione == QLatin1String("txt")) {
        // This works as a trial because LeggiFileJson returns null without a message when the text
        // does not parse.
        if (KorCartella *json = LeggiFileJson(nomeFile))
            return json;
    }
    if (estensione == QLatin1String("csv") || estensione == QLatin1String("txt")
        || estensione == QLatin1String("tsv"))
        return LeggiCsv(nomeFile);
    if (estensione == QLatin1String("jcsv"))
        return LeggiJCsv(nomeFile);
    return nullptr;
}

// Null when no reader is registered, and LeggiFileEsterno then goes on to the extensions.
KorCartella *FileToKorvel::LeggiEstrattoConto(const QString &nomeFile)
{
    const LettoreEstratto &lettore = LettoreEstrattoRegistrato();
    return lettore ? lettore(nomeFile) : nullptr;
}

// Null without a document manager. The language of the program is passed on only when its module
// is there; otherwise the parameters keep their own.
KorCartella *FileToKorvel::NuovoDocumento(const TipoFileApp &tipo)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!mgr)
        return nullptr;
    ParametriNuovaCartella parametri(tipo);
    if (LangModule *modulo = LanguageDll::Instance()->GetLangModuleProgramma())
        parametri.lingua = modulo->Locale();
    return mgr->CreaNuovaCartellaDialogo(parametri, false);
}

// The way out for every reader that fails after its document was made; the manager that created
// the document takes it back.
void FileToKorvel::Rilascia(KorCartella *cartella)
{
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(cartella, false);
}

// Either both the document and its table are there, or the result and tabella are both null. After
// a success the caller must complete the document or pass it to Rilascia.
KorCartella *FileToKorvel::NuovoDocumentoTabella(KDTabDati *&tabella)
{
    tabella = nullptr;
    KorCartella *cartella = NuovoDocumento(kTipoTabella);
    if (!cartella)
        return nullptr;
    KorAction *applicazione = cartella->GetApplicazione();
    tabella = cartella->GetDataUnit(ID_TABELLA_DATI);
    // The document is of use only if its application is FGeneral, or derived from it, and it has
    // the data table; otherwise it is given back here.
    if (!applicazione || !applicazione->inherits("FGeneral") || !tabella) {
        tabella = nullptr;
        Rilascia(cartella);
        return nullptr;
    }
    return cartella;
}

// The last step for LeggiFileJson and LeggiCsv. The rows are moved out of the caller's list, which
// must not be read afterwards; their values must already be in stored form, as nothing is
// converted here.
void FileToKorvel::CompletaDocumentoTabella(KorCartella *cartella,
                                            KDTabDati *tabella,
                                            const Vista &vista,
                                            RigaList &&righe,
                                            const QString &nomeFile)
{
    // The new document shows nowhere yet: the rows move in without a copy.
    RigaList &principali = tabella->GetRigaList(RigaList::IdListaBase);
    principali = std::move(righe);
    // Set after the move, so that the list is the table's base list whatever id the moved one
    // carried.
    principali.idLista = RigaList::IdListaBase;
    // The rows were replaced straight through the list reference, so the table has to be told that
    // its contents changed.
    tabella->NotifyViewResetTable();
    ListaViste viste = tabella->GetListaViste();
    // The views the new document started with go first. The same columns are then stored twice, as
    // view 1, which becomes the current one, and as view 4, each with its own name.
    viste.Svuota();
    Vista base(vista);
    base.SetNomi(TestiVista(cartella, AppText::NOMEVISTABASE), true);
    base.SetNrVista(1);
    viste.SetVista(base);
    Vista sistema(vista);
    sistema.SetNomi(TestiVista(cartella, AppText::NOMEVISTASYSTEM), true);
    sistema.SetNrVista(4);
    viste.AggiungiVista(sistema);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetNome(QFileInfo(nomeFile).fileName());
    tabella->SetModificato(true);
}

// An advance of 20 gives 20 * 3 + 5 = 65, an empty text gives 5, and nothing goes beyond
// LarghezzaMassima.
int FileToKorvel::LarghezzaColonna(const QFontMetricsF &metriche, const QString &testo)
{
    // A long text is measured by its start: 400 characters of any font reach
    // the widest column, and laying out a whole field of megabytes takes
    // tens of times its size.
    constexpr int kCaratteriMisurati = 1000;
    const double larghezza = metriche.horizontalAdvance(testo.size() > kCaratteriMisurati
                                                            ? testo.left(kCaratteriMisurati)
                                                            : testo)
                                 * 3.0
                             + 5.0;
    return std::min(LarghezzaMassima, int(larghezza));
}

// --- JSON ---

KorCartella *FileToKorvel::LeggiFileJson(const QString &nomeFile)
{
    QFile file(nomeFile);
    // A missing or unreadable file gives null without a message.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QJsonParseError errore;
    QByteArray testo = file.readAll();
    file.close();
    const QJsonDocument json = QJsonDocument::fromJson(testo, &errore);
    // Tested before any document is made, so a file that is no JSON leaves nothing to undo.
    if (errore.error != QJsonParseError::NoError)
        return nullptr;
    // Needs the raw text, so it runs before the text is released on the next line.
    const NumeriJsonScritti scritti(testo);
    testo = QByteArray();

    KDTabDati *tabella = nullptr;
    KorCartella *cartella = NuovoDocumentoTabella(tabella);
    if (!cartella)
        return nullptr;

    QJsonArray record;
    // The path of the records from the root, as the written numbers are found.
    QString prefisso;
    // The records are the root array itself or else the first array among the members of the root
    // object. keys() gives the names in sorted order, not in the order of the file, and the other
    // members are not read.
    bool trovato = json.isArray();
    if (trovato) {
        record = json.array();
    } else {
        const QJsonObject radice = json.object();
        for (const QString &chiave : radice.keys()) {
            if (radice.value(chiave).isArray()) {
                record = radice.value(chiave).toArray();
                prefisso = NumeriJsonScritti::Chiave(chiave);
                trovato = true;
                break;
            }
        }
    }
    // Valid JSON without such an array is refused with a message. An empty array is accepted and
    // gives a table without rows.
    if (!trovato) {
        Messaggio(AppMsg(AppMsg::ERR_FILENONVALIDO), nomeFile);
        Rilascia(cartella);
        return nullptr;
    }

    Vista vista;
    RigaList righe;
    StatoJson stato;
    QStringList &nonLetti = stato.nonLetti;
    int indiceRecord = 0;
    // Set only when some number was kept, which saves building a path for each number of an
    // ordinary file. The function holds references to locals, indiceRecord among them, so it
    // follows the loop and must not be used after this method ends.
    if (!scritti.IsEmpty())
        stato.numeroScritto = [&](const QStringList &percorso) {
            // For the second record under "rows" and the path "a" this builds "4:rows1:11:a", the
            // form in which NumeriJsonScritti stored it.
            QString chiave = prefisso + NumeriJsonScritti::Chiave(QString::number(indiceRecord));
            for (const QString &elemento : percorso)
                chiave += NumeriJsonScritti::Chiave(elemento);
            return scritti.Testo(chiave);
        };
    // Each element becomes one row; a null element gives a row without values.
    for (const QJsonValue &elemento : record) {
        TipoRiga riga;
        QStringList percorso;
        AppiattisciJson(elemento, percorso, vista, riga, stato);
        ++indiceRecord;
        // The row is not yet in the list, so Count() + 1 is the number of this record counted from
        // 1. One number that does not fit refuses the whole file.
        if (!stato.numeroNonValido.isEmpty()) {
            NumeroTroppoLungo(nomeFile, righe.Count() + 1, stato.numeroNonValido);
            Rilascia(cartella);
            return nullptr;
        }
        righe.AppendRiga(riga, true);
    }
    if (!nonLetti.isEmpty()) {
        // A path without a column is noted again at each record that has it, and is named once in
        // the message.
        nonLetti.removeDuplicates();
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTesto(
                tr("%1: more than %2 columns, the values of these paths were not read: %3")
                    .arg(nomeFile)
                    .arg(Vista::NcdUtenteMax - Vista::NcdUtenteMin + 1)
                    .arg(nonLetti.join(QStringLiteral(", "))));
    }
    CompletaDocumentoTabella(cartella, tabella, vista, std::move(righe), nomeFile);
    return cartella;
}

void FileToKorvel::AppiattisciJson(
    const QJsonValue &valore, QStringList &percorso, Vista &vista, TipoRiga &riga, StatoJson &stato)
{
    // A null makes no column, so a path that is null in every record does not appear in the table.
    if (valore.isNull() || valore.isUndefined())
        return;
    if (valore.isArray()) {
        const QJsonArray elementi = valore.toArray();
        // Every level adds its element to percorso and takes it away after the call, so the path
        // is back as it was for the next one. {"a":{"b":[5,6]}} gives the paths a.b.0 and a.b.1,
        // each with a column of its own.
        for (int i = 0; i < elementi.size(); ++i) {
            percorso.append(QString::number(i));
            AppiattisciJson(elementi.at(i), percorso, vista, riga, stato);
            percorso.removeLast();
        }
        return;
    }
    if (valore.isObject()) {
        const QJsonObject oggetto = valore.toObject();
        for (auto it = oggetto.constBegin(); it != oggetto.constEnd(); ++it) {
            percorso.append(it.key());
            AppiattisciJson(it.value(), percorso, vista, riga, stato);
            percorso.removeLast();
        }
        return;
    }

    const QString nome = CStringTesto::GetValidIdName(percorso.join(QLatin1Char('.')));
    // 0 stands for "no column yet", as user fields start well above it. Columns are found by their
    // valid name, so two paths that give the same name share one field.
    int ncd = stato.colonne.value(nome, 0);
    if (ncd == 0) {
        // The columns are made in field order from the first free one.
        ncd = Vista::NcdUtenteMin + stato.colonne.size();
        // The fields are used up. The path is not put into stato.colonne, so its values in later
        // records come here too, while columns already made go on being filled.
        if (ncd > Vista::NcdUtenteMax) {
            stato.nonLetti.append(percorso.join(QLatin1Char('.')));
            return;
        }
        stato.colonne.insert(nome, ncd);
        // The first value that is not null settles the type for good; later values of another kind
        // go into the same field without changing it.
        const int tipo = valore.isBool()     ? TipoDefCampo::VEROFALSO
                         : valore.isDouble() ? TipoDefCampo::IMPORTO
                                             : TipoDefCampo::TESTO;
        vista.AggiungiColonna(TipoColonna(ColumnTexts(nome, nome, nome, nome),
                                          ncd,
                                          TipoDefCampo(tipo),
                                          TipoColonna::LarghezzaDefault(tipo)));
    }
    if (valore.isBool()) {
        // Only true is written; false leaves the field empty.
        if (valore.toBool())
            riga.CampoDatiSetString(ncd, QStringLiteral("1"));
    } else if (valore.isDouble()) {
        QString numero;
        // Empty when no lookup was set or the number was not kept; the double is then precise
        // enough.
        const QByteArray scritto =
            stato.numeroScritto ? stato.numeroScritto(percorso) : QByteArray();
        const bool contenuto = scritto.isEmpty() ? NumeroJson(valore.toDouble(), numero)
                                                 : NumeroJson(scritto, valore.toDouble(), numero);
        // Only the first path is noted. The record is still flattened to its end, and
        // LeggiFileJson stops after it.
        if (!contenuto && stato.numeroNonValido.isEmpty())
            stato.numeroNonValido = percorso.join(QLatin1Char('.'));
        riga.CampoDatiSetString(ncd, numero);
    } else {
        riga.CampoDatiSetString(ncd, valore.toString());
    }
}

// --- Delimited text ---

KorCartella *FileToKorvel::LeggiCsv(const QString &nomeFile)
{
    ImportaFileCSV lettore;
    QString testo;
    if (!lettore.LeggiTesto(nomeFile, testo))
        return nullptr;
    ListaContCampo record;
    lettore.DividiRighe(testo, record);
    testo.clear();
    // A file without records gives null before any document is made.
    if (record.IsEmpty())
        return nullptr;
    // With fixed parameters the caller's choice of a title row stands, and so do the date format
    // and separators further down.
    if (!lettore.parametri.parametersFixed)
        lettore.RilevaIntestazione(record);
    const QFontMetricsF metriche = MetricheTabella();

    ContCampo titoli;
    int primo = 0;
    if (lettore.parametri.header) {
        titoli = record.At(0);
        // primo is both the first data record and the distance between a row of the table and its
        // number in the file.
        primo = 1;
    }

    KDTabDati *tabella = nullptr;
    KorCartella *cartella = NuovoDocumentoTabella(tabella);
    if (!cartella)
        return nullptr;

    // Column n goes to field 4096 + n - 1; later columns have no field.
    const int massimoColonne = Vista::NcdUtenteMax - kNcdPrimaColonna + 1;
    RigaList righe;
    // The columns start from the title row and grow with the widest record, so titles without
    // values and values without a title both get a column.
    int colonne = std::min(massimoColonne, titoli.GetUltimaColonna());
    int colonneNonLette = std::max(0, titoli.GetUltimaColonna() - massimoColonne);
    // Indexed by column number from 1, which is why there is one entry more; entry 0 stays unused.
    std::vector<QString> piuLunghi(size_t(massimoColonne) + 1);
    for (int r = primo; r < record.Count(); ++r) {
        // The list is this function's own: each record is emptied once read.
        ContCampo &campi = const_cast<ContCampo &>(record.At(r));
        // Made in place in the list: a row is a QObject, costly to copy.
        auto nuova = std::make_unique<TipoRiga>();
        // The row goes into the list directly, so it has to take its id from the list here.
        nuova->id = righe.NuovoId();
        // The reference stays valid after the move below, which passes on the pointer and leaves
        // the row where it is.
        TipoRiga &riga = *nuova;
        righe.righe.push_back(std::move(nuova));
        riga.campiDati.Riserva(campi.Count());
        for (const ContCampo::Voce &voce : campi.Voci()) {
            // Leaving the loop at the first column out of range relies on the values of a record
            // being in ascending column order.
            if (voce.colonna > massimoColonne)
                break;
            if (voce.testo.isEmpty())
                continue;
            riga.CampoDatiSetString(kNcdPrimaColonna + voce.colonna - 1, voce.testo);
            QString &piuLungo = piuLunghi[size_t(voce.colonna)];
            // Longest by number of characters: measuring every value would be slow, so only one
            // text per column is measured for the width.
            if (voce.testo.size() > piuLungo.size())
                piuLungo = voce.testo;
        }
        colonne = std::max(colonne, std::min(massimoColonne, campi.GetUltimaColonna()));
        // The difference is negative for a narrow record, and max then keeps the earlier count.
        colonneNonLette = std::max(colonneNonLette, campi.GetUltimaColonna() - massimoColonne);
        // Its memory given back at once, for the next rows to take.
        campi = ContCampo();
    }
    record = ListaContCampo();

    if (colonneNonLette > 0) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTesto(tr("%1: more than %2 columns, %3 columns were not read")
                                      .arg(nomeFile)
                                      .arg(massimoColonne)
                                      .arg(colonneNonLette));
    }

    Vista vista;
    NomiUnici unici;
    for (int n = 1; n <= colonne; ++n) {
        QString titolo = titoli.GetValore(n);
        // An untitled third column gets the title "Column3".
        if (titolo.isEmpty())
            titolo = QStringLiteral("Column") + QString::number(n);
        // The name is made valid and unique, while the title stays in the heading as the file
        // wrote it.
        const QString nome = unici.Nome(CStringTesto::GetValidIdName(titolo), QString(), 2);
        QString &piuLungo = piuLunghi[size_t(n)];
        if (nome.size() > piuLungo.size())
            piuLungo = nome;
        TipoColonna colonna(ColumnTexts(nome, nome, titolo, QString()),
                            kNcdPrimaColonna + n - 1,
                            TipoDefCampo(kIndeterminato),
                            LarghezzaColonna(metriche, piuLungo));
        vista.AggiungiColonna(colonna);
    }

    // The order matters: the types are settled first, the date format and separators are then
    // looked for with the typed view, and ConvertiValori comes last because it works on the values
    // with all of these known.
    lettore.RilevaTipiColonne(righe, vista);
    if (!lettore.parametri.parametersFixed) {
        lettore.RilevaFormatoData(righe, vista);
        lettore.RilevaSeparatoriNumero(righe, vista);
    }
    // A number with more digits than the decimal type holds would be stored
    // empty: the file is refused, naming the first.
    for (const TipoColonna &colonna : vista.GetColonne()) {
        if (colonna.GetTipoCampo() != TipoDefCampo::NUMERO)
            continue;
        const int ncd = colonna.GetNrCampoDati();
        for (int r = 0; r < righe.Count(); ++r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(ncd);
            // A text with no more characters than the limit cannot have more digits than it, so
            // most values are not counted at all.
            if (valore.size() <= kCifreDecimali)
                continue;
            const auto cifre =
                std::count_if(valore.begin(), valore.end(), [](QChar c) { return c.isDigit(); });
            if (cifre > kCifreDecimali) {
                // Rows are numbered as in the file: with a title row the first data row is 2.
                NumeroTroppoLungo(nomeFile, r + 1 + primo, colonna.GetIntestazione1());
                Rilascia(cartella);
                return nullptr;
            }
        }
    }
    QStringList dateNonValide, numeriInTesto;
    lettore.ConvertiValori(righe, vista, &dateNonValide, &numeriInTesto);
    NumeriInTesto(nomeFile, numeriInTesto);
    if (!dateNonValide.isEmpty()) {
        // Row numbers of the file, its title row counted.
        for (QString &d : dateNonValide) {
            // Each entry starts with its row number before the first slash, counted without the
            // title row: with one, "5/..." becomes "6/...". Slashes further on, in the date text,
            // are left alone.
            const int barra = d.indexOf(QLatin1Char('/'));
            d.replace(0, barra, QString::number(d.left(barra).toInt() + primo));
        }
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTesto(tr("%1: %2 cells are no valid date and were left empty "
                                     "(row/column: text): %3")
                                      .arg(nomeFile)
                                      .arg(dateNonValide.size())
                                      .arg(dateNonValide.join(QStringLiteral(", "))));
    }
    CompletaDocumentoTabella(cartella, tabella, vista, std::move(righe), nomeFile);
    return cartella;
}

// --- JCsv ---

KorCartella *FileToKorvel::LeggiJCsv(const QString &nomeFile)
{
    // Kept for CompletaTabella, which names the file in its message.
    m_nomeFile = nomeFile;
    if (!QFileInfo::exists(nomeFile)) {
        Messaggio(SystemMsg(SystemMsg::ERR_FILENONTROVATO), nomeFile);
        return nullptr;
    }
    QFile file(nomeFile);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // Lines end in LF or CR LF (a CR elsewhere is dropped, as a text read
    // does), or in CR alone in a file without LF, as in the other readers.
    QByteArray dati = file.readAll();
    file.close();
    if (dati.contains('\n'))
        dati.replace('\r', QByteArray());
    else
        dati.replace('\r', '\n');
    QList<QByteArray> linee = dati.split('\n');
    dati = QByteArray();
    // Trimmed so that indented lines, or lines with blanks at the end, still pass the tests on
    // their first and last character.
    for (QByteArray &linea : linee)
        linea = linea.trimmed();

    KDTabDati *tabella = nullptr;
    KorCartella *cartella = NuovoDocumentoTabella(tabella);
    if (!cartella)
        return nullptr;
    // The starting empty row of the new table is no row of the file.
    tabella->GetRigaList(RigaList::IdListaBase).ClearRighe();

    // The kinds of line met since the current table began: 0 "table", 1 "column-names", 2
    // "columns", 3 "column-datatypes", 4 a data row. They decide when a new table starts, whether
    // definitions are still taken and what has to be guessed from the rows.
    tipiRigaVisti.clear();
    // The field for each position of a row; colonneVista, below, is the number of values a row
    // must have.
    QVector<int> colonne;
    QJsonObject attributi;
    int colonneVista = VistaCorrente(tabella).Count();

    WaitToolGuard attesa(QFileInfo(nomeFile).fileName(), linee.size());
    WaitTool *strumento = attesa.GetWaitTool();
    int passo = 0;
    int numeroRiga = 0;
    // Lines that are not read, reported together at the end.
    QStringList righeRifiutate;
    int colonneNonLette = 0;
    for (const QByteArray &linea : linee) {
        // Blank and refused lines count too, so the numbers in the messages match the file.
        ++numeroRiga;
        if (++passo == kPassoAttesa) {
            if (strumento)
                strumento->Step(passo);
            passo = 0;
        }
        if (linea.startsWith('{') && linea.endsWith('}')) {
            QJsonParseError errore;
            const QJsonObject oggetto = QJsonDocument::fromJson(linea, &errore).object();
            if (errore.error != QJsonParseError::NoError) {
                righeRifiutate.append(QString::number(numeroRiga));
                continue;
            }
            // The keys are tried in this order and the first one found decides what the line is;
            // an object with none of them is passed over.
            if (oggetto.contains(QLatin1String("table"))) {
                const QString nome = oggetto.value(QLatin1String("table")).toVariant().toString();
                // The first "table" line names the table the document came with. Once another kind
                // of line has been seen, it closes the current table and opens a new one; closing
                // comes first, since it works on the current table and its tipiRigaVisti.
                if (!tipiRigaVisti.isEmpty()) {
                    CompletaDecimali(tabella);
                    tabella = NuovaTabella(cartella, nome);
                    // The loop ends with tabella null, which the completion after the loop checks;
                    // the tables already read are kept.
                    if (!tabella) {
                        TabelleNonLette(nomeFile, numeroRiga);
                        break;
                    }
                } else {
                    tabella->SetNome(nome);
                    tabella->SetNomeXml(CStringTesto::GetValidIdName(nome));
                }
                tipiRigaVisti.clear();
                tipiRigaVisti.append(0);
                colonne.clear();
                colonneVista = VistaCorrente(tabella).Count();
            } else if (oggetto.contains(QLatin1String("column-names"))) {
                // Names met twice without a "table" line in between begin another table, which
                // gets a name from NuovaTabella.
                if (tipiRigaVisti.contains(1)) {
                    tipiRigaVisti.clear();
                    CompletaDecimali(tabella);
                    colonne.clear();
                    tabella = NuovaTabella(cartella, QString());
                    if (!tabella) {
                        TabelleNonLette(nomeFile, numeroRiga);
                        break;
                    }
                }
                tipiRigaVisti.append(1);
                Vista vista(TestiVista(cartella, AppText::NOMEVISTABASE));
                vista.SetDiSistema(false);
                vista.SetNrVista(1);
                const QJsonArray nomi = oggetto.value(QLatin1String("column-names")).toArray();
                NomiUnici unici;
                for (const QJsonValue &elemento : nomi) {
                    const QString testo = elemento.toVariant().toString();
                    int ncd = Vista::NcdUtenteMin + vista.Count();
                    if (vista.NcdExist(ncd))
                        ncd = vista.GetNcdNuovo();
                    // Once the fields run out the view stops growing, so every further name ends
                    // here too. Names are thus lost only from the end, and colonne stays in step
                    // with the positions of a row.
                    if (ncd <= 0 || ncd > Vista::NcdUtenteMax) {
                        ++colonneNonLette;
                        continue;
                    }
                    // Two columns "Amount" are named Amount and Amount_1, while the heading keeps
                    // the text of the file.
                    const QString nome =
                        unici.Nome(CStringTesto::GetValidIdName(testo), QStringLiteral("_"), 1);
                    vista.AggiungiColonna(TipoColonna(
                        ColumnTexts(nome, nome, testo, nome), ncd, TipoDefCampo(kIndeterminato)));
                    colonne.append(ncd);
                }
                SalvaVista(tabella, vista);
                // A row has a value per name, read or not.
                colonneVista = nomi.size();
            } else if (oggetto.contains(QLatin1String("column-datatypes"))) {
                // Types are taken only before the first row of the table, as its rows may already
                // have been used to guess them.
                if (tipiRigaVisti.contains(4))
                    continue;
                // Kind 3 stops the guessing from rows but not the count of decimals in
                // CompletaDecimali, as these types name no scale.
                tipiRigaVisti.append(3);
                Vista vista = VistaCorrente(tabella);
                const QJsonArray tipi = oggetto.value(QLatin1String("column-datatypes")).toArray();
                // The types go by position; those beyond the last column with a field are left
                // out.
                for (int i = 0; i < tipi.size() && i < colonne.size(); ++i) {
                    TipoColonna colonna = vista.GetColonnaByNcd(colonne.at(i));
                    if (!colonna.IsValid())
                        continue;
                    TipoDaNome(colonna, tipi.at(i).toString(), QStringLiteral("numeric"));
                    vista.SetColonna(colonna, true);
                }
                SalvaVista(tabella, vista);
            } else if (oggetto.contains(QLatin1String("columns"))) {
                if (tipiRigaVisti.contains(4))
                    continue;
                // Kind 2 stops both the guessing from rows and the count of decimals, so the scale
                // given by the definitions stands.
                tipiRigaVisti.append(2);
                Vista vista = VistaCorrente(tabella);
                ApplicaColonneJson(oggetto, vista);
                SalvaVista(tabella, vista);
            } else if (oggetto.contains(QLatin1String("row-attributes"))) {
                // Held until the next row that is stored, which takes it and empties it.
                attributi = oggetto.value(QLatin1String("row-attributes")).toObject();
            }
        } else if (linea.startsWith('[') && linea.endsWith(']')) {
            // Noted before the line is parsed, so even a refused row ends the part where types and
            // definitions are accepted.
            if (!tipiRigaVisti.contains(4))
                tipiRigaVisti.append(4);
            QJsonParseError errore;
            const QJsonArray elementi = QJsonDocument::fromJson(linea, &errore).array();
            if (errore.error != QJsonParseError::NoError) {
                righeRifiutate.append(QString::number(numeroRiga));
                continue;
            }
            // A row must have exactly one value for each name, or the values could not be matched
            // to their columns.
            if (elementi.size() != colonneVista)
                continue;
            const QVector<QByteArray> grezzi = ElementiJsonGrezzi(linea);
            TipoRiga riga;
            // Values whose name got no field lie beyond the end of colonne and are not read.
            for (int i = 0; i < elementi.size() && i < colonne.size(); ++i) {
                const QJsonValue elemento = elementi.at(i);
                QString testo;
                if (elemento.isDouble()) {
                    // The written digits are used where there are any, so a long number does not
                    // lose its last ones in the double.
                    const bool scritto = i < grezzi.size()
                                             ? NumeroJson(grezzi.at(i), elemento.toDouble(), testo)
                                             : NumeroJson(elemento.toDouble(), testo);
                    if (!scritto) {
                        // One number that does not fit refuses the whole file, together with the
                        // tables already read.
                        NumeroTroppoLungo(nomeFile, numeroRiga, QString::number(i + 1));
                        Rilascia(cartella);
                        return nullptr;
                    }
                } else if (elemento.isBool()) {
                    // Here false is written as "0", unlike in AppiattisciJson, so it can be told
                    // from an empty field.
                    testo = elemento.toBool() ? QStringLiteral("1") : QStringLiteral("0");
                } else {
                    // Null, arrays and objects give an empty text, and their field stays unset.
                    testo = elemento.toString();
                }
                if (!testo.isEmpty())
                    riga.CampoDatiSetString(colonne.at(i), testo);
            }
            if (!attributi.isEmpty()) {
                riga.stile = attributi.value(QLatin1String("styleNumber")).toInt();
                attributi = QJsonObject();
            }
            RigaList &principali = tabella->GetRigaList(RigaList::IdListaBase);
            principali.AppendRiga(riga, true);
            // Types are guessed only when the file gave none for this table, and only from its
            // first rows.
            if (!tipiRigaVisti.contains(2) && !tipiRigaVisti.contains(3)
                && principali.Count() < kRigheTipizzate)
                RilevaTipiDaRiga(tabella, elementi);
        } else if (linea.startsWith('[') || linea.startsWith('{')) {
            // A row or an object cut short (no closing bracket) is no JSON either.
            righeRifiutate.append(QString::number(numeroRiga));
        }
    }
    // Completes the last table; the earlier ones were completed when the next one began.
    if (tabella)
        CompletaDecimali(tabella);
    if (MsgMgr *msg = ToolMgr::GetMsgMgr()) {
        if (!righeRifiutate.isEmpty())
            msg->AggiungiMsgTesto(tr("%1: %2 lines are not valid JSON and were not read: lines %3")
                                      .arg(nomeFile)
                                      .arg(righeRifiutate.size())
                                      .arg(righeRifiutate.join(QStringLiteral(", "))));
        if (colonneNonLette > 0)
            msg->AggiungiMsgTesto(tr("%1: more than %2 columns, %3 columns were not read")
                                      .arg(nomeFile)
                                      .arg(Vista::NcdUtenteMax - Vista::NcdUtenteMin + 1)
                                      .arg(colonneNonLette));
    }
    return cartella;
}

// Null when the document takes no more tables, which makes LeggiJCsv stop reading.
KDTabDati *FileToKorvel::NuovaTabella(KorCartella *cartella, const QString &nome)
{
    const QString base =
        nome.isEmpty() ? FlexText(FlexText::TABLE_NAME).GetText(cartella->GetLangModule()) : nome;
    // With the base "Table" an unnamed table tries Table1, Table2 and so on; a table named Sales
    // tries Sales first, then Sales1 and Sales2.
    QString candidato = nome.isEmpty() ? base + QLatin1Char('1') : nome;
    int numero = nome.isEmpty() ? 1 : 0;
    // The candidate is passed on as both names of the new table, so it has to be free in both
    // lookups.
    while (cartella->TrovaDataUnitNome(candidato, false)
           || cartella->TrovaDataUnit(candidato, false))
        candidato = base + QString::number(++numero);
    KDTabDati *tabella = TabelleCartella::AggiungiTabellaUtente(*cartella, candidato, candidato);
    if (!tabella)
        return nullptr;
    // Rows and views start empty: the rows come from the file alone, and the view from its
    // "column-names".
    tabella->GetRigaList(RigaList::IdListaBase).ClearRighe();
    tabella->SetListaViste(ListaViste());
    return tabella;
}

// Fills in columns that are already in the view and creates none, so "column-names" has to come
// first. The change is made in the caller's view, which the caller saves.
void FileToKorvel::ApplicaColonneJson(const QJsonObject &oggetto, Vista &vista)
{
    const QJsonValue colonne = oggetto.value(QLatin1String("columns"));
    if (!colonne.isArray())
        return;
    for (const QJsonValue &valore : colonne.toArray()) {
        const QJsonObject elemento = valore.toObject();
        const QString nome = elemento.value(QLatin1String("name")).toVariant().toString();
        const QJsonValue datatype = elemento.value(QLatin1String("datatype"));
        // The datatype is either a name, as in "number", or an object such as
        // {"base":"number","scale":2}; for a plain name vincoli is empty.
        const QJsonObject vincoli = datatype.toObject();
        const QString tipo = (datatype.isObject() ? vincoli.value(QLatin1String("base")) : datatype)
                                 .toString()
                                 .toLower();
        int ncd = 0;
        // An entry without a name, or with one the view does not have, is skipped and the others
        // are still applied.
        if (nome.isEmpty() || !vista.TrovaNcdDaNomeCampoXML(nome, ncd, true))
            continue;
        TipoColonna colonna = vista.GetColonnaByNcd(ncd);
        TipoDaNome(colonna, tipo, QStringLiteral("number"));
        if (datatype.isObject()) {
            // Taken after TipoDaNome, so that setting it back further down keeps the new type.
            TipoDefCampo def = colonna.GetDefCampo();
            if (vincoli.value(QLatin1String("scale")).isDouble())
                def.arrotondamento.SetDecimals(
                    int(vincoli.value(QLatin1String("scale")).toDouble()));
            if (vincoli.value(QLatin1String("maxLength")).isDouble())
                def.lunghezzaMax = int(vincoli.value(QLatin1String("maxLength")).toDouble());
            if (vincoli.value(QLatin1String("minLength")).isDouble())
                def.lunghezzaMinima = int(vincoli.value(QLatin1String("minLength")).toDouble());
            // The writer gives the value bounds as texts; a number is taken too.
            for (const auto &limite : {std::make_pair(QLatin1String("minimum"), &def.valoreMin),
                                       std::make_pair(QLatin1String("maximum"), &def.valoreMax)}) {
                const QJsonValue v = vincoli.value(limite.first);
                if (v.isString())
                    *limite.second = v.toString();
                else if (v.isDouble())
                    NumeroJson(v.toDouble(), *limite.second);
            }
            colonna.SetDefCampo(def);
            if (vincoli.value(QLatin1String("format")).isString())
                colonna.SetFormato(vincoli.value(QLatin1String("format")).toString());
        }
        // A single title goes to the first heading; a list fills the first and the second and the
        // rest is ignored. Without titles the heading from "column-names" stays.
        const QJsonValue titoli = elemento.value(QLatin1String("titles"));
        if (titoli.isString()) {
            colonna.SetIntestazione1(titoli.toString());
        } else if (titoli.isArray()) {
            const QJsonArray lista = titoli.toArray();
            if (!lista.isEmpty())
                colonna.SetIntestazione1(lista.at(0).toString());
            if (lista.size() >= 2)
                colonna.SetIntestazione2(lista.at(1).toString());
        }
        const QJsonValue descrizione = elemento.value(QLatin1String("dc:description"));
        if (descrizione.isString())
            colonna.SetDescrizione(descrizione.toString());
        vista.SetColonna(colonna, true);
    }
}

// Refines the types row by row. The first value that is not null settles a column as number,
// boolean or text; in later rows, non-empty strings in a text, date or time column may turn it
// into a date or time column, or fix it as text.
void FileToKorvel::RilevaTipiDaRiga(KDTabDati *tabella, const QJsonArray &riga)
{
    Vista vista = VistaCorrente(tabella);
    // Values and columns are matched by position, as the view holds the columns in the order of
    // the names.
    for (int i = 0; i < riga.size() && i < vista.Count(); ++i) {
        TipoColonna colonna = vista.GetColonna(i);
        const QJsonValue valore = riga.at(i);
        const int tipo = colonna.GetTipoCampo();
        if (tipo == kIndeterminato) {
            if (valore.isDouble())
                CambiaTipo(colonna, TipoDefCampo::IMPORTO, 1);
            else if (valore.isBool())
                CambiaTipo(colonna, TipoDefCampo::VEROFALSO, 0);
            else if (valore.isString())
                CambiaTipo(colonna, TipoDefCampo::TESTO, 0);
        } else if ((tipo == TipoDefCampo::TESTO || tipo == TipoDefCampo::DATA
                    || tipo == TipoDefCampo::ORA)
                   && !colonna.IsExcludeFromPrint() && valore.isString()
                   && !valore.toString().isEmpty()) {
            const QString testo = valore.toString();
            if (CDate::IsIsoDate(testo)) {
                CambiaTipo(colonna, TipoDefCampo::DATA, -1);
            } else if (CTime::IsIsoTime(testo)) {
                CambiaTipo(colonna, TipoDefCampo::ORA, -1);
            } else {
                CambiaTipo(colonna, TipoDefCampo::TESTO, -1);
                // The print flag serves as a mark while reading: a string that is neither an ISO
                // date nor an ISO time keeps the column out of this branch for the following rows.
                // CompletaTabella clears the flag.
                colonna.SetExcludeFromPrint(true); // settled as text
            }
        } else {
            // A null in an undetermined column, or a value that settles nothing, leaves the column
            // unchanged.
            continue;
        }
        vista.SetColonna(colonna, true);
    }
    SalvaVista(tabella, vista);
}

// Closes a table: it sets the decimals of the number columns and then converts the values. The
// decimals have to come first because CompletaTabella stores each number with that rounding.
void FileToKorvel::CompletaDecimali(KDTabDati *tabella)
{
    if (!tipiRigaVisti.contains(2)) {
        Vista vista = VistaCorrente(tabella);
        const RigaList &righe = tabella->GetRighe();
        for (int c = 0; c < vista.Count(); ++c) {
            TipoColonna colonna = vista.GetColonna(c);
            TipoDefCampo def = colonna.GetDefCampo();
            if (!def.IsNumerico())
                continue;
            int massimo = 0;
            for (int r = 0; r < righe.Count(); ++r) {
                QString valore = righe.At(r).CampoDatiGetString(colonna.GetNrCampoDati());
                const int punto = valore.indexOf(QLatin1Char('.'));
                // Whole numbers are skipped before the zeros are cut, so that 100 is not shortened
                // to 1.
                if (punto < 0)
                    continue;
                while (valore.endsWith(QLatin1Char('0')))
                    valore.chop(1);
                // "12.50" is cut to "12.5", where 4 characters with the point at index 2 leave 1
                // decimal.
                massimo = std::max(massimo, int(valore.size()) - punto - 1);
            }
            // A single decimal becomes two, so a column with 12.5 as its finest value gets two
            // decimals; 0, 2, 3 and more stay as counted.
            def.arrotondamento.SetDecimals(massimo == 1 ? 2 : massimo);
            colonna.SetDefCampo(def);
            vista.SetColonna(colonna, true);
        }
        SalvaVista(tabella, vista);
    }
    CompletaTabella(tabella);
}

// To be run once for each table: dates and times are read as ISO texts and replaced by their
// stored form, so a second run would start from values already converted.
void FileToKorvel::CompletaTabella(KDTabDati *tabella)
{
    Vista vista = VistaCorrente(tabella);
    std::vector<QString> piuLunghi;
    for (int c = 0; c < vista.Count(); ++c) {
        TipoColonna colonna = vista.GetColonna(c);
        // The heading is the starting text for the width, so a column is at least as wide as its
        // heading asks, up to the limit.
        piuLunghi.push_back(colonna.GetIntestazione1());
        // A column that had no value to judge by becomes text.
        if (colonna.GetTipoCampo() == kIndeterminato)
            CambiaTipo(colonna, TipoDefCampo::TESTO, -1);
        colonna.SetExcludeFromPrint(false);
        vista.SetColonna(colonna, true);
    }
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // A number column whose values do not all fit with its decimals (a long
    // whole number beside many decimals, a text) would store some empty: it
    // becomes text, every value kept as read.
    QStringList numeriInTesto;
    for (int c = 0; c < vista.Count(); ++c) {
        TipoColonna colonna = vista.GetColonna(c);
        if (!colonna.GetDefCampo().IsNumerico())
            continue;
        const CArrotonda regola = colonna.GetDefCampo().arrotondamento;
        bool contenuti = true;
        // Stops at the first value that does not fit, which is enough to decide for the whole
        // column.
        for (int r = 0; r < righe.Count() && contenuti; ++r)
            contenuti = ImportaFileCSV::NumeroContenuto(
                righe.At(r).CampoDatiGetRef(colonna.GetNrCampoDati()), regola);
        if (contenuti)
            continue;
        // Done before the conversion below, which would otherwise round these values; as text they
        // stay as they were read.
        CambiaTipo(colonna, TipoDefCampo::TESTO, 0);
        vista.SetColonna(colonna, true);
        numeriInTesto.append(colonna.GetIntestazione1());
    }
    // The table's own name stands in when no file name was kept.
    NumeriInTesto(m_nomeFile.isEmpty() ? tabella->GetNome() : m_nomeFile, numeriInTesto);
    for (int r = 0; r < righe.Count(); ++r) {
        TipoRiga &riga = righe.At(r);
        for (int c = 0; c < vista.Count(); ++c) {
            const TipoColonna &colonna = vista.GetColonne().at(c);
            const int ncd = colonna.GetNrCampoDati();
            const QString &valore = riga.CampoDatiGetRef(ncd);
            if (valore.isEmpty())
                continue;
            // Compared before the field is rewritten, so the width goes by the text as read and
            // not by its stored form.
            if (valore.size() > piuLunghi[size_t(c)].size())
                piuLunghi[size_t(c)] = valore;
            // Dates, numbers and times are converted; text and boolean values are already in the
            // form in which they are stored.
            const TipoDefCampo &def = colonna.GetDefCampo();
            if (def.tipo == TipoDefCampo::DATA)
                riga.CampoDatiSetString(ncd, CDate::FromIsoDate(valore));
            else if (def.IsNumerico())
                riga.CampoDatiSetString(ncd, CDecimal(valore).GetAsQString(def.arrotondamento));
            else if (def.tipo == TipoDefCampo::ORA)
                riga.CampoDatiSetString(ncd, CStringNumero::ConvTimeToSNum(valore));
        }
    }
    const QFontMetricsF metriche = MetricheTabella();
    for (int c = 0; c < vista.Count(); ++c) {
        TipoColonna colonna = vista.GetColonna(c);
        // The width is set last, when the longest text of every column is known.
        colonna.SetLarghezza(LarghezzaColonna(metriche, piuLunghi[size_t(c)]));
        vista.SetColonna(colonna, true);
    }
    SalvaVista(tabella, vista);
    tabella->SetModificato(true);
}
