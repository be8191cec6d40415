/*
 * Evaluates one row condition against a cell text and supplies the texts for its comparison codes
 * and operators. CondizioneVera reduces the six ordering comparisons to a sign, numeric or
 * textual, and lets EsitoConfronto judge it; the other codes are decided directly. The inversion
 * comes last and applies to every code.
 */
#include "base/table/strurigheestrai.h"

#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"

namespace {
// Unreadable numbers count as zero, without the parser's warning.
CDecimal ComeNumero(const QString &testo)
{
    // The validity test comes before the conversion, so "abc" and an empty text both become 0 and
    // compare equal to "0" in a numeric condition.
    if (testo.isEmpty() || !CDecimal::IsStringNumberValid(testo))
        return CDecimal();
    const CDecimal valore = CStringNumero::ConvToDecimal(testo);
    return valore.IsNaN() ? CDecimal() : valore;
}

int Segno(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool EsitoConfronto(int codice, int r)
{
    switch (codice) {
    case StruRigheEstrai::Uguale:
        return r == 0;
    case StruRigheEstrai::Diverso:
        return r != 0;
    case StruRigheEstrai::Maggiore:
        return r > 0;
    case StruRigheEstrai::Minore:
        return r < 0;
    case StruRigheEstrai::MaggioreUguale:
        return r >= 0;
    case StruRigheEstrai::MinoreUguale:
        return r <= 0;
    default:
        return false;
    }
}
} // namespace

bool StruRigheEstrai::CondizioneVera(const QString &valore) const
{
    const bool caseSensitive = !findCaseInsenstive;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    bool esito = false;
    switch (tipoConfronto) {
    case Uguale:
    case Diverso:
    case Maggiore:
    case Minore:
    case MaggioreUguale:
    case MinoreUguale: {
        int r = 0;
        if (confrontoNumerico) {
            const CDecimal v = ComeNumero(valore);
            const CDecimal t = ComeNumero(testoConfronto);
            // Needs only the less-than operator: 5 against 7 gives -1, 7 against 5 gives 1, and
            // neither being less gives 0.
            r = v < t ? -1 : (t < v ? 1 : 0);
        } else {
            r = Segno(
                CStringTesto::compareStringAlphaNumeric(valore, testoConfronto, caseSensitive));
        }
        esito = EsitoConfronto(tipoConfronto, r);
        break;
    }
    case Contiene:
        // findWord matters only for the two text searches, which ignore confrontoNumerico.
        esito = CStringTesto::FindText(valore, testoConfronto, caseSensitive, findWord);
        break;
    case NonContiene:
        esito = !CStringTesto::FindText(valore, testoConfronto, caseSensitive, findWord);
        break;
    case Vuoto:
    case NonVuoto: {
        // In a numeric condition zero counts as empty, and so does a text that is not a number:
        // "0" and "abc" are both Vuoto.
        const bool vuoto = confrontoNumerico ? ComeNumero(valore).IsZero() : valore.isEmpty();
        esito = tipoConfronto == Vuoto ? vuoto : !vuoto;
        break;
    }
    case IniziaCon:
        esito = valore.startsWith(testoConfronto, cs);
        break;
    case FinisceCon:
        esito = valore.endsWith(testoConfronto, cs);
        break;
    case SempreVero:
        esito = true;
        break;
    default:
        esito = false;
        break;
    }
    // Unknown codes are inverted too: the default code 0 is false, but true with invertResult.
    // SempreVero with invertResult rejects every value.
    return invertResult ? !esito : esito;
}

QString StruRigheEstrai::GetTestoConfronto(int codice)
{
    // SempreVero has no text and falls to the default, like an unknown code.
    switch (codice) {
    case Uguale:
        return tr("= Equal");
    case Diverso:
        return tr("<> Different");
    case Maggiore:
        return tr("> Greater");
    case Minore:
        return tr("< Less");
    case MaggioreUguale:
        return tr(">= Greater or equal");
    case MinoreUguale:
        return tr("<= Less or equal");
    case Contiene:
        return tr("Contains the text");
    case NonContiene:
        return tr("Does not contain the text");
    case Vuoto:
        return tr("Empty");
    case NonVuoto:
        return tr("Not Empty");
    case IniziaCon:
        return tr("Starts with");
    case FinisceCon:
        return tr("Ends with");
    default:
        return QString();
    }
}

QString StruRigheEstrai::GetTestoOperatore(int codice)
{
    switch (codice) {
    case 0:
        // The second argument of tr is a note that tells translators the meaning; it is not
        // displayed.
        return tr("And", "Both conditions are true");
    case 1:
        return tr("Or", "At least one condition is true");
    case 2:
        return tr("Not", "Invert result");
    default:
        return QString();
    }
}
