/*
 * Reads an MT940 bank statement into a list of records and fills in the account data of the
 * import. The file is decoded to text, the text is split into lines, and one loop goes through the
 * lines by their leading tag. A transaction starts at ":61:", takes its description from the lines
 * that follow and stays pending until a later tag or the end of the text stores it. Balance tags
 * set the opening and closing values and bound the statement against which the sum of movements is
 * checked. Rows and dates are created after the whole text has been accepted.
 */
#include "korapp/doppiaba/import/cd_importamovimenti.h"

#include "base/services/avvisiarrotondati.h"
#include "base/services/tipofile.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/listacontcampo.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/systemmsg.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

namespace {

// Shared by the rounding and by the sums, so that totals and balances are compared at the same
// scale.
const CArrotonda kDueDecimali(2, CArrotonda::ARROT_HALF_UP);

// Reads a leading YYMMDD. An empty result means fewer than six characters or a year that is no
// number, and a ":61:" line is refused on it. A month or day that is no number goes to ComponiData
// as 0.
QString Data6(const QString &testo)
{
    bool ok = false;
    const int aa = testo.mid(0, 2).toInt(&ok);
    if (!ok || testo.size() < 6)
        return QString();
    return CDate::ComponiData(CDate::CompletaAnno(aa), testo.mid(2, 2).toInt(), testo.mid(4, 2).toInt());
}

QString Arrotonda2(QString numero)
{
    // An MT940 amount may end in its decimal mark: "100," arrives here as "100." and is converted
    // as "100".
    if (numero.endsWith(QLatin1Char('.')))
        numero.chop(1);
    return CDecimal(numero).GetAsQString(kDueDecimali, true);
}

// Digits, a point and two decimals: an amount the rounding kept whole.
bool ImportoDueDecimali(const QString &importo)
{
    static const QRegularExpression semplice(QStringLiteral("^\\d+\\.\\d\\d$"));
    return semplice.match(importo).hasMatch();
}

// At most as many whole digits as the decimal type holds beside two
// decimals: a longer amount would be rounded to other digits.
bool CifreIntereAmmesse(const QString &importo)
{
    // "123.45" has its point at index 3, so three whole digits; without a point the entire length
    // counts.
    const int punto = importo.indexOf(QLatin1Char('.'));
    return (punto < 0 ? importo.size() : punto) <= 32;
}

} // namespace

// Turns subfield codes into separators: "?20Affitto?21Marzo" loses the leading "?20" and has "?21"
// replaced, giving "Affitto, Marzo". The leading code is removed before the general replacement,
// otherwise the text would begin with a comma. The letter codes go first because their pattern
// needs the question mark that ends them.
QString CD_ImportaMovimenti::PulisciSottocampi(const QString &testo)
{
    // Built once: a statement has a description per transaction.
    static const QRegularExpression codiceIniziale(QStringLiteral("^[A-Z] *\\d *\\d *\\?"));
    static const QRegularExpression codice(QStringLiteral("[A-Z] *\\d *\\d *\\?"));
    static const QRegularExpression sottocampoIniziale(QStringLiteral("^\\? *\\d *\\d"));
    // Spaces are allowed between the digits because UnisciDescrizione joins lines with a space: a
    // code broken over two lines, "?2" and "1Marzo", arrives as "?2 1Marzo" and still matches.
    static const QRegularExpression sottocampo(QStringLiteral("\\? *\\d *\\d"));
    QString t = testo;
    t.remove(codiceIniziale);
    t.replace(codice, QStringLiteral(", "));
    t.remove(sottocampoIniziale);
    t.replace(sottocampo, QStringLiteral(", "));
    return t;
}

