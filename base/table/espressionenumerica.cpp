/*
 * Evaluates arithmetic typed with local number formats and writes decimal values as plain text.
 * Calcola lets Scomponi cut the text into tokens, where IsNumeroLocale checks each number before
 * it is converted, and then hands the list to Analizzatore, which must use up all of it. A failure
 * in either step makes Calcola return false. TestoInterno is independent of this path and removes
 * exponents from a value's text.
 */
#include "base/table/espressionenumerica.h"

#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"

#include <QVector>

namespace {

constexpr QChar kPoint = QLatin1Char('.');
constexpr QChar kMinus = QLatin1Char('-');
// Deeper nesting than this is refused rather than risking the stack.
constexpr int kMaxProfondita = 64;

struct Token
{
    enum Tipo { Numero, Piu, Meno, Per, Diviso, Aperta, Chiusa };
    Tipo tipo;
    CDecimal valore;
};

// Gathers whatever might belong to a number; IsNumeroLocale judges the whole run later. A plain
// space does not count even as group separator, so "1 000" gives two number tokens and the parser
// refuses the second.
bool IsCarattereNumero(QChar c, QChar decimale, QChar gruppo)
{
    if (c.isDigit() || c == kPoint || c == QLatin1Char(',') || c == QLatin1Char('\''))
        return true;
    if (c == decimale || (c == gruppo && c != QLatin1Char(' ')))
        return true;
    const ushort u = c.unicode();
    // Ideographic full stop, full-width full stop and Arabic decimal separator.
    return u == 0x3002 || u == 0xFF0E || u == 0x066B;
}

bool Operatore(QChar c, Token::Tipo &tipo)
{
    switch (c.unicode()) {
    case '+':
        tipo = Token::Piu;
        return true;
    case '-':
    case 0x2212: // minus sign
    case 0xFF0D: // full-width hyphen-minus
        tipo = Token::Meno;
        return true;
    case '*':
    case 0x00D7: // multiplication sign
        tipo = Token::Per;
        return true;
    case '/':
    case 0x00F7: // division sign
        tipo = Token::Diviso;
        return true;
    case '(':
        tipo = Token::Aperta;
        return true;
    case ')':
        tipo = Token::Chiusa;
        return true;
    default:
        return false;
    }
}

bool Scomponi(const QString &testo, QVector<Token> &tokens)
{
    const QChar decimale = ImpostazioniInternazionali::GetDecimalPoint();
    const QChar gruppo = ImpostazioniInternazionali::GetGroupSeparator();
    const QString t = testo.trimmed();
    // One leading "=" is skipped; "=" alone leaves no tokens and fails.
    int i = t.startsWith(QLatin1Char('=')) ? 1 : 0;
    while (i < t.size()) {
        const QChar c = t.at(i);
        Token::Tipo tipo;
        if (IsCarattereNumero(c, decimale, gruppo)) {
            int fine = i + 1;
            while (fine < t.size() && IsCarattereNumero(t.at(fine), decimale, gruppo))
                ++fine;
            const QString numero = t.mid(i, fine - i);
            if (!EspressioneNumerica::IsNumeroLocale(numero))
                return false;
            tokens.append({Token::Numero, CDecimal(CStringNumero::ConvLocalToSNum(numero))});
            i = fine;
        } else if (c.isSpace()) {
            ++i;
        } else if (Operatore(c, tipo)) {
            tokens.append({tipo, CDecimal()});
            ++i;
        } else {
            return false;
        }
    }
    return !tokens.isEmpty();
}

// Recursive descent: somma := prodotto (("+"|"-") prodotto)*,
// prodotto := fattore (("*"|"/") fattore)*, fattore := ("+"|"-") fattore |
// numero | "(" somma ")".
class Analizzatore
{
public:
    explicit Analizzatore(const QVector<Token> &tokens)
        : m_tokens(tokens)
    {}

