/*
 * Reads an ISO 20022 camt.052, camt.053 or camt.054 XML file into a list of row records, which
 * LeggiCamt hands to CreaRigheEstratto only when the whole file has been accepted. LeggiCamt loops
 * over the statements, LeggiCamtEstratto reads the account, balances and entries of one, and
 * LeggiCamtDettaglio reads one transaction inside an entry. Rows are appended by
 * AggiungiRigaEstratto, which also keeps m_totaleEstratto for the balance check. A bad amount or
 * booking date doesn't stop the reading: m_rigaErrore keeps the first offending line and LeggiCamt
 * rejects the file at the end.
 */
#include "korapp/contbase/import/cd_importamovimenti.h"

#include "base/file/tipofile.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contamsg.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/systemmsg.h"

#include <QDate>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Shared by the running totals and by DifferenzaSaldi, so that both sides of the balance check are
// rounded alike.
const CArrotonda kDueDecimali(2, CArrotonda::ARROT_HALF_UP);

// A missing child gives a null element, whose own children are null and whose text is empty, so
// calls can be nested without a check at each level.
QDomElement Figlio(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome));
}

// Follows a path such as "Btch/MsgId" through the first matching child at each level; empty when a
// step is missing.
QString Testo(const QDomElement &e, const char *percorso)
{
    QDomElement corrente = e;
    for (const QString &parte : QString::fromLatin1(percorso).split(QLatin1Char('/'))) {
        corrente = corrente.firstChildElement(parte);
        if (corrente.isNull())
            return QString();
    }
    return corrente.text();
}

