/*
 * Turns delimited text into typed and converted rows, in stages that share the member parametri.
 * Reading and splitting come first, then the header test on the split rows. Column typing works on
 * a view whose open columns are TIPO_INDETERMINATO; the date format and number separators are then
 * guessed from the columns typed as dates and numbers, so they need the typing done before.
 * Conversion comes last, since it reads the types from the view and the format and decimal point
 * from parametri, and overwrites cells. A date format or decimal point set beforehand steers the
 * typing and is not guessed again.
 */
#include "base/file/importafilecsv.h"

#include "base/file/defstrutdatiexport.h"
#include "base/services/tipofile.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/systemmsg.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

const QChar kMeno(QLatin1Char('-'));
const QChar kDuePunti(QLatin1Char(':'));

// Only the first character counts: "3rd" passes, "-5" does not.
bool IniziaConCifra(const QString &testo)
{
    return !testo.isEmpty() && testo.at(0).isDigit();
}

// The columns of the view of that type, by position.
std::vector<int> Posizioni(const Vista &vista, int tipo)
{
    // The result is a snapshot, so a typing step can change column types while it loops over it;
    // the next step asks again and gets just the columns still open.
    std::vector<int> posizioni;
    for (int c = 0; c < vista.Count(); ++c) {
        if (vista.GetColonne().at(c).GetTipoCampo() == tipo)
            posizioni.push_back(c);
    }
    return posizioni;
}

// Changes a copy of the column and puts it back with SetColonna, as a change to the copy alone
// would not reach the view. A negative allineamento keeps the alignment the column has.
void CambiaTipo(Vista &vista, int posizione, int tipo, int allineamento)
{
    TipoColonna colonna = vista.GetColonna(posizione);
    colonna.SetDefCampo(TipoDefCampo(tipo));
    if (allineamento >= 0)
        colonna.SetAllineamento(allineamento);
    vista.SetColonna(colonna, true);
}

// Characters after the first occurrence of c.
int DopoPrimo(const QString &valore, QChar c)
{
    // For "12,50" and a comma this is 5 - 2 - 1 = 2. Without c, indexOf gives -1 and the whole
    // length comes back, so callers check contains first.
    return valore.size() - valore.indexOf(c) - 1;
}

// A complete date in the pattern's order of day, month and four-digit year,
// or empty. Such a date needs no reference date, which the general
// conversion asks the clock for on every call.
QString DataCompleta(const QString &valore, const QString &formato)
{
    // Only the order of the first d, m and y matters, not the separators between them. The search
    // is case-sensitive: a format with "MM" gives an empty result, and ConvertiValori goes on to
    // the general conversion.
    const int pd = formato.indexOf(QLatin1Char('d'));
    const int pm = formato.indexOf(QLatin1Char('m'));
    const int py = formato.indexOf(QLatin1Char('y'));
    if (pd < 0 || pm < 0 || py < 0)
        return QString();
    int parti[3] = {0, 0, 0};
    int cifre[3] = {0, 0, 0};
    int n = 0;
    bool inNumero = false;
    // Each run of ASCII digits is one part and any other character ends it: "31/12/2024" gives
    // parti {31, 12, 2024} and cifre {2, 2, 4}. A fourth run gives up.
    for (const QChar c : valore) {
        const int cifra = c.unicode() >= '0' && c.unicode() <= '9' ? c.unicode() - '0' : -1;
        if (cifra < 0) {
            inNumero = false;
            continue;
        }
        if (!inNumero) {
            if (n == 3)
                return QString();
            inNumero = true;
            ++n;
        }
        // At most four digits a part, which keeps parti within 9999 and refuses an undivided
        // "20240131".
        if (++cifre[n - 1] > 4)
            return QString();
        parti[n - 1] = parti[n - 1] * 10 + cifra;
    }
    if (n != 3)
        return QString();
    // Rank of each letter among the three positions.
    const auto rango = [&](int p) {
        // Counts the letters that come before p. With "dd-mm-yyyy" (pd 0, pm 3, py 6) the day
        // ranks 0, the month 1 and the year 2, which are their indexes in parti.
        return (p > pd) + (p > pm) + (p > py);
    };
    // A two-digit year is refused, as its century cannot be read from the value.
    if (cifre[rango(py)] != 4)
        return QString();
    return CDate::ComponiData(parti[rango(py)], parti[rango(pm)], parti[rango(pd)]);
}

