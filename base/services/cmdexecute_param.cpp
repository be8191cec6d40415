/*
 * Turns program arguments or one command string into a map of lower-case keys, copies the known
 * keys into fields, and builds the numbered error text for a result code. Both readers only
 * produce a token list; LeggiArgomenti splits the tokens and then calls LeggiParametri, so the
 * fields always follow the map. The map is not emptied between readings, so keys from an earlier
 * reading stay until a later token replaces them.
 */
#include "base/services/cmdexecute_param.h"

#include "system/appmsg.h"

// Only this constructor turns daRigaComando on; the document and table keep their null defaults.
CmdExecute_param::CmdExecute_param()
    : daRigaComando(true)
{}

CmdExecute_param::CmdExecute_param(KorCartella *doc, KDTabDati *tab)
    : documento(doc)
    , tabella(tab)
{}

CmdExecute_param::~CmdExecute_param() = default;

void CmdExecute_param::LeggiArgomentiProgramma(const QStringList &argomentiProgramma)
{
    // Only the file list starts afresh here; argomenti keeps what it already holds.
    fileDaAprire.clear();
    QStringList token;
    for (const QString &argomento : argomentiProgramma) {
        const QString testo = argomento.trimmed();
        if (testo.startsWith(QLatin1Char('-')))
            token.append(testo);
        else if (!testo.isEmpty())
            fileDaAprire.append(testo);
    }
    LeggiArgomenti(token);
}

void CmdExecute_param::LeggiDaStringa(const QString &testo)
{
    const QChar blank(QLatin1Char(' '));
    const QChar virgoletta(QLatin1Char('"'));
    const QChar barra(QLatin1Char('\\'));
    QStringList token;
    QString corrente;
    bool traVirgolette = false;
    for (int i = 0; i < testo.size(); ++i) {
        QChar c = testo.at(i);
        // Done before the quote tests, so a tab or line break inside quotes becomes a blank too.
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = blank;
        // Must come before the plain quote test, or \" would end the quoted part. For example,
        // -cmd_p1="a \"b\" c" becomes the single token -cmd_p1=a "b" c. Outside quotes a backslash
        // is an ordinary character and is kept.
        if (traVirgolette && c == barra && i + 1 < testo.size() && testo.at(i + 1) == virgoletta) {
            corrente += virgoletta;
            ++i;
        } else if (c == virgoletta) {
            traVirgolette = !traVirgolette;
        } else if (c == blank && !traVirgolette) {
            token.append(corrente);
            corrente.clear();
        } else {
            corrente += c;
        }
    }
    // No blank follows the last token, so it is added here; an unclosed quote simply runs to the
    // end of the string.
    token.append(corrente);
    // Empty tokens (consecutive blanks) name no parameter.
    token.removeAll(QString());
    LeggiArgomenti(token);
}

void CmdExecute_param::LeggiArgomenti(const QStringList &token)
{
    for (QString testo : token) {
        testo = testo.trimmed();
        if (testo.startsWith(QLatin1Char('-')))
            testo.remove(0, 1);
        if (testo.isEmpty())
            continue;
        // Only the first "=" splits: "-Cmd_P1=a=b" gives key "cmd_p1" and value "a=b". Without "="
        // the key is stored with a null value.
        const int uguale = testo.indexOf(QLatin1Char('='));
        const QString chiave = (uguale < 0 ? testo : testo.left(uguale)).toLower();
        const QString valore = uguale < 0 ? QString() : testo.mid(uguale + 1);
        argomenti.insert(chiave, valore);
    }
    LeggiParametri();
}

void CmdExecute_param::LeggiParametri()
{
    // A key absent from the map gives a null string, so the string fields below are overwritten
    // even when their parameter was not given.
    const auto valore = [this](const char *chiave) {
        return argomenti.value(QLatin1String(chiave));
    };
    cmd = valore("cmd");
    cmd_file = valore("cmd_file");
    cmd_pw = valore("cmd_pw");
    cmd_table = valore("cmd_table");
    cmd_column = valore("cmd_column");
    cmd_row = valore("cmd_row");
    cmd_p1 = valore("cmd_p1");
    cmd_p2 = valore("cmd_p2");
    cmd_p3 = valore("cmd_p3");
    log_file = valore("log_file");
    cmd_op = valore("cmd_op");
    // Only the exact text "1" counts, and no other value puts esci back to false.
    if (valore("cmd_exit") == QLatin1String("1"))
        esci = true;
    LeggiFlagOpzione(valore("cmd_names"), QLatin1Char('A'), usaNomiXml);
}

QString
CmdExecute_param::GetTestoErrore(int codice, const QString &argomento1, const QString &argomento2)
{
    int id = -1;
    switch (codice) {
    case 2:
        id = AppMsg::ERR_CMDCOMANDONONVALIDO;
        break;
    case 4:
        id = AppMsg::ERR_CMDPARAMNONVALIDO;
        break;
    case 5:
        id = AppMsg::ERR_CMDFILENONTROVATO;
        break;
    case 6:
        id = AppMsg::ERR_CMDTABNONTROVATA;
        break;
    case 7:
        id = AppMsg::ERR_CMDCOLNONTROVATA;
        break;
    case 8:
        id = AppMsg::ERR_CMDRIGANONTROVATA;
        break;
    case 9:
        id = AppMsg::ERR_CMDCOLCONFRNONTROVATA;
        break;
    case 10:
        id = AppMsg::ERR_CMDVALORECONFRNONTROVATO;
        break;
    case 11:
        id = AppMsg::ERR_CMDCOMANDOFALLITO;
        break;
    // Codes without a message leave here, so AppMsg is never built with the id -1.
    default:
        return QString();
    }
    AppMsg messaggio(id);
    messaggio.Arg(argomento1).Arg(argomento2);
    return messaggio.GetTextProgramma();
}

void CmdExecute_param::SetErrore(int codice, const QString &argomento1, const QString &argomento2)
{
    codiceErrore = codice;
    // The number is padded to three digits: code 5 starts with "005: ". A code without a message,
    // 0 included, still gets the number and the general prefix.
    testoErrore = QStringLiteral("%1: ").arg(codice, 3, 10, QLatin1Char('0'))
                  + AppMsg(AppMsg::ERR_CMDERROR).GetTextProgramma()
                  + GetTestoErrore(codice, argomento1, argomento2);
}

int LeggiFlagOpzione(const QString &opzioni, QChar lettera, bool &flag)
{
    if (opzioni.contains(lettera.toUpper()))
        flag = true;
    // Tested second so that lower case wins: "Aa" with letter A sets the flag, clears it again and
    // returns 1, while "A" alone leaves it set and returns -1.
    const int minuscola = opzioni.indexOf(lettera.toLower());
    if (minuscola >= 0)
        flag = false;
    return minuscola;
}