// Joins the lines into one description. A line identical to an earlier one is dropped, wherever it
// stands, and the first occurrence keeps its place. Codes are cleaned after joining, so that those
// broken across lines are found.
QString CD_ImportaMovimenti::UnisciDescrizione(const QStringList &righe)
{
    QStringList uniche;
    for (const QString &r : righe)
        if (!uniche.contains(r))
            uniche.append(r);
    QString testo;
    for (const QString &r : uniche) {
        if (r.isEmpty())
            continue;
        // One space at most is added at a join; a line that already brings its own space gets
        // none.
        if (!testo.isEmpty() && !testo.endsWith(QLatin1Char(' ')) && !r.startsWith(QLatin1Char(' ')))
            testo += QLatin1Char(' ');
        testo += r;
    }
    return CStringTesto::GetCamelCasedString(PulisciSottocampi(testo), true);
}

// Decodes by byte order mark when there is one (UTF-8 or UTF-16), otherwise as Latin-1, where
// every byte gives exactly one character and decoding cannot fail.
bool CD_ImportaMovimenti::LeggiMT940(bool segnala)
{
    QFile file(m_nomeSorgente);
    if (!file.open(QIODevice::ReadOnly)) {
        if (segnala)
            SegnalaFileMancante();
        return false;
    }
    const QByteArray dati = file.readAll();
    QString testo;
    if (dati.startsWith("\xEF\xBB\xBF") || dati.startsWith("\xFF\xFE") || dati.startsWith("\xFE\xFF"))
        testo = QTextCodec::codecForUtfText(dati)->toUnicode(dati);
    else
        testo = QString::fromLatin1(dati.constData(), dati.size()); // NUL bytes too
    // A mark left in the text would stand before the first tag, and startsWith would not recognise
    // that line.
    if (!testo.isEmpty() && testo.at(0) == QChar(0xFEFF))
        testo.remove(0, 1);
    return LeggiMT940Testo(testo, segnala);
}

// Rows are created from a fully accepted record. On failure the local record is dropped, but
// parametri and m_totaleEstratto keep what was read up to then.
bool CD_ImportaMovimenti::LeggiMT940Testo(const QString &testoFile, bool segnala)
{
    ListaContCampo record;
    if (!LeggiMT940Record(testoFile, segnala, record))
        return false;
    CreaRigheEstratto(record);
    ImpostaDate();
    return true;
}