// Ordered set: characters in the order first met.
void AggiungiUnico(QString &insieme, QChar c)
{
    if (!insieme.contains(c))
        insieme += c;
}

} // namespace

bool ImportaFileCSV::LeggiTesto(const QString &nomeFile, QString &testo)
{
    // Cleared first, so an early failure does not leave an earlier text with the caller.
    testo.clear();
    if (nomeFile.isEmpty())
        return false;
    if (!QFileInfo::exists(nomeFile)) {
        // The message manager may be absent; the result is false either way.
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTestoExtra(SystemMsg(SystemMsg::ERR_FILENONTROVATO), nomeFile);
        return false;
    }
    // The codec name must match exactly: "utf-8" in lower case passes false here.
    return TipoFile::LeggiFileTesto(nomeFile, testo, parametri.textCodec == QLatin1String("UTF-8"));
}

void ImportaFileCSV::DividiRighe(const QString &testo, ListaContCampo &righe)
{
    // A given delimiter is used only when parametersFixed is set and it is not null. Otherwise the
    // guess replaces it in parametri, where it stays after the split.
    if (!parametri.parametersFixed || parametri.delimiter.isNull())
        parametri.delimiter = IndovinaSeparatore(testo);
    righe.ImportaTestoDelimitato(testo, parametri.delimiter, true);
}

void ImportaFileCSV::RilevaIntestazione(const ListaContCampo &righe)
{
    // Set first, so the early returns below mean "no header".
    parametri.header = false;
    if (righe.IsEmpty())
        return;
    const ContCampo &prima = righe.At(0);
    const int n = prima.GetUltimaColonna();

    int vuoti = 0;
    // One empty cell in the first row is accepted only if no filled cell follows it; a second
    // empty one rules the header out.
    for (int c = 1; c < n; ++c) {
        if (prima.GetValoreRef(c).isEmpty())
            ++vuoti;
        else if (vuoti > 0)
            return;
        if (vuoti > 1)
            return;
    }
    if (righe.Count() < 2)
        return;

    std::vector<const ContCampo *> raccolte;
    // Blank rows do not count. The size is tested before each push, so up to 11 rows are
    // collected; the comparisons start from index 1 and see at most 10 of them. With a single
    // collected row neither loop runs and the result is a header.
    for (int r = 1; r < righe.Count() && raccolte.size() <= 10; ++r) {
        if (!righe.At(r).IsEmpty())
            raccolte.push_back(&righe.At(r));
    }
    if (raccolte.empty())
        return;

    // One column is enough: a first-row cell that does not start with a digit, above an empty
    // value or one that does, such as "Importo" over "12,50".
    for (size_t r = 1; r < raccolte.size(); ++r) {
        for (int c = 1; c < n; ++c) {
            const QString &valore = raccolte[r]->GetValoreRef(c);
            if (!IniziaConCifra(prima.GetValoreRef(c))
                && (valore.isEmpty() || IniziaConCifra(valore))) {
                parametri.header = true;
                return;
            }
        }
    }
    // Reached when no column gave that sign. A digit over a digit, such as "2023" over "2024",
    // makes the first row data; text over text throughout falls to the last line and counts as a
    // header.
    for (size_t r = 1; r < raccolte.size(); ++r) {
        for (int c = 1; c < n; ++c) {
            if (IniziaConCifra(prima.GetValoreRef(c))
                && IniziaConCifra(raccolte[r]->GetValoreRef(c)))
                return;
        }
    }
    parametri.header = true;
}