// yyyymmdd of an ISO 8601 date or date-time; empty when there is none.
QString DataIso(const QString &testo)
{
    // Ten characters are just the date, so a time or zone after it is dropped:
    // "2024-03-05T10:15:00+01:00" gives "20240305".
    const QDate data = QDate::fromString(testo.trimmed().left(10), Qt::ISODate);
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// Digits with an optional decimal part after a point: "12.50" passes, while "-5", "1,50", ".5" and
// an empty text fail. A sign is not accepted because the direction comes from CdtDbtInd.
bool ImportoSemplice(const QString &testo)
{
    static const QRegularExpression re(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return re.match(testo.trimmed()).hasMatch();
}

QString Ridotto(QString testo)
{
    // One replace pass only halves a run of blanks, four become two, so it repeats until no pair
    // is left.
    while (testo.contains(QLatin1String("  ")))
        testo.replace(QLatin1String("  "), QLatin1String(" "));
    return CStringTesto::GetCamelCasedString(testo, true);
}

} // namespace

// Appends one row. The amount comes without a sign: addebito puts it in field 4, otherwise it goes
// in field 3. The marker in dettaglio is "S" for an entry that is split up, "D" for one of its
// parts and empty for a row that stands alone.
void CD_ImportaMovimenti::AggiungiRigaEstratto(const QString &dataReg,
                                               const QString &dataValuta,
                                               const QString &dettaglio,
                                               const QString &riferimento,
                                               const QString &descrizione,
                                               const QString &importo,
                                               bool addebito,
                                               ListaContCampo &record)
{
    ContCampo campi;
    campi.SetValore(1, dataReg);
    campi.SetValore(6, dataValuta);
    campi.SetValore(7, riferimento);
    campi.SetValore(8, dettaglio);
    campi.SetValore(2, Ridotto(descrizione));
    campi.SetValore(addebito ? 4 : 3, importo);
    // Parts are left out of the total because their "S" row already carries the full amount. An
    // entry of 300 split into 100 and 200 adds 300, not 600.
    if (dettaglio != QLatin1String("D"))
        m_totaleEstratto = addebito
                               ? CStringNumero::ImportoSottrae(m_totaleEstratto, importo, kDueDecimali)
                               : CStringNumero::ImportoAddiziona(m_totaleEstratto, importo, kDueDecimali);
    record.Aggiungi(campi);
}

// Returns true only after the rows have been created. On failure parametri may already hold values
// read from the file, so callers should use it only after true.
bool CD_ImportaMovimenti::LeggiCamt(bool segnala)
{
    if (!QFileInfo(m_nomeSorgente).isFile()) {
        parametri.stato = ImportaMov_Parametri::STATO_FILE_MANCANTE;
        if (segnala)
            SegnalaFileMancante();
        return false;
    }
    parametri.AzzeraRisultati();
    QFile file(m_nomeSorgente);
    // A file that can't be opened leaves the data empty, which setContent then refuses like any
    // malformed document.
    const QByteArray dati = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A document type may declare entities: refused before any is expanded.
    {
        QXmlStreamReader lettore(dati);
        // A document type can only stand before the root element, so the scan ends at the first
        // start element. A syntax error ends it too, and setContent reports that below.
        while (!lettore.atEnd() && !lettore.isStartElement()) {
            lettore.readNext();
            if (lettore.isDTD()) {
                FormatoNonValido(segnala, tr("line %1").arg(lettore.lineNumber()));
                return false;
            }
        }
    }
    QDomDocument documento;
    QString errore;
    int riga = 0, colonna = 0;
    // The true switches on namespace processing; without it namespaceURI() and localName() below
    // would be empty.
    if (!documento.setContent(dati, true, &errore, &riga, &colonna)) {
        FormatoNonValido(segnala, tr("line %1").arg(riga));
        return false;
    }
    const QDomElement radice = documento.documentElement();
    const QString ns = radice.namespaceURI();
    if (radice.localName().toLower() != QLatin1String("document")
        || !ns.contains(QLatin1String("camt.05"))) {
        FormatoNonValido(segnala, QString());
        return false;
    }
    ListaContCampo record;
    record.Aggiungi(IntestazioneEstratto());
    const char *contenitore = nullptr;
    const char *estratto = nullptr;
    // The namespace decides which two element names to look for. Below that level the three
    // message types are read by the same code.
    if (ns.contains(QLatin1String("camt.052"))) {
        contenitore = "BkToCstmrAcctRpt";
        estratto = "Rpt";
    } else if (ns.contains(QLatin1String("camt.053"))) {
        contenitore = "BkToCstmrStmt";
        estratto = "Stmt";
    } else if (ns.contains(QLatin1String("camt.054"))) {
        contenitore = "BkToCstmrDbtCdtNtfctn";
        estratto = "Ntfctn";
    } else {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
            msgMgr->SetMsgDisplay(true);
            msgMgr->AggiungiMsgTestoExtra(ContaMsg(ContaMsg::ISO20022_NOTCAMT053), m_nomeSorgente);
        }
        return false;
    }
    QDomElement gruppo = Figlio(radice, contenitore);
    // Only the header of the first container is read. The id is provisional: a statement with its
    // own ElctrncSeqNb replaces it.
    const QDomElement intestazione = Figlio(gruppo, "GrpHdr");
    parametri.csIdEstratto = Testo(intestazione, "MsgId");
    parametri.csDataCreazione = DataIso(Testo(intestazione, "CreDtTm"));
    // Must be zero before the loop, because the readers below store a line only while it is still
    // zero.
    m_rigaErrore = 0;
    QString totale;
    bool primaApertura = true;
    for (; !gruppo.isNull(); gruppo = gruppo.nextSiblingElement(QLatin1String(contenitore)))
        for (QDomElement e = Figlio(gruppo, estratto); !e.isNull();
             e = e.nextSiblingElement(QLatin1String(estratto))) {
            // Each statement is checked against its own balances; the
            // information keeps the first opening and the last closing.
            const QString apertura = parametri.csSaldoApertura;
            const QString dataApertura = parametri.csDataSaldoApertura;
            const QString chiusura = parametri.csSaldoChiusura;
            const QString dataChiusura = parametri.csDataSaldoChiusura;
            parametri.csSaldoApertura.clear();
            parametri.csDataSaldoApertura.clear();
            parametri.csSaldoChiusura.clear();
            parametri.csDataSaldoChiusura.clear();
            // Restarted for each statement; the sum over the whole file is built in totale.
            m_totaleEstratto.clear();
            // The reader stands first so that it runs for every statement; the comparison follows
            // only when both balances were found. A difference leads to AvvisaSaldi but does not
            // reject the file.
            if (LeggiCamtEstratto(e, record)
                && parametri.DifferenzaSaldi(kDueDecimali) != m_totaleEstratto)
                AvvisaSaldi(parametri.csIdEstratto, parametri.csSaldoApertura,
                            parametri.csSaldoChiusura, m_totaleEstratto);
            totale = CStringNumero::ImportoAddiziona(totale, m_totaleEstratto, kDueDecimali);
            // Once an opening balance has been kept, later ones are put back to it. With
            // statements running 100 to 150 and 150 to 180, the result is opening 100 and closing
            // 180.
            if (!primaApertura) {
                parametri.csSaldoApertura = apertura;
                parametri.csDataSaldoApertura = dataApertura;
            } else if (!parametri.csSaldoApertura.isEmpty() || !parametri.csDataSaldoApertura.isEmpty()) {
                // Set only by a statement that has an opening amount or date, so a first statement
                // without one leaves the place to the next.
                primaApertura = false;
            }
            // A statement without a closing balance must not wipe out the one found earlier.
            if (parametri.csSaldoChiusura.isEmpty() && parametri.csDataSaldoChiusura.isEmpty()) {
                parametri.csSaldoChiusura = chiusura;
                parametri.csDataSaldoChiusura = dataChiusura;
            }
        }
    parametri.csTotaleMovimenti = totale;
    // Checked before CreaRigheEstratto, so a file with a bad value creates no rows, even if its
    // other entries were readable.
    if (m_rigaErrore > 0) {
        FormatoNonValido(segnala, tr("line %1").arg(m_rigaErrore));
        return false;
    }
    CreaRigheEstratto(record);
    return true;
}