bool CD_ImportaMovimenti::LeggiMT940Record(const QString &testoFile,
                                          bool segnala,
                                          ListaContCampo &record)
{
    // Control characters other than line ends (a NUL among them) become
    // spaces: the fields stay readable text and no line ends early.
    QString testo = testoFile;
    // Characters are replaced one for one, never removed, because the tags below are read at fixed
    // positions.
    for (QChar &c : testo)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    // Every line, the last one too when it has no line break.
    static const QRegularExpression fineRiga(QStringLiteral("\\r\\n|\\n\\r|\\r|\\n"));
    // The two-character line ends come first in the pattern; otherwise "\r\n" would count as two
    // breaks and add an empty line, which ends a description.
    const QStringList righe = testo.split(fineRiga);
    record = ListaContCampo();
    // The header is the first record; transactions follow in file order.
    record.Aggiungi(IntestazioneEstratto());
    bool inSospeso = false, trovato = false, visto60F = false;
    ContCampo corrente;
    QString totale, apertura, chiusura, riferimento;
    bool statementAperto = false;
    int rigaErrore = 0;
    // Checks that closing minus opening equals the sum of the movements: from 100.00 to 150.00
    // they must total 50.00. The flag keeps a statement from being checked twice, since this is
    // called at ":60F:", at ":62F:" and at the end.
    auto chiudiEstratto = [&]() {
        if (!statementAperto)
            return;
        statementAperto = false;
        if (CStringNumero::ImportoSottrae(chiusura, apertura, kDueDecimali) != m_totaleEstratto)
            AvvisaSaldi(parametri.csIdEstratto, apertura, chiusura, m_totaleEstratto);
    };
    auto chiudi = [&]() {
        if (inSospeso) {
            record.Aggiungi(corrente);
            corrente.Svuota();
            inSospeso = false;
        }
    };
    AvvisiArrotondati arrotondati = AvvisiImporti();
    for (int i = 0; i < righe.size(); ++i) {
        const QString &riga = righe.at(i);
        const bool is60F = riga.startsWith(QLatin1String(":60F:"));
        // Closing at ":62F:" also keeps an ":86:" that follows the closing balance away from the
        // last transaction, because ":86:" is read while inSospeso is true.
        if (riga.startsWith(QLatin1String(":65:")) || riga.startsWith(QLatin1String(":61:"))
            || riga.startsWith(QLatin1String(":25:")) || riga.startsWith(QLatin1String(":62F:"))
            || is60F)
            chiudi(); // a pending transaction before a ":65:" is stored too
        if (riga.startsWith(QLatin1String(":61:"))) {
            trovato = true;
            inSospeso = true;
            corrente.Svuota();
            // Example for the steps below: "2401020103D123,45NMSCREF1//B77" gives value date
            // 240102, entry date 0103, a debit of 123.45 and the reference B77.
            const QString r = riga.mid(4);
            int p = 0;
            const QString dataValuta = Data6(r.mid(0, 6));
            p = 6;
            QString dataReg = dataValuta;
            // The entry date has no year, so it takes that of the value date, corrected around New
            // Year: value date 240102 with entry date 1230 means 30 December 2023.
            if (p < r.size() && r.at(p).isDigit() && dataValuta.size() == 8) {
                int anno = CDate::GetAnno(dataValuta);
                const QString mv = r.mid(2, 2), mr = r.mid(p, 2);
                if (mv == QLatin1String("01") && mr == QLatin1String("12"))
                    --anno;
                else if (mv == QLatin1String("12") && mr == QLatin1String("01"))
                    ++anno;
                dataReg = CDate::ComponiData(anno, mr.toInt(), r.mid(p + 2, 2).toInt());
                p += 4;
            } else if (r.mid(p, 4) == QLatin1String("    ")) {
                p += 4; // the optional entry date left blank
            }
            bool storno = false;
            // A leading R marks a reversal and turns the direction round: RD is booked as a
            // credit, RC as a debit.
            if (p < r.size() && r.at(p) == QLatin1Char('R')) {
                storno = true;
                ++p;
            }
            const QChar segno = p < r.size() ? r.at(p) : QChar();
            ++p;
            // Skips the optional funds letter between mark and amount: "CR12,50" is a credit of
            // 12.50.
            if (p < r.size() && !r.at(p).isDigit())
                ++p;
            // The decimal mark is a comma; some banks write a point. A
            // text with both has two marks and is refused below.
            QString importo;
            while (p < r.size()
                   && (r.at(p).isDigit() || r.at(p) == QLatin1Char(',')
                       || r.at(p) == QLatin1Char('.'))) {
                importo += r.at(p) == QLatin1Char(',') ? QLatin1Char('.') : r.at(p);
                ++p;
            }
            // Bank reference after "//", else the owner's unless NONREF.
            const int barre = r.indexOf(QLatin1String("//"), p);
            // The four characters after the amount are the transaction type and are not part of
            // the reference.
            QString rifProprio = r.mid(p + 4, barre < 0 ? -1 : barre - p - 4).trimmed();
            QString rifBanca = barre < 0 ? QString() : r.mid(barre + 2).trimmed();
            riferimento = !rifBanca.isEmpty() ? rifBanca
                          : rifProprio == QLatin1String("NONREF") ? QString() : rifProprio;
            // A bad line does not stop the loop. The first line number is kept for the message,
            // and the result is refused at the end, so the incomplete transaction is never turned
            // into a row.
            if (dataValuta.isEmpty() || (segno != QLatin1Char('C') && segno != QLatin1Char('D'))
                || importo.isEmpty() || importo == QLatin1String(".")
                || importo.count(QLatin1Char('.')) > 1) {
                if (rigaErrore == 0)
                    rigaErrore = i + 1;
                continue;
            }
            const bool addebito = (segno == QLatin1Char('D')) != storno;
            if (!CifreIntereAmmesse(importo)) {
                if (rigaErrore == 0)
                    rigaErrore = i + 1;
                continue;
            }
            // The amount as read is kept for the warning: 12.345 is booked as 12.35 and reported.
            // "100." is compared as "100.0" and causes no warning.
            const QString letto = importo;
            importo = Arrotonda2(importo);
            // More digits than the decimal type holds give no plain amount.
            if (!ImportoDueDecimali(importo)) {
                if (rigaErrore == 0)
                    rigaErrore = i + 1;
                continue;
            }
            const QString scritto = letto.endsWith(QLatin1Char('.')) ? letto + QLatin1Char('0') : letto;
            if (segnala && CDecimal(importo) != CDecimal(scritto))
                arrotondati.Aggiungi([&] {
                    return tr("Line %1: the amount %2 has more than two decimals and is booked as %3")
                        .arg(i + 1)
                        .arg(letto)
                        .arg(importo);
                });
            corrente.SetValore(1, dataReg);
            corrente.SetValore(6, dataValuta);
            // Credits go to field 3 and debits to field 4, both without a sign; the direction
            // affects the totals below.
            corrente.SetValore(addebito ? 4 : 3, importo);
            corrente.SetValore(7, riferimento);
            // Two sums run side by side: m_totaleEstratto restarts at each accepted ":60F:" for
            // the balance check, while totale covers the whole text.
            m_totaleEstratto = addebito ? CStringNumero::ImportoSottrae(m_totaleEstratto, importo, kDueDecimali)
                                        : CStringNumero::ImportoAddiziona(m_totaleEstratto, importo, kDueDecimali);
            totale = addebito ? CStringNumero::ImportoSottrae(totale, importo, kDueDecimali)
                              : CStringNumero::ImportoAddiziona(totale, importo, kDueDecimali);
            QStringList linee;
            // Untagged lines after ":61:" serve as a first description, which a following ":86:"
            // or ":NS:" may replace. The index i stays where it is: the main loop meets these
            // lines again and ignores them, as they carry no tag.
            int j = i + 1;
            for (; j < righe.size() && !righe.at(j).isEmpty() && !righe.at(j).startsWith(QLatin1Char(':')); ++j)
                linee.append(righe.at(j));
            if (j < righe.size() && !linee.isEmpty()) {
                corrente.SetValore(2, UnisciDescrizione(linee));
                corrente.SetValore(5, linee.join(QLatin1Char('\n')));
            }
            continue;
        }
        if (riga.startsWith(QLatin1String(":62F:")) || is60F) {
            // Fixed layout, as in ":60F:C240101EUR1000,00": sign at 5, date at 6, currency at 12,
            // amount from 15. A currency already set is kept.
            if (parametri.csDivisa.isEmpty())
                parametri.csDivisa = riga.mid(12, 3);
            const QString data = Data6(riga.mid(6, 6));
            QString importo = riga.mid(15).trimmed();
            // One comma is converted; an amount with a second mark, such as "1.000,00", then fails
            // the pattern and the line is refused.
            const int virgola = importo.indexOf(QLatin1Char(','));
            if (virgola >= 0)
                importo[virgola] = QLatin1Char('.');
            // A balance the decimal type cannot hold is no balance of zero.
            static const QRegularExpression saldo(QStringLiteral("^\\d+(\\.\\d*)?$"));
            if (!importo.isEmpty()
                && (!saldo.match(importo).hasMatch() || !CifreIntereAmmesse(importo))) {
                if (rigaErrore == 0)
                    rigaErrore = i + 1;
                continue;
            }
            importo = Arrotonda2(importo);
            if (!importo.isEmpty() && !ImportoDueDecimali(importo)) {
                if (rigaErrore == 0)
                    rigaErrore = i + 1;
                continue;
            }
            if (riga.mid(5, 1) == QLatin1String("D"))
                importo = CStringNumero::ImportoInvertiSegno(importo);
            if (is60F) {
                // The previous statement must be checked before its sum and opening balance are
                // overwritten here.
                chiudiEstratto();
                statementAperto = true;
                m_totaleEstratto.clear();
                apertura = importo;
                // With several statements in one text, the opening balance comes from the first
                // ":60F:" and the closing balance from the last ":62F:", so together they span the
                // whole text.
                if (!visto60F) {
                    parametri.csSaldoApertura = importo;
                    parametri.csDataSaldoApertura = data;
                }
                visto60F = true;
            } else {
                chiusura = importo;
                parametri.csSaldoChiusura = importo;
                parametri.csDataSaldoChiusura = data;
                chiudiEstratto();
            }
            continue;
        }
        if (riga.startsWith(QLatin1String(":25:")))
            parametri.csContoEstratto = riga.mid(4);
        else if (riga.startsWith(QLatin1String(":28C:")))
            parametri.csIdEstratto = riga.mid(5);
        else if (riga.startsWith(QLatin1String(":28:")))
            parametri.csIdEstratto = riga.mid(4);
        else if (inSospeso && (riga.startsWith(QLatin1String(":86:")) || riga.startsWith(QLatin1String(":NS:")))) {
            const bool ns = riga.startsWith(QLatin1String(":NS:"));
            // The text starts after the tag, for ":NS:" also after the two-digit number that
            // follows it.
            QStringList linee;
            if (!ns && riga.size() > 4)
                linee.append(riga.mid(4));
            if (ns && riga.size() > 6)
                linee.append(riga.mid(6));
            QString sotto17;
            int j = i + 1;
            for (; j < righe.size(); ++j) {
                QString l = righe.at(j);
                // Repeated ":86:" lines continue the same description; any other tag or an empty
                // line ends it.
                if (!ns && l.startsWith(QLatin1String(":86:")))
                    l = l.mid(4);
                else if (l.isEmpty() || l.startsWith(QLatin1Char(':')))
                    break;
                if (ns) {
                    // Of the numbered ":NS:" lines, those up to 14 go into the description, 17 is
                    // set aside and the others above 14 are dropped. A prefix that is no number
                    // counts as 0 and is kept.
                    const int numero = l.left(2).toInt();
                    l = l.mid(2);
                    if (numero == 17 && !l.isEmpty()) {
                        sotto17 = l;
                        continue;
                    }
                    if (numero > 14)
                        continue;
                }
                if (!l.isEmpty())
                    linee.append(l);
            }
            // The loop's own increment then lands on the line that ended the description, so its
            // tag is not skipped.
            i = j - 1;
            if (!sotto17.isEmpty()) {
                if (linee.isEmpty()) {
                    linee.append(sotto17);
                } else {
                    // Subfield 17 goes in front without its outer numbers: "00123 ALFA SRL 45"
                    // becomes "ALFA SRL". When it is the sole text it is used as it stands.
                    static const QRegularExpression numeroIniziale(QStringLiteral("^\\d+ +"));
                    static const QRegularExpression numeroFinale(QStringLiteral(" +\\d+$"));
                    sotto17.remove(numeroIniziale);
                    sotto17.remove(numeroFinale);
                    linee.prepend(sotto17);
                }
            }
            const QString descrizione = UnisciDescrizione(linee);
            // An empty description leaves the one taken from the lines after ":61:", while field 5
            // is replaced in either case.
            if (!descrizione.isEmpty())
                corrente.SetValore(2, descrizione);
            corrente.SetValore(5, linee.join(QLatin1Char('\n')));
        }
    }
    // No tag follows the last transaction when the text simply ends, so it is stored here.
    chiudi();
    chiudiEstratto();
    arrotondati.Chiudi();
    // A text without any ":61:" is refused too, with no line number to report.
    if (!trovato || rigaErrore > 0) {
        FormatoNonValido(segnala, rigaErrore > 0 ? tr("line %1").arg(rigaErrore) : QString());
        return false;
    }
    parametri.csTotaleMovimenti = totale;
    return true;
}