void ImportaFileCSV::RilevaTipiColonne(const RigaList &righe, Vista &vista) const
{
    // The steps below take only columns still undecided, so an earlier choice is final and the
    // order of the steps is part of the result.
    const int campione = std::min(righe.Count(), RigheCampione);
    const QString &formato = parametri.dateFormat;
    const bool formatoConCifre =
        std::any_of(formato.begin(), formato.end(), [](QChar c) { return c.isDigit(); });
    // L is the exact length a date must have, or 0 when the format is empty or contains digits. N
    // then gives just a range, two characters either way, unless it is 0 too. With "dd-mm-yyyy"
    // both are 10.
    const int L = formatoConCifre ? 0 : formato.size();
    const int N = formato.size();
    const QChar punto = parametri.decimalPoint;

    // Calls f(value) for each non-empty value of the column in the sample;
    // f returns false to stop.
    const auto perValori = [&](int ncd, const auto &f) {
        for (int r = 0; r < campione; ++r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(ncd);
            if (!valore.isEmpty() && !f(valore))
                return;
        }
    };

    // 1. Text
    for (int c : Posizioni(vista, TIPO_INDETERMINATO)) {
        bool testo = false;
        QString punteggiatura;
        // The punctuation is gathered over the whole column, not per value: "1.234,56" and "7/8"
        // together give three marks and make it text. Minus signs are not counted. Letters, spaces
        // and symbols such as "+" are not punctuation for Qt and decide at once.
        perValori(vista.GetColonna(c).GetNrCampoDati(), [&](const QString &valore) {
            for (const QChar ch : valore) {
                if (ch.isDigit())
                    continue;
                if (!ch.isPunct()) {
                    testo = true;
                    return false;
                }
                if (ch != kMeno)
                    AggiungiUnico(punteggiatura, ch);
            }
            testo = punteggiatura.size() > 2;
            return !testo;
        });
        if (testo)
            CambiaTipo(vista, c, TipoDefCampo::TESTO, 0);
    }

    // 2. Time
    for (int c : Posizioni(vista, TIPO_INDETERMINATO)) {
        // Has to come before the date step: "12:30:45" has eight characters and two equal
        // separators, which would pass there as a date when no format is given.
        int lunghezza = -1;
        bool ora = true;
        perValori(vista.GetColonna(c).GetNrCampoDati(), [&](const QString &valore) {
            const int n = valore.size();
            const bool forma =
                (n == 5 && valore.at(2) == kDuePunti)
                || (n == 8 && valore.at(2) == kDuePunti && valore.at(5) == kDuePunti);
            // All values must share one length, so "12:30" beside "12:30:45" is not a time column.
            if (!forma || (lunghezza >= 0 && n != lunghezza))
                ora = false;
            lunghezza = n;
            return ora;
        });
        // lunghezza is still -1 when the sample holds no value, and such a column stays undecided.
        if (ora && lunghezza >= 0)
            CambiaTipo(vista, c, TipoDefCampo::ORA, -1);
    }

    // A minus inside the value (a date, a code) makes no number.
    const auto conMenoInterno = [](const QString &valore) {
        return valore.indexOf(kMeno, 1) > 0;
    };

    // 3. Number
    for (int c : Posizioni(vista, TIPO_INDETERMINATO)) {
        bool marcata = false;
        bool fermata = false;
        perValori(vista.GetColonna(c).GetNrCampoDati(), [&](const QString &valore) {
            // With "." as decimal point, "31.12.2024" has two of them and keeps the column from
            // being a number here.
            if ((!punto.isNull() && valore.count(punto) > 1) || conMenoInterno(valore)) {
                fermata = true;
                return false;
            }
            if (valore.startsWith(kMeno)) {
                // One marking value is enough, if none stops the column. With an empty format L is
                // 0, so plain digits mark it; with "ddmmyyyy" L is 8 and "20240131" does not,
                // which leaves the column to the date step. While the decimal point is unknown,
                // "12.5" does not mark either.
                marcata = true;
            } else if (valore.size() != L) {
                const bool cifre = std::all_of(valore.begin(), valore.end(), [&](QChar ch) {
                    return ch.isDigit() || (!punto.isNull() && ch == punto);
                });
                if (cifre)
                    marcata = true;
            }
            return true;
        });
        if (marcata && !fermata)
            CambiaTipo(vista, c, TipoDefCampo::NUMERO, 1);
    }

    // 4. Date
    for (int c : Posizioni(vista, TIPO_INDETERMINATO)) {
        const int ncd = vista.GetColonna(c).GetNrCampoDati();
        int corta = INT_MAX;
        int lunga = -1;
        bool lunghezzeOk = true;
        perValori(ncd, [&](const QString &valore) {
            if (L > 0 && valore.size() != L) {
                lunghezzeOk = false;
                return false;
            }
            corta = std::min(corta, int(valore.size()));
            lunga = std::max(lunga, int(valore.size()));
            return true;
        });
        if (!lunghezzeOk)
            continue;
        // A column without values in the sample passes here, finds nothing against it below, and
        // becomes a date.
        bool candidata = lunga < 0;
        if (!candidata) {
            // Without a format, "1/2/2024" and "10/12/2024" have lengths 8 and 10: no more than
            // two apart and within 7 to 11, so they pass.
            candidata = corta >= lunga - 2
                        && (N > 0 ? corta >= N - 2 && lunga <= N + 2 : corta >= 7 && lunga <= 11);
        }
        if (!candidata)
            continue;
        bool data = true;
        // With L set, the exact length was the test. Otherwise there must be two equal separators:
        // "31/12/2024" leaves "//" and passes, "1.234,56" leaves ".," and fails.
        if (L == 0) {
            perValori(ncd, [&](const QString &valore) {
                QString separatori;
                for (const QChar ch : valore) {
                    if (!ch.isDigit())
                        separatori += ch;
                }
                data = separatori.size() == 2 && separatori.at(0) == separatori.at(1);
                return data;
            });
        }
        if (data)
            CambiaTipo(vista, c, TipoDefCampo::DATA, 0);
    }

    // 5. What is left counts as a number, unless a value could be none (a
    // stray value among dates): such a column stays text and keeps its
    // values as written.
    for (int c : Posizioni(vista, TIPO_INDETERMINATO)) {
        bool testo = false;
        perValori(vista.GetColonna(c).GetNrCampoDati(), [&](const QString &valore) {
            testo = conMenoInterno(valore);
            return !testo;
        });
        if (testo)
            CambiaTipo(vista, c, TipoDefCampo::TESTO, 0);
        else
            CambiaTipo(vista, c, TipoDefCampo::NUMERO, 1);
    }
}