// Reads one statement and returns whether both an opening and a closing balance were found. The
// caller must clear the balances first, since CLAV is accepted only while csSaldoChiusura is
// empty.
bool CD_ImportaMovimenti::LeggiCamtEstratto(const QDomElement &estratto, ListaContCampo &record)
{
    const QDomElement conto = Figlio(estratto, "Acct");
    if (!conto.isNull()) {
        const QDomElement id = Figlio(conto, "Id");
        if (!id.isNull()) {
            // The first child is taken whatever its name, so an account without an IBAN still gets
            // an identifier.
            parametri.csContoEstratto = id.firstChildElement().text();
            if (!Figlio(id, "IBAN").isNull())
                parametri.csIban = Figlio(id, "IBAN").text();
        }
        const QDomElement titolare = Figlio(conto, "Ownr");
        if (!Figlio(titolare, "Nm").isNull())
            parametri.csTitolare = Figlio(titolare, "Nm").text();
        if (!Figlio(conto, "Ccy").isNull())
            parametri.csDivisa = Figlio(conto, "Ccy").text();
    }
    if (!Figlio(estratto, "ElctrncSeqNb").isNull())
        parametri.csIdEstratto = Figlio(estratto, "ElctrncSeqNb").text();
    bool apertura = false, chiusura = false;
    for (QDomElement bal = Figlio(estratto, "Bal"); !bal.isNull();
         bal = bal.nextSiblingElement(QStringLiteral("Bal"))) {
        // The code may sit in either of two alternative elements, so the first child is read
        // without naming it. A balance without a code is skipped.
        const QDomElement codice = Figlio(Figlio(bal, "Tp"), "CdOrPrtry").firstChildElement();
        if (codice.isNull())
            continue;
        QString importo = Testo(bal, "Amt").trimmed();
        if (!ImportoSemplice(importo) && m_rigaErrore == 0)
            m_rigaErrore = Figlio(bal, "Amt").lineNumber();
        // Amounts are unsigned in the file: "250.00" marked DBIT becomes a negative balance.
        if (Testo(bal, "CdtDbtInd") == QLatin1String("DBIT"))
            importo = CStringNumero::ImportoSetSegnoNegativo(importo);
        // The first child may be a plain date or a date-time; DataIso accepts both.
        const QString data = DataIso(Figlio(bal, "Dt").firstChildElement().text());
        const QString c = codice.text();
        // CLBD wins over CLAV in either order: it overwrites a value already stored, while CLAV
        // only fills an empty one.
        if (c == QLatin1String("OPBD")) {
            parametri.csSaldoApertura = importo;
            parametri.csDataSaldoApertura = data;
            apertura = true;
        } else if (c == QLatin1String("CLBD")
                   || (c == QLatin1String("CLAV") && parametri.csSaldoChiusura.isEmpty())) {
            parametri.csSaldoChiusura = importo;
            parametri.csDataSaldoChiusura = data;
            chiusura = true;
        }
    }
    for (QDomElement ntry = Figlio(estratto, "Ntry"); !ntry.isNull();
         ntry = ntry.nextSiblingElement(QStringLiteral("Ntry"))) {
        const QDomElement amt = Figlio(ntry, "Amt");
        const QString importo = amt.text().trimmed();
        // When the amount element itself is missing, the error points to the entry instead.
        if (!ImportoSemplice(importo) && m_rigaErrore == 0)
            m_rigaErrore = amt.isNull() ? ntry.lineNumber() : amt.lineNumber();
        // Anything other than DBIT is treated as a credit.
        const bool addebito = Testo(ntry, "CdtDbtInd") == QLatin1String("DBIT");
        // With no currency on the account, the first entry that names one supplies it.
        if (parametri.csDivisa.isEmpty())
            parametri.csDivisa = amt.attribute(QStringLiteral("Ccy"));
        QString dataReg, dataValuta;
        // A missing booking date is accepted and stays empty, but one that is present and
        // unreadable rejects the file. An unreadable value date is merely left empty.
        const QDomElement bookg = Figlio(ntry, "BookgDt");
        if (!bookg.isNull()) {
            dataReg = DataIso(bookg.firstChildElement().text());
            if (dataReg.isEmpty() && m_rigaErrore == 0)
                m_rigaErrore = bookg.lineNumber();
        }
        if (!Figlio(ntry, "ValDt").isNull())
            dataValuta = DataIso(Figlio(ntry, "ValDt").firstChildElement().text());
        QString riferimento = Testo(ntry, "AcctSvcrRef");
        QString testo = Testo(ntry, "AddtlNtryInf");
        const QDomElement dettagli = Figlio(ntry, "NtryDtls");
        const QString batch = Testo(dettagli, "Btch/MsgId");
        int numero = 0;
        // Counted before any row is written, since the number decides the layout: none gives one
        // plain row, one gives a single merged row, and three give an "S" row followed by three
        // "D" rows.
        for (QDomElement tx = Figlio(dettagli, "TxDtls"); !tx.isNull();
             tx = tx.nextSiblingElement(QStringLiteral("TxDtls")))
            ++numero;
        if (numero > 1) {
            AggiungiRigaEstratto(dataReg, dataValuta, QStringLiteral("S"), riferimento, testo, importo,
                                 addebito, record);
            riferimento.clear();
            testo.clear();
        }
        for (QDomElement tx = Figlio(dettagli, "TxDtls"); !tx.isNull();
             tx = tx.nextSiblingElement(QStringLiteral("TxDtls")))
            LeggiCamtDettaglio(tx, dataReg, dataValuta, riferimento, testo, importo, batch, numero,
                               addebito, record);
        // Without details (or without NtryDtls) the entry stands alone.
        if (numero == 0)
            AggiungiRigaEstratto(dataReg, dataValuta, QString(), riferimento, testo, importo,
                                 addebito, record);
    }
    // A statement without both balances (a notification) is not checked.
    return apertura && chiusura;
}