    // The position check refuses leftovers: "2+3)" yields 5 but stops before the ")".
    bool Calcola(CDecimal &risultato) { return Somma(risultato, 0) && m_pos == m_tokens.size(); }

private:
    bool Prossimo(Token::Tipo tipo)
    {
        if (m_pos < m_tokens.size() && m_tokens.at(m_pos).tipo == tipo) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool Somma(CDecimal &valore, int profondita)
    {
        if (!Prodotto(valore, profondita))
            return false;
        // The loop groups from the left, so 10-4-3 is (10-4)-3 = 3. Each operand is a whole
        // Prodotto, so 2+3*4 adds 12 to 2.
        for (;;) {
            const bool piu = Prossimo(Token::Piu);
            if (!piu && !Prossimo(Token::Meno))
                return true;
            CDecimal destro;
            if (!Prodotto(destro, profondita))
                return false;
            if (piu)
                valore += destro;
            else
                valore -= destro;
        }
    }

    bool Prodotto(CDecimal &valore, int profondita)
    {
        if (!Fattore(valore, profondita))
            return false;
        for (;;) {
            const bool per = Prossimo(Token::Per);
            if (!per && !Prossimo(Token::Diviso))
                return true;
            CDecimal destro;
            if (!Fattore(destro, profondita))
                return false;
            if (per) {
                valore *= destro;
            } else {
                // A zero divisor fails the whole expression before the division is tried.
                if (destro.IsZero())
                    return false;
                valore /= destro;
            }
        }
    }

    bool Fattore(CDecimal &valore, int profondita)
    {
        // Signs and parentheses both add a level, since both recurse. A number inside 64
        // parentheses is still read; a 65th level is refused.
        if (profondita > kMaxProfondita)
            return false;
        if (Prossimo(Token::Piu))
            return Fattore(valore, profondita + 1);
        if (Prossimo(Token::Meno)) {
            if (!Fattore(valore, profondita + 1))
                return false;
            valore = -valore;
            return true;
        }
        if (m_pos < m_tokens.size() && m_tokens.at(m_pos).tipo == Token::Numero) {
            valore = m_tokens.at(m_pos).valore;
            ++m_pos;
            return true;
        }
        if (Prossimo(Token::Aperta))
            return Somma(valore, profondita + 1) && Prossimo(Token::Chiusa);
        return false;
    }

    // Only a reference, so the token list must outlive the parser.
    const QVector<Token> &m_tokens;
    int m_pos = 0;
};

} // namespace

bool EspressioneNumerica::Calcola(const QString &testo, CDecimal &risultato)
{
    QVector<Token> tokens;
    if (!Scomponi(testo, tokens))
        return false;
    // The result is built in a local value, so a failed call leaves risultato untouched.
    CDecimal valore;
    if (!Analizzatore(tokens).Calcola(valore) || valore.IsNaN() || valore.IsInfinite())
        return false;
    risultato = valore;
    return true;
}

bool EspressioneNumerica::IsNumeroLocale(const QString &testo)
{
    // The steps of CStringNumero::ConvLocalToSNum before its final cut.
    const QChar decimale = ImpostazioniInternazionali::GetDecimalPoint();
    const QChar gruppo = ImpostazioniInternazionali::GetGroupSeparator();
    QString numero = testo;
    // Groups go before the decimal mark is changed: with "." as group and "," as decimal,
    // "1.234,5" becomes "1234,5" here. Done later, this would delete the new decimal point. If
    // both marks are equal, nothing may be removed.
    if (gruppo != decimale)
        numero.remove(gruppo);
    numero = CStringNumero::LocalNumberToAnsiNumber(numero, decimale);
    if (decimale != kPoint)
        numero.replace(decimale, kPoint);
    // A single foreign punctuation mark right after a digit is taken as the decimal point: "3,5"
    // becomes "3.5" when the comma is neither group nor decimal mark. Two such marks stay as they
    // are.
    int altraPos = -1;
    int altri = 0;
    for (int i = 0; i < numero.size(); ++i) {
        const QChar c = numero.at(i);
        if (c == kPoint || c == QLatin1Char(' ') || c == kMinus || !c.isPunct())
            continue;
        ++altri;
        altraPos = i;
    }
    if (altri == 1 && altraPos > 0 && numero.at(altraPos - 1) >= QLatin1Char('0')
        && numero.at(altraPos - 1) <= QLatin1Char('9'))
        numero[altraPos] = kPoint;
    numero = numero.trimmed();

    // Any difference means that CleanSNum changed the text, so the number is refused instead of
    // being read as another value.
    const QString letto = CStringNumero::CleanSNum(numero);
    if (letto != numero)
        return false;
    for (const QChar c : letto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}

QString EspressioneNumerica::TestoInterno(const CDecimal &valore)
{
    if (valore.IsNaN() || valore.IsInfinite() || valore.IsZero())
        return QString();
    QString testo = valore.GetAsQString();
    const int e = testo.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (e < 0)
        return testo;

    const bool negativo = testo.startsWith(kMinus);
    const QString mantissa = testo.mid(negativo ? 1 : 0, e - (negativo ? 1 : 0));
    const int esponente = testo.midRef(e + 1).toInt();
    const int punto = mantissa.indexOf(kPoint);
    QString cifre = mantissa;
    cifre.remove(kPoint);
    // Counts the digits before the decimal point once the exponent is applied. "-1.25E-3" has
    // digits "125" and 1-3 = -2, giving "-0.00125"; "1.25E5" has 6, so three zeros follow:
    // "125000"; "1.25E1" has 2, giving "12.5".
    const int intere = (punto < 0 ? mantissa.size() : punto) + esponente;

    QString piano;
    if (intere <= 0)
        piano = QStringLiteral("0.") + QString(-intere, QLatin1Char('0')) + cifre;
    else if (intere >= cifre.size())
        piano = cifre + QString(intere - cifre.size(), QLatin1Char('0'));
    else
        piano = cifre.left(intere) + kPoint + cifre.mid(intere);
    return negativo ? kMinus + piano : piano;
}