void ImportaFileCSV::RilevaFormatoData(const RigaList &righe, const Vista &vista)
{
    if (!parametri.dateFormat.isEmpty())
        return;
    const std::vector<int> date = Posizioni(vista, TipoDefCampo::DATA);

    // The inner break leaves only the loop over characters, so within a column the last row that
    // has a separator decides. The first date column that yields one ends the search.
    QChar separatore;
    for (int c : date) {
        const int ncd = vista.GetColonna(c).GetNrCampoDati();
        for (int r = 0; r < righe.Count(); ++r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(ncd);
            for (const QChar ch : valore) {
                if (!ch.isDigit()) {
                    separatore = ch;
                    break;
                }
            }
        }
        if (!separatore.isNull())
            break;
    }
    if (separatore.isNull())
        return;

    for (int c : date) {
        const int ncd = vista.GetColonna(c).GetNrCampoDati();
        std::vector<int> massimi;
        for (int r = 0; r < righe.Count(); ++r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(ncd);
            // One value of this shape settles the format without looking at the maxima. The size
            // test comes first because at(7) needs eight characters.
            if (valore.size() > 7 && valore.at(4) == kMeno && valore.at(7) == kMeno) {
                parametri.dateFormat = QStringLiteral("yyyy-mm-dd");
                return;
            }
            const QStringList parti = valore.split(separatore);
            if (massimi.size() < size_t(parti.size()))
                massimi.resize(size_t(parti.size()), 0);
            // toInt gives 0 for a part that is no number, which does not raise the maximum.
            for (int p = 0; p < parti.size(); ++p)
                massimi[size_t(p)] = std::max(massimi[size_t(p)], parti.at(p).toInt());
        }
        // Ensures three entries, even for a column with no values or fewer parts.
        massimi.resize(std::max<size_t>(massimi.size(), 3), 0);
        const int m0 = massimi[0], m1 = massimi[1], m2 = massimi[2];
        // A maximum above 12 tells the day from the month: "03/25/2024" and "04/02/2024" give 4,
        // 25 and 2024, so mm-dd-yyyy. If no day exceeds 12 nothing matches, the next column is
        // tried, and the format may stay empty. The formats are written with "-" whatever the
        // values use, since DataCompleta reads only the order of the letters.
        if (m0 > 1900 && m1 <= 12 && m2 > 12) {
            parametri.dateFormat = QStringLiteral("yyyy-mm-dd");
            return;
        }
        if (m2 > 1900 && m0 <= 12 && m1 > 12) {
            parametri.dateFormat = QStringLiteral("mm-dd-yyyy");
            return;
        }
        if (m2 > 1900 && m1 <= 12 && m0 > 12) {
            parametri.dateFormat = QStringLiteral("dd-mm-yyyy");
            return;
        }
    }
}