// Turns one transaction into one row. When it is the only one (numero is 1), the amount, reference
// and leading text come from the entry; otherwise it uses its own and is marked "D".
void CD_ImportaMovimenti::LeggiCamtDettaglio(const QDomElement &tx,
                                             const QString &dataReg,
                                             const QString &dataValuta,
                                             const QString &riferimentoEntrata,
                                             const QString &testoEntrata,
                                             const QString &importoEntrata,
                                             const QString &batch,
                                             int numero,
                                             bool addebito,
                                             ListaContCampo &record)
{
    const QString rifDettaglio = Testo(tx, "Refs/AcctSvcrRef");
    // This amount matters only for split entries. If AmtDtls exists, its TxAmt replaces the direct
    // amount.
    QString importo = Testo(tx, "Amt").trimmed();
    if (!Figlio(tx, "AmtDtls").isNull())
        importo = Testo(tx, "AmtDtls/TxAmt/Amt").trimmed();
    QString parte;
    const QDomElement parti = Figlio(tx, "RltdPties");
    if (!parti.isNull()) {
        // The other side of the payment comes first: the creditor for a debit, the debtor for a
        // credit, and the ultimate party before the direct one. The own side is the last resort.
        const char *debito[] = {"UltmtCdtr", "Cdtr", "UltmtDbtr", "Dbtr"};
        const char *credito[] = {"UltmtDbtr", "Dbtr", "UltmtCdtr", "Cdtr"};
        QDomElement p;
        for (const char *nome : addebito ? debito : credito) {
            p = Figlio(parti, nome);
            if (!p.isNull())
                break;
        }
        if (!p.isNull()) {
            parte = Testo(p, "Nm");
            // With an address the party reads like "Name, Town, CH. ", without one just "Name".
            const QDomElement adr = Figlio(p, "PstlAdr");
            if (!adr.isNull()) {
                if (!Figlio(adr, "TwnNm").isNull())
                    parte += QStringLiteral(", ") + Testo(adr, "TwnNm");
                if (!Figlio(adr, "Ctry").isNull())
                    parte += QStringLiteral(", ") + Testo(adr, "Ctry");
                parte += QStringLiteral(". ");
            }
        }
    }
    QString ref;
    const QDomElement refs = Figlio(tx, "Refs");
    // The order is the priority, and the first element present ends the search, even if it is
    // empty. In that case the structured reference below can still fill ref.
    if (!refs.isNull())
        for (const char *nome : {"TxId", "InstrId", "ChqNb", "MndtId", "MsgId"})
            if (!Figlio(refs, nome).isNull()) {
                ref = Testo(refs, nome);
                break;
            }
    const QDomElement rmt = Figlio(tx, "RmtInf");
    if (!rmt.isNull()) {
        // Collects the free-text lines up to the first empty one. The marker "?REJECT?0" is
        // blanked but doesn't end the loop, because the next line is read afterwards.
        QDomElement ustrd = Figlio(rmt, "Ustrd");
        QString corrente = ustrd.text().trimmed();
        while (!corrente.isEmpty()) {
            if (corrente == QLatin1String("?REJECT?0"))
                corrente.clear();
            if (!parte.isEmpty() && !corrente.isEmpty())
                parte += QStringLiteral(" / ");
            // With a party before it this leaves two blanks, as in "Name /  Invoice 5"; Ridotto
            // folds them when the row is added.
            parte += QLatin1Char(' ') + corrente;
            ustrd = ustrd.nextSiblingElement(QStringLiteral("Ustrd"));
            corrente = ustrd.text();
        }
        // Used only when no identifier was found above; stops at the first structured reference
        // that isn't empty.
        for (QDomElement strd = Figlio(rmt, "Strd"); ref.isEmpty() && !strd.isNull();
             strd = strd.nextSiblingElement(QStringLiteral("Strd")))
            ref = Testo(strd, "CdtrRefInf/Ref");
    }
    QString descrizione, riferimento, dettaglio;
    if (numero == 1) {
        descrizione = testoEntrata;
        if (!testoEntrata.isEmpty())
            descrizione += QStringLiteral(" / ");
        descrizione += parte;
        // The entry's amount has already been checked, and it is the one the balance check must
        // count.
        importo = importoEntrata;
        riferimento = riferimentoEntrata;
    } else {
        descrizione = parte;
        riferimento = rifDettaglio;
        dettaglio = QStringLiteral("D");
        // Needed only here, since the transaction's own amount is not used when it stands alone.
        if (!ImportoSemplice(importo) && m_rigaErrore == 0)
            m_rigaErrore = tx.lineNumber();
    }
    // The batch id belongs to the entry, so it is repeated on each of its transactions. The
    // separator is left out when nothing precedes it.
    if (!batch.isEmpty())
        descrizione += (descrizione.isEmpty() ? QString() : QStringLiteral(" / "))
                       + QStringLiteral("MsgId: ") + batch;
    if (!ref.isEmpty())
        descrizione += (descrizione.isEmpty() ? QString() : QStringLiteral(" / "))
                       + QStringLiteral("Ref: ") + ref;
    AggiungiRigaEstratto(dataReg, dataValuta, dettaglio, riferimento, descrizione, importo, addebito,
                         record);
}