void ImportaFileCSV::RilevaSeparatoriNumero(const RigaList &righe, const Vista &vista)
{
    ParametriFileCSV &p = parametri;
    // A known decimal point ends the detection, for the group separator as well.
    if (!p.decimalPoint.isNull())
        return;
    std::vector<int> numeri;
    for (int c : Posizioni(vista, TipoDefCampo::NUMERO))
        numeri.push_back(vista.GetColonna(c).GetNrCampoDati());
    // Calls f(value) for the column's non-empty values until f returns true;
    // true when it did.
    const auto trova = [&righe](int ncd, const auto &f) {
        for (int r = 0; r < righe.Count(); ++r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(ncd);
            if (!valore.isEmpty() && f(valore))
                return true;
        }
        return false;
    };

    // 1. The punctuation of the numbers, in the order first met.
    QString P;
    // Reads all rows, not just the sample used for typing. The minus is left out as a sign.
    for (int ncd : numeri) {
        for (int r = 0; r < righe.Count(); ++r) {
            for (const QChar ch : righe.At(r).CampoDatiGetRef(ncd)) {
                if (ch.isPunct() && ch != kMeno)
                    AggiungiUnico(P, ch);
            }
        }
    }
    if (P.isEmpty())
        return;

    // 2. A group separator given beforehand.
    if (!p.groupSeparator.isNull()) {
        // Only the group separator occurs, so nothing points to decimals and the decimal point
        // stays unset.
        if (P == QString(p.groupSeparator))
            return;
        // With "." given and ".," found, the comma is left as the decimal point.
        if (P.size() == 2) {
            P.remove(p.groupSeparator);
            p.decimalPoint = P.at(0);
            return;
        }
    }

    // 3. Two characters: the one repeated, or met first, groups.
    if (P.size() == 2) {
        const QChar a = P.at(0);
        const QChar b = P.at(1);
        QChar candidato;
        for (int ncd : numeri) {
            // In "1.234,56" neither mark repeats and "." comes first, so it groups and the comma
            // is the decimal point. In "1,234,567" the comma repeats, so it groups. The first
            // value that settles it stops the search.
            trova(ncd, [&](const QString &valore) {
                if (valore.count(a) > 1)
                    candidato = a;
                else if (valore.count(b) > 1)
                    candidato = b;
                else if (valore.contains(a) && valore.contains(b))
                    candidato = valore.indexOf(a) < valore.indexOf(b) ? a : b;
                return !candidato.isNull();
            });
            if (!candidato.isNull()) {
                P.remove(candidato);
                break;
            }
        }
        // P still has both characters when no value settled the matter; the digit counts below
        // then decide.
        if (P.size() == 1) {
            p.decimalPoint = P.at(0);
            if (p.groupSeparator.isNull())
                p.groupSeparator = candidato;
            return;
        }
    }

    const auto decidi = [&p, &P](QChar c) {
        p.decimalPoint = c;
        if (P.size() > 1) {
            P.remove(c);
            p.groupSeparator = P.at(0);
        }
    };
    // 4. Digits after the character differ: a decimal point.
    for (int ncd : numeri) {
        for (const QChar c : QString(P)) {
            int dopo = -1;
            // "1,5" and "2,25" have one and two digits after the comma, while a group would have
            // the same number in both. dopo starts again for each column and character, so only
            // values of one column are compared.
            const bool differenti = trova(ncd, [&](const QString &valore) {
                if (!valore.contains(c))
                    return false;
                const int n = DopoPrimo(valore, c);
                if (dopo >= 0 && n != dopo)
                    return true;
                dopo = n;
                return false;
            });
            if (differenti) {
                decidi(c);
                return;
            }
        }
    }
    // 5. Other than three digits after it: a decimal point.
    for (int ncd : numeri) {
        for (const QChar c : QString(P)) {
            // "12,5" has one digit after the comma, too few for a group of three.
            if (trova(ncd, [c](const QString &valore) {
                    return valore.contains(c) && DopoPrimo(valore, c) != 3;
                })) {
                decidi(c);
                return;
            }
        }
    }
    // 6. Undecided: the system's decimal point.
    p.decimalPoint = QLocale::system().decimalPoint();
    P.remove(p.decimalPoint);
    if (!P.isEmpty())
        p.groupSeparator = P.at(0);
}

namespace {

// Plain decimal text with a point: optional leading minus, ASCII digits, at
// most one point, at least one digit. The number conversion gives it back
// unchanged.
bool NumeroSemplice(const QString &valore)
{
    // Stays false for a lone "-" or ".", which are refused; "5." and ".5" pass.
    bool cifra = false;
    bool punto = false;
    for (int i = 0; i < valore.size(); ++i) {
        const ushort c = valore.at(i).unicode();
        if (c >= '0' && c <= '9')
            cifra = true;
        else if (c == '.' && !punto)
            punto = true;
        else if (!(c == '-' && i == 0))
            return false;
    }
    return cifra;
}

// The last value converted in a column and its result: a column's values
// often repeat from row to row (the date of a transaction's postings).
struct Ultimo
{
    // Empty until a first value is converted. The loops skip empty cells before comparing, so a
    // new entry never matches by accident.
    QString valore;
    QString risultato;
};

} // namespace

bool ImportaFileCSV::NumeroContenuto(const QString &numero, const CArrotonda &regola)
{
    if (numero.isEmpty())
        return true;
    // Text in another form takes the full conversion, checked for validity before it is built. A
    // zero passes whatever its rounding gives.
    if (!NumeroSemplice(numero)) {
        if (!CDecimal::IsStringNumberValid(numero))
            return false;
        const CDecimal valore(numero);
        if (valore.IsNaN() || valore.IsInfinite())
            return false;
        const CDecimal arrotondato = valore.Arrotonda(regola);
        return valore.IsZero() || !(arrotondato.IsNaN() || arrotondato.IsInfinite());
    }
    // The digits of the rounded coefficient: the whole part's from its first
    // significant digit, else the decimals' from theirs, and the rule's decimals.
    const int punto = numero.indexOf(QLatin1Char('.'));
    const int inizio = numero.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int fineIntero = punto < 0 ? numero.size() : punto;
    int primo = inizio;
    while (primo < fineIntero && numero.at(primo) == QLatin1Char('0'))
        ++primo;
    const int decimali = regola.GetDecimals();
    // "123.45" with 2 decimals has 3 - 0 + 2 = 5 digits; leading zeros of the whole part are
    // skipped by primo.
    int cifre = fineIntero - primo + decimali;
    if (primo == fineIntero) {
        if (punto < 0)
            return true;
        int k = punto + 1;
        while (k < numero.size() && numero.at(k) == QLatin1Char('0'))
            ++k;
        if (k == numero.size())
            return true;
        // "0.0012" with 4 decimals: punto is 1 and k stops at 4, so 4 - 3 + 1 = 2 digits, the
        // "12". The result can be zero or negative when the first digit lies beyond the decimals
        // kept, and that fits.
        cifre = decimali - (k - punto) + 1;
    }
    // Below the limit even a carry fits, 33 digits becoming 34. At the limit, 32 nines followed by
    // ".999" with 2 decimals can round up to 35 digits, so the real rounding is tried.
    if (cifre != kCifreDecimali)
        return cifre < kCifreDecimali;
    // At the limit a rounding up may need one more digit.
    const CDecimal arrotondato = CDecimal(numero).Arrotonda(regola);
    return !(arrotondato.IsNaN() || arrotondato.IsInfinite());
}

void ImportaFileCSV::ConvertiValori(RigaList &righe,
                                    Vista &vista,
                                    QStringList *nonValide,
                                    QStringList *numeriInTesto) const
{
    // -1 means that no value of the column had a decimal point.
    std::vector<int> decimaliMassimi(size_t(vista.Count()), -1);
    std::vector<Ultimo> ultimi(size_t(vista.Count()));
    // The shortcut holds only with "." as decimal point: where the comma is, "1.234" looks plain
    // too but its point is not a decimal one.
    const bool puntoDecimale = parametri.decimalPoint == QLatin1Char('.');
    const auto internoNumero = [this, puntoDecimale](const QString &valore) {
        return puntoDecimale && NumeroSemplice(valore)
                   ? valore
                   : CStringNumero::ConvToSNumDigits(valore, parametri.decimalPoint);
    };
    for (int r = 0; r < righe.Count(); ++r) {
        TipoRiga &riga = righe.At(r);
        for (int c = 0; c < vista.Count(); ++c) {
            const TipoColonna &colonna = vista.GetColonne().at(c);
            // Cells are addressed by the column's field number, while ultimi and decimaliMassimi
            // go by position in the view; the two must not be mixed.
            const int ncd = colonna.GetNrCampoDati();
            const QString &valore = riga.CampoDatiGetRef(ncd);
            if (valore.isEmpty())
                continue;
            Ultimo &ultimo = ultimi[size_t(c)];
            switch (colonna.GetTipoCampo()) {
            case TipoDefCampo::DATA: {
                if (valore != ultimo.valore) {
                    QString data = DataCompleta(valore, parametri.dateFormat);
                    if (data.isEmpty())
                        data = CStringNumero::ConvLocalDateToSNum(valore, parametri.dateFormat);
                    // The general conversion keeps a day the month does not have.
                    if (data.size() != 8
                        || !CDate::IsDataValida(
                            CDate::GetAnno(data), CDate::GetMese(data), CDate::GetGiorno(data)))
                        data.clear();
                    ultimo.valore = valore;
                    ultimo.risultato = data;
                }
                // Kept outside the test for a repeated value, so each row with the same bad date
                // gets its own entry. The cell itself becomes empty.
                if (ultimo.risultato.isEmpty() && nonValide)
                    nonValide->append(
                        QStringLiteral("%1/%2: %3").arg(r + 1).arg(c + 1).arg(valore));
                riga.CampoDatiSetString(ncd, ultimo.risultato);
                break;
            }
            case TipoDefCampo::NUMERO: {
                // Only the decimals here: the values stay as written until
                // the column is known to hold them all.
                if (valore != ultimo.valore) {
                    ultimo.valore = valore;
                    ultimo.risultato = internoNumero(valore);
                }
                const QString &numero = ultimo.risultato;
                const int punto = numero.indexOf(QLatin1Char('.'));
                // "12.345" gives 6 - 2 - 1 = 3 decimals.
                if (punto >= 0)
                    decimaliMassimi[size_t(c)] =
                        std::max(decimaliMassimi[size_t(c)], int(numero.size()) - punto - 1);
                break;
            }
            case TipoDefCampo::ORA:
                if (valore != ultimo.valore) {
                    ultimo.valore = valore;
                    ultimo.risultato = CStringNumero::ConvTimeToSNum(valore);
                }
                riga.CampoDatiSetString(ncd, ultimo.risultato);
                break;
            default:
                break;
            }
        }
    }

    // Number columns that pass the check below, as field number and rounding rule. The last loop
    // rewrites only these, so a column turned into text keeps its cells untouched.
    std::vector<std::pair<int, CArrotonda>> numeri;
    for (int c = 0; c < vista.Count(); ++c) {
        TipoColonna colonna = vista.GetColonna(c);
        if (colonna.GetTipoCampo() != TipoDefCampo::NUMERO)
            continue;
        TipoDefCampo def = colonna.GetDefCampo();
        // The decimals are only ever raised: with parametri.decimals at 2, a "1.2345" gives the
        // whole column 4. This must precede the check, which counts digits with the final rule.
        if (decimaliMassimi[size_t(c)] > parametri.decimals)
            def.arrotondamento.SetDecimals(decimaliMassimi[size_t(c)]);
        // A value that fits alone may not fit with the decimals of another
        // (a long whole number beside many decimals): such a column is text,
        // every value kept as written.
        bool contenuti = true;
        Ultimo ultimo;
        for (int r = 0; r < righe.Count() && contenuti; ++r) {
            const QString &valore = righe.At(r).CampoDatiGetRef(colonna.GetNrCampoDati());
            if (valore.isEmpty() || valore == ultimo.valore)
                continue;
            ultimo.valore = valore;
            contenuti = NumeroContenuto(internoNumero(valore), def.arrotondamento);
        }
        if (!contenuti) {
            def = TipoDefCampo(TipoDefCampo::TESTO);
            colonna.SetDefCampo(def);
            colonna.SetAllineamento(0);
            vista.SetColonna(colonna, true);
            if (numeriInTesto)
                numeriInTesto->append(colonna.GetIntestazione1());
            continue;
        }
        if (decimaliMassimi[size_t(c)] > parametri.decimals) {
            colonna.SetDefCampo(def);
            vista.SetColonna(colonna, true);
        }
        numeri.emplace_back(colonna.GetNrCampoDati(), def.arrotondamento);
    }
    // Indexed by place in numeri, not by position in the view.
    std::vector<Ultimo> arrotondati(numeri.size());
    for (int r = 0; r < righe.Count(); ++r) {
        TipoRiga &riga = righe.At(r);
        for (size_t n = 0; n < numeri.size(); ++n) {
            const auto &numero = numeri[n];
            const QString &valore = riga.CampoDatiGetRef(numero.first);
            if (valore.isEmpty())
                continue;
            Ultimo &ultimo = arrotondati[n];
            if (valore != ultimo.valore) {
                ultimo.valore = valore;
                // The number cells still hold the text as written, so it is brought to the
                // internal form again before rounding.
                ultimo.risultato = CDecimal(internoNumero(valore)).GetAsQString(numero.second);
            }
            riga.CampoDatiSetString(numero.first, ultimo.risultato);
        }
    }
}
