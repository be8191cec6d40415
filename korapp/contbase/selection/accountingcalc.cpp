/*
 * Turns account and VAT code expressions into positions of journal rows, and sums those rows into
 * balances held in a ContCampo. A selection also fills in what its parameters left open, and the
 * summing step reads those values back, so both steps must be given the same parameter object.
 * Where the journal offers numeric row data, a quicker road replaces the reading of texts and must
 * agree with it. The description lookups at the end read the tables directly and need no journal.
 */
#include "korapp/contbase/selection/accountingcalc.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/importofisso.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/accountingcalcrighe.h"
#include "korapp/contbase/selection/accountingfilter.h"
#include "system/cdecimal.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

using J = JournalTransactions;

// Columns of the accounts and categories tables.
constexpr int kGruppo = 1010;
// Column numbers hold per table: 1011 is the account here and the VAT code below, 1014 the Gr here
// and the rate in a rate row. A constant is valid only with the table it is listed for.
constexpr int kConto = 1011;
constexpr int kClasseBase = 1013;
constexpr int kGr = 1014;
constexpr int kDivisa = 1050;
constexpr int kDescrizioneTotali = 1010; // key of the Totals rows
// Columns of the VAT codes table, of transactions and of the rate rows.
constexpr int kCodiceIva = 1011;
constexpr int kImportoIva = 1115;
constexpr int kIvaRegistrata = 1117;
constexpr int kIvaNonDeducibile = 1126;
constexpr int kCambio = 1014;

const QString kPrefissoGr = QStringLiteral("Gr=");
const QString kPrefissoGrC = QStringLiteral("GrC=");
const QString kPrefissoClasse = QStringLiteral("BClass=");

enum TipoPezzo : int { PezzoValori, PezzoGruppi, PezzoGruppiCategorie, PezzoClassi };

// The kind of a ":" piece of an account expression and its text after the prefix.
TipoPezzo ClassificaPezzo(const QString &pezzo, QString &resto)
{
    // The order of the tests is free, since "Gr=" is no prefix of "GrC=". "Gr=10|11" gives
    // PezzoGruppi with "10|11" as the rest. The prefixes are case-sensitive, so "gr=10" remains a
    // plain value.
    for (const auto &[prefisso, tipo] : {std::pair(kPrefissoGr, PezzoGruppi),
                                         std::pair(kPrefissoGrC, PezzoGruppiCategorie),
                                         std::pair(kPrefissoClasse, PezzoClassi)}) {
        if (pezzo.startsWith(prefisso)) {
            resto = pezzo.mid(prefisso.size()).trimmed();
            return tipo;
        }
    }
    resto = pezzo;
    return PezzoValori;
}

// The alternatives of one piece: "1000 | 1010" gives "1000" and "1010".
QStringList Valori(const QString &testo)
{
    QStringList valori = testo.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (QString &valore : valori)
        valore = valore.trimmed();
    return valori;
}

// Both sides of a comparison have to pass through here with the same flag; a filter folded to
// upper case never meets a row text that is not.
QString Maiuscolo(const QString &testo, bool caseSensitive)
{
    return caseSensitive ? testo : testo.toUpper();
}

// Accounts of the table whose Gr chain holds a group that one of the patterns matches.
QStringList ContiDeiGruppi(const KDTabDati *tabella, const QStringList &codici, bool caseSensitive)
{
    QStringList conti;
    if (!tabella || codici.isEmpty())
        return conti;
    QList<QRegularExpression> modelli;
    for (const QString &codice : codici)
        modelli.append(AccountingFilter::wildcard(Maiuscolo(codice, caseSensitive)));
    const RigaList &righe = tabella->GetRighe();
    QMap<QString, QString> percorsi;
    // The chains come back as one text per group, with the groups joined by "/".
    CalcolaPercorsiGruppi(righe, kGruppo, kGr, percorsi);
    // Accounts with the same Gr share one result, so the patterns run over a group's chain only
    // once.
    QHash<QString, bool> esiti;
    const auto gruppoSelezionato = [&](const QString &gruppo) {
        const auto it = esiti.constFind(gruppo);
        if (it != esiti.cend())
            return *it;
        const auto percorso = percorsi.constFind(gruppo);
        // A group without a path stands for itself. With the path "1/10/101" the patterns are
        // tried on 1, 10 and 101 in turn, so "Gr=1" also selects the accounts whose Gr is 101.
        const QStringList catena = percorso == percorsi.cend()
                                       ? QStringList(gruppo)
                                       : percorso->split(QLatin1Char('/'), Qt::SkipEmptyParts);
        bool trovato = false;
        for (const QString &anello : catena) {
            const QString testo = Maiuscolo(anello, caseSensitive);
            trovato =
                std::any_of(modelli.cbegin(), modelli.cend(), [&](const QRegularExpression &m) {
                    return m.match(testo).hasMatch();
                });
            if (trovato)
                break;
        }
        esiti.insert(gruppo, trovato);
        return trovato;
    };
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &conto = riga.CampoDatiGetRef(kConto);
        const QString &gr = riga.CampoDatiGetRef(kGr);
        if (!conto.isEmpty() && !gr.isEmpty() && gruppoSelezionato(gr))
            conti.append(conto);
    }
    return conti;
}

// Text that is no whole number gives -1. ContiDelleClassi keeps only requested classes from 0 up,
// so a row with an unreadable class can never match.
int NumeroClasse(const QString &testo)
{
    bool ok = false;
    const int classe = testo.trimmed().toInt(&ok);
    return ok ? classe : -1;
}

// Ordinary accounts of the table whose BClass is one of the classes.
QStringList ContiDelleClassi(const KDTabDati *tabella, const QStringList &classi)
{
    QStringList conti;
    if (!tabella || classi.isEmpty())
        return conti;
    QSet<int> numeri;
    for (const QString &classe : classi) {
        const int numero = NumeroClasse(classe);
        if (numero >= 0)
            numeri.insert(numero);
    }
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &conto = riga.CampoDatiGetRef(kConto);
        const QString &classe = riga.CampoDatiGetRef(kClasseBase);
        // Classes are compared as numbers, so "01" and "1" are the same. Codes of another type,
        // such as cost centres and segments, stay out even when their row carries the class.
        if (!conto.isEmpty() && !classe.isEmpty() && GetTipoContoDaCodice(conto) == CODICE_CONTO
            && numeri.contains(NumeroClasse(classe)))
            conti.append(conto);
    }
    return conti;
}

// Account and cost-centre codes into slot 0, segment codes into the slot of their level.
void AggiungiCodici(const QStringList &codici, bool caseSensitive, AccountingFilter &filtro)
{
    for (const QString &codice : codici) {
        const QString testo = Maiuscolo(codice, caseSensitive);
        const int tipo = GetTipoContoDaCodice(codice);
        // The range test relies on the cost centre types being numbered directly after
        // CODICE_CONTO, up to CODICE_CENTRO_COSTO3.
        if (tipo >= CODICE_CONTO && tipo <= CODICE_CENTRO_COSTO3) {
            filtro.values[0].insert(testo);
        } else if (tipo == CODICE_SEGMENTO) {
            // The level is also the slot and the section between the colons: "::ABC" at level 2
            // puts "ABC" into slot 2. Slot 0 belongs to the accounts, so a level below 1 is
            // dropped, as is one beyond the last slot.
            const int livello = GetLivelloSegmento(codice);
            if (livello >= 1 && livello < AccountingFilter::SlotCount)
                filtro.values[size_t(livello)].insert(
                    testo.section(QLatin1Char(':'), livello, livello));
        }
    }
}

// The account type a reference code selects; -1 for none.
int TipoContoDaRiferimento(const QString &codice)
{
    switch (GetTipoContoDaCodice(codice)) {
    case CODICE_CONTO:
        return J::CONTO_NORMALE;
    case CODICE_CENTRO_COSTO1:
        return J::CONTO_CC1;
    case CODICE_CENTRO_COSTO2:
        return J::CONTO_CC2;
    case CODICE_CENTRO_COSTO3:
        return J::CONTO_CC3;
    default:
        return 0;
    }
}

// The table row of the Gr or GrC group, or of the account id; -1 when none.
int TrovaRiga(const KDTabDati *tabella, int ncd, const QString &valore)
{
    int riga = -1;
    // An empty value could match a row whose cell is blank, so it is refused before the search.
    if (!tabella || valore.isEmpty() || !tabella->GetRighe().TrovaRiga(ncd, valore, riga))
        return -1;
    return riga;
}

QString TestoColonna(const KDTabDati *tabella, int riga, const QString &colonna)
{
    // Callers hand over the result of TrovaRiga unchecked, so its -1 ends here as an empty text.
    if (!tabella || riga < 0)
        return {};
    int ncd = 0;
    // The column is found by its XML name; a name the table does not know gives an empty text.
    if (!tabella->GetListaViste().GetCampi().TrovaNcdDaNomeCampoXML(colonna, ncd, true) || ncd <= 0)
        return {};
    return tabella->GetRighe().At(riga).CampoDatiGetString(ncd);
}

QString NomeColonna(const QString &colonna)
{
    return colonna.isEmpty() ? QStringLiteral("Description") : colonna;
}

// A rate typed by the user, written back with six significant digits.
QString CambioSeiCifre(const QString &testo)
{
    bool ok = false;
    const double valore = testo.trimmed().toDouble(&ok);
    if (!ok)
        return {};
    // 1.2345678 becomes "1.23457". Very small or large values come out of the 'g' format with an
    // exponent, so they are written again with six decimals: 0.00001234 gives "1.234e-05" first
    // and then "0.000012".
    QString numero = QString::number(valore, 'g', 6);
    if (numero.contains(QLatin1Char('e')))
        numero = QString::number(valore, 'f', 6);
    return CDecimal(numero).GetAsQString();
}

// A VAT code list: plain codes compared as they are, wildcards as expressions.
class FiltroCodiciIva
{
public:
    FiltroCodiciIva(const QString &filtro, bool caseSensitive)
    {
        for (const QString &codice : filtro.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QString testo = Maiuscolo(codice.trimmed(), caseSensitive);
            // The split drops empty parts before the trimming, so a part made of blanks only has
            // to be caught here.
            if (testo.isEmpty())
                continue;
            if (AccountingFilter::isWildcard(testo))
                m_modelli.append(AccountingFilter::wildcard(testo));
            else
                m_esatti.insert(testo);
        }
    }
    // An empty list selects nothing rather than everything: both users of the filter add no rows
    // when this is true.
    bool IsVuoto() const { return m_modelli.isEmpty() && m_esatti.isEmpty(); }
    // The code already upper-cased as the list was.
    bool Seleziona(const QString &codice) const
    {
        // The set is asked first, so the expressions run only for a code that is not listed
        // literally.
        return m_esatti.contains(codice)
               || std::any_of(
                   m_modelli.cbegin(), m_modelli.cend(), [&](const QRegularExpression &m) {
                       return m.match(codice).hasMatch();
                   });
    }

private:
    QSet<QString> m_esatti;
    QList<QRegularExpression> m_modelli;
};

} // namespace

AccountingCalc::AccountingCalc(const QSharedPointer<JournalTransactions> &journal)
    : journal(journal)
{}

// Selection and balance helpers

DatiSelezionaPeriodo AccountingCalc::Periodo(const AccountingCalcParam &param)
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(param.startDate, param.endDate);
    return periodo;
}

// An opening row counts as opening whatever its date, so the operation type goes before the dates.
// For a period from 20240101 to 20241231 a normal row of 20231231 is opening, one of 20240101 is
// in the period and one of 20250101 comes after it. The numeric loop in balance repeats this rule
// and has to follow any change.
AccountingCalc::ClasseRiga AccountingCalc::GetClasseRiga(const TipoRiga &riga,
                                                         const DatiSelezionaPeriodo &periodo)
{
    const QString &data = riga.CampoDatiGetRef(J::J_DATE);
    if (riga.CampoDatiGetInt(J::J_OPERATION_TYPE) == J::OPERAZIONE_APERTURA
        || periodo.IsPrimaDelPeriodo(data))
        return RigaApertura;
    return periodo.IsNelPeriodo(data) ? RigaNelPeriodo : RigaDopoPeriodo;
}

// A projection joins movements before its start with budget rows from that day on, so no day takes
// both. With the start 20240401 a movement of 20240331 and a budget row of 20240401 count, while a
// budget row of 20240331 does not. Without a start only the movements count. The dates are
// compared as texts, which works because year, month and day stand in that order.
bool AccountingCalc::IsOrigineSelezionata(const TipoRiga &riga, const AccountingCalcParam &param)
{
    const int origine = riga.CampoDatiGetInt(J::J_ORIGIN_TYPE);
    if (origine == param.originType)
        return true;
    if (param.originType != AccountingCalcParam::OriginProjection)
        return false;
    const QString &inizio = param.projectionStart;
    const QString &data = riga.CampoDatiGetRef(J::J_DATE);
    if (origine == J::ORIGINE_BUDGET)
        return !inizio.isEmpty() && data >= inizio;
    if (origine == J::ORIGINE_MOVIMENTI)
        return inizio.isEmpty() || data < inizio;
    return false;
}

// Sets the start of a projection to the first day of the month after the last movement of the
// origin file. A start given by the caller is kept, so calling this twice on the same parameters
// does no harm.
void AccountingCalc::ImpostaInizioProiezione(AccountingCalcParam &param) const
{
    if (!journal || param.originType != AccountingCalcParam::OriginProjection
        || !param.projectionStart.isEmpty())
        return;
    const RigaList &righe = journal->GetRighe();
    QString ultima;
    if (const J::DatiRiga *dati = accountingcalcrighe::DatiRighe(*journal)) {
        // Numeric dates order as their texts; the others are compared as texts.
        const int file = journal->IndiceTestoDati(param.originFile);
        int ultimaNumero = -1;
        for (int i = 0; i < righe.Count(); ++i) {
            const J::DatiRiga &d = dati[i];
            if (d.origine != J::ORIGINE_MOVIMENTI || d.file != file)
                continue;
            if (d.data >= 0) {
                ultimaNumero = std::max(ultimaNumero, d.data);
                continue;
            }
            const QString &data = righe.At(i).CampoDatiGetRef(J::J_DATE);
            if (data > ultima)
                ultima = data;
        }
        // One journal can hold both kinds of date, so the largest number is padded back to eight
        // digits and then measured against the largest text.
        if (ultimaNumero >= 0) {
            const QString numero =
                QString::number(ultimaNumero).rightJustified(8, QLatin1Char('0'));
            if (numero > ultima)
                ultima = numero;
        }
    } else {
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            if (riga.CampoDatiGetInt(J::J_ORIGIN_TYPE) == J::ORIGINE_MOVIMENTI
                && riga.CampoDatiGetRef(J::J_ORIGIN_FILE) == param.originFile
                && riga.CampoDatiGetRef(J::J_DATE) > ultima)
                ultima = riga.CampoDatiGetRef(J::J_DATE);
        }
    }
    // A last movement of 20240315 gives 20240401, and one of 20241210 gives 20250101. Without
    // movements, or with a date that cannot be read, the start stays empty, which the origin test
    // takes as movements only.
    const QDate data = QDate::fromString(ultima, QStringLiteral("yyyyMMdd"));
    if (data.isValid())
        param.projectionStart =
            QDate(data.year(), data.month(), 1).addMonths(1).toString(QStringLiteral("yyyyMMdd"));
}

ContBase *AccountingCalc::GetApplicazione() const
{
    return journal ? journal->GetApplicazione() : nullptr;
}

CArrotonda AccountingCalc::GetArrotondaImporti() const
{
    const ContBase *app = GetApplicazione();
    if (!app)
        return {};
    const KorCartella *cartella = app->GetCartella();
    // The parameters of the open cartella come first; the base currency's rounding serves only
    // when there is no cartella.
    return cartella ? cartella->GetParametri().arrotonda : app->datiBaseConta.arrotondaDivisaBase;
}

CArrotonda AccountingCalc::GetArrotondaDivisa() const
{
    const ContBase *app = GetApplicazione();
    return app ? app->datiBaseConta.arrotondaDivisaBase : CArrotonda();
}

bool AccountingCalc::IsMultiDivisa() const
{
    const ContBase *app = GetApplicazione();
    return app && app->datiBaseConta.conMultiDivisa;
}

// The first value found gives the class of the whole expression: with "1000|3000" only 1000 is
// asked. Conditions after "&&" have no say, and pieces without a value are passed over, so ":P1"
// takes its class from the segment. 0 means that no class was found.
int AccountingCalc::GetClasseBaseEspressione(const QString &filtro) const
{
    if (!journal)
        return 0;
    const QStringList pezzi = filtro.section(QStringLiteral("&&"), 0, 0).split(QLatin1Char(':'));
    for (int i = 0; i < std::min(int(pezzi.size()), AccountingFilter::SlotCount); ++i) {
        QString resto;
        const TipoPezzo tipo = ClassificaPezzo(pezzi.at(i).trimmed(), resto);
        const QStringList valori = Valori(resto);
        if (valori.isEmpty())
            continue;
        const QString &valore = valori.first();
        // The second argument of GetClasseConto tells what kind of text is passed: 1 for a code, 2
        // for a group, 3 for a group of the categories, 4 for a class.
        switch (tipo) {
        case PezzoGruppi:
            return journal->GetClasseConto(valore, 2);
        case PezzoGruppiCategorie:
            return journal->GetClasseConto(valore, 3);
        case PezzoClassi:
            return journal->GetClasseConto(valore, 4);
        case PezzoValori:
            break;
        }
        // The split removed the colons that mark a segment, so they are put back: value "ABC" in
        // piece 2 is looked up as "::ABC", and a value in piece 0 gets none.
        const QString codice = QString(i, QLatin1Char(':')) + valore;
        const int classe = journal->GetClasseConto(codice, 1);
        // A code that gives no class as typed is tried once more in upper case.
        return classe != 0 ? classe : journal->GetClasseConto(codice.toUpper(), 1);
    }
    return 0;
}

// A plain value goes into the slot of its piece: "1000|1010:P1" puts 1000 and 1010 into slot 0 and
// P1 into slot 1. A group or class piece is first expanded to the codes of the table, and each
// code then picks its own slot, whatever the piece's position. Without an application such pieces
// add nothing. Pieces beyond SlotCount are ignored.
void AccountingCalc::LeggiEspressioneConti(const QString &testo,
                                           bool caseSensitive,
                                           AccountingFilter &filtro) const
{
    ContBase *app = GetApplicazione();
    const QStringList pezzi = testo.split(QLatin1Char(':'));
    for (int i = 0; i < std::min(int(pezzi.size()), AccountingFilter::SlotCount); ++i) {
        QString resto;
        const TipoPezzo tipo = ClassificaPezzo(pezzi.at(i).trimmed(), resto);
        const QStringList valori = Valori(resto);
        switch (tipo) {
        case PezzoValori:
            for (const QString &valore : valori)
                filtro.addValue(valore, i, caseSensitive);
            break;
        case PezzoGruppi:
            if (app)
                AggiungiCodici(ContiDeiGruppi(app->GetTabellaConti(ContBase::ID_TAB_CONTI),
                                              valori,
                                              caseSensitive),
                               caseSensitive,
                               filtro);
            break;
        case PezzoGruppiCategorie:
            if (app)
                AggiungiCodici(ContiDeiGruppi(app->GetTabellaConti(ContBase::ID_TAB_CATEGORIE),
                                              valori,
                                              caseSensitive),
                               caseSensitive,
                               filtro);
            break;
        case PezzoClassi:
            if (app)
                AggiungiCodici(
                    ContiDelleClassi(app->GetTabellaConti(ContBase::ID_TAB_CONTI), valori),
                    caseSensitive,
                    filtro);
            break;
        }
    }
}

// The first "&&" part selects the accounts, and the later parts are conditions on columns that
// must hold as well, as in "1000|1010&&JContraAccount=2000". Besides the positions, param comes
// back with its class and projection start filled in, and balance needs both.
void AccountingCalc::selectRows(AccountingCalcParam &param, QVector<int> &positions) const
{
    positions.clear();
    if (!journal)
        return;
    const bool cs = param.caseSensitive;
    const QStringList parti = param.filter.split(QStringLiteral("&&"));
    AccountingFilter conti;
    LeggiEspressioneConti(parti.first(), cs, conti);

    // Column conditions.
    const Vista &colonne = journal->GetColonne();
    QVector<AccountingFilter> condizioni;
    for (int k = 1; k < parti.size(); ++k) {
        const QString &parte = parti.at(k);
        AccountingFilter condizione;
        const int uguale = parte.indexOf(QLatin1Char('='));
        QString valori = parte;
        if (uguale > 0) {
            condizione.key = parte.left(uguale).trimmed();
            valori = parte.mid(uguale + 1).trimmed();
            int ncd = 0;
            if (!colonne.TrovaNcdDaNomeCampoXML(condizione.key, ncd, true) || ncd <= 0)
                continue; // an unknown column sets no condition
            condizione.column = ncd;
        }
        if (condizione.key == QLatin1String("JContraAccount")) {
            // Read as a full account expression, so groups and classes work for the contra account
            // too; only slot 0 is compared with the column later.
            LeggiEspressioneConti(valori, cs, condizione);
        } else {
            for (const QString &valore : Valori(valori))
                condizione.addValue(valore, 0, cs);
        }
        condizioni.append(condizione);
    }

    // 0 means that the caller left the class open. A class that was given wins, and balance
    // derives the kind and sign of the amount from it.
    if (param.bClass == 0)
        param.bClass = GetClasseBaseEspressione(param.filter);
    // Has to come before the row tests are set up, because they read projectionStart.
    ImpostaInizioProiezione(param);

    int maxSegmento = 0;
    // Stops at the highest segment level that has a condition; the levels above it are not tested
    // on the rows.
    for (int i = AccountingFilter::SlotCount - 1; i > 0 && maxSegmento == 0; --i) {
        if (!conti.isEmpty(i))
            maxSegmento = i;
    }
    // The reference code decides between accounts and cost centres.
    QString riferimento;
    // A set has no fixed order, so the smallest value is taken and the same expression gives the
    // same reference on every run. This one code sets the account type for the whole expression.
    if (!conti.values[0].isEmpty())
        riferimento = *std::min_element(conti.values[0].cbegin(), conti.values[0].cend());
    else if (!conti.patternTexts[0].isEmpty())
        riferimento = conti.patternTexts[0].first();
    int tipoConto = 0;
    // Segments without an account run over the ordinary accounts. An expression with neither
    // accounts nor segments selects no rows, whatever its column conditions say.
    const bool conRiferimento = !conti.isEmpty(0);
    if (conRiferimento)
        tipoConto = TipoContoDaRiferimento(riferimento);
    else if (maxSegmento > 0)
        tipoConto = J::CONTO_NORMALE;
    else
        return;
    const bool perConto = conRiferimento && tipoConto != 0;
    // Segments restrict ordinary accounts only; when the reference is a cost centre, the segment
    // slots are not applied.
    const bool perSegmenti = tipoConto == J::CONTO_NORMALE && maxSegmento > 0;
    const QString testoTipo = QString::number(tipoConto);

    const RigaList &righe = journal->GetRighe();
    const J::DatiRiga *dati = accountingcalcrighe::DatiRighe(*journal);
    // Account type and origin file are translated once into the indexes that the row data uses, so
    // each row costs two integer comparisons.
    const int indiceTipo = journal->IndiceTestoDati(testoTipo);
    const int indiceFile = journal->IndiceTestoDati(param.originFile);
    const int inizioProiezione =
        param.projectionStart.isEmpty() ? 0 : J::DataNumero(param.projectionStart);
    // The row's origin as IsOrigineSelezionata reads it, from its DatiRiga.
    const auto origineSelezionata = [&](const J::DatiRiga &d, const TipoRiga &riga) {
        if (d.origine == param.originType)
            return true;
        if (param.originType != AccountingCalcParam::OriginProjection)
            return false;
        // A row date or a projection start without a number cannot be ordered here, so the
        // comparison of the texts decides.
        if (d.data < 0 || inizioProiezione < 0)
            return IsOrigineSelezionata(riga, param);
        const bool senzaInizio = param.projectionStart.isEmpty();
        if (d.origine == J::ORIGINE_BUDGET)
            return !senzaInizio && d.data >= inizioProiezione;
        if (d.origine == J::ORIGINE_MOVIMENTI)
            return senzaInizio || d.data < inizioProiezione;
        return false;
    };
    // Everything but the account.
    const auto restoSelezionato = [&](int i) {
        const TipoRiga &riga = righe.At(i);
        if (dati) {
            const J::DatiRiga &d = dati[i];
            if (d.tipoConto != indiceTipo || d.file != indiceFile || !origineSelezionata(d, riga))
                return false;
        } else if (riga.CampoDatiGetRef(J::J_ACCOUNT_TYPE) != testoTipo
                   || riga.CampoDatiGetRef(J::J_ORIGIN_FILE) != param.originFile
                   || !IsOrigineSelezionata(riga, param)) {
            return false;
        }
        // Segment s is read from column J_SEGMENT1 + s - 1, which needs the segment columns to be
        // numbered without gaps. perSegmenti stands in the loop condition, so the whole loop falls
        // away without it.
        for (int s = 1; perSegmenti && s <= maxSegmento; ++s) {
            if (!conti.matches(riga.CampoDatiGetRef(J::J_SEGMENT1 + s - 1), s, cs))
                return false;
        }
        for (const AccountingFilter &condizione : condizioni) {
            if (!condizione.matches(riga.CampoDatiGetRef(condizione.column), 0, cs))
                return false;
        }
        return true;
    };
    const auto contoSelezionato = [&](int i) {
        return !perConto || conti.matches(righe.At(i).CampoDatiGetRef(J::J_ACCOUNT), 0, cs);
    };
    // Without case sensitivity the rows of one key of the account index
    // share the upper-case text the filter reads: one test serves them all.
    const auto gruppoSelezionato = [&](const QVector<int> &gruppo) {
        // The test for an empty group must stay in front, as first() may not be called on an empty
        // vector.
        return !gruppo.isEmpty() && righe.IsIndiceValido(gruppo.first())
               && contoSelezionato(gruppo.first());
    };
    // Three roads follow: the index for exact accounts, a pass over the index keys for patterns,
    // and a full scan for the rest. Each of them must leave the positions ascending and without
    // duplicates, since a row listed twice would be summed twice.
    if (perConto && conti.patterns[0].isEmpty()) {
        // Exact accounts only: the journal's account index gives the candidates.
        QVector<int> candidati;
        const auto aggiungi = [&](const QVector<int> &gruppo) {
            // The index is keyed by upper-case codes, so with case sensitivity one group can mix
            // "a10" and "A10". Such a group is taken whole, and its rows are tested one by one
            // further down.
            if (cs || gruppoSelezionato(gruppo))
                candidati += gruppo;
        };
        for (const QString &valore : conti.values[0]) {
            aggiungi(journal->GetPosizioniConto(valore.toUpper()));
            // The value "{}" asks for rows without an account, which the index keeps under the
            // empty key.
            if (valore == QLatin1String("{}"))
                aggiungi(journal->GetPosizioniConto(QString()));
        }
        // One account's rows come ascending from the index: sorted already.
        if (std::adjacent_find(candidati.cbegin(), candidati.cend(), std::greater_equal<int>())
            != candidati.cend()) {
            std::sort(candidati.begin(), candidati.end());
            candidati.erase(std::unique(candidati.begin(), candidati.end()), candidati.end());
        }
        positions.reserve(candidati.size());
        for (int i : qAsConst(candidati)) {
            // The index may hold a position outside the rows, so its validity is checked before
            // either test reads the row.
            if (righe.IsIndiceValido(i) && (!cs || contoSelezionato(i)) && restoSelezionato(i))
                positions.append(i);
        }
        return;
    }
    if (perConto && !cs && dati) {
        // Patterns: each key of the account index is tested once.
        std::vector<char> marcate(size_t(righe.Count()), 0);
        const QHash<QString, QVector<int>> &indice = journal->GetIndiceConti();
        for (auto it = indice.cbegin(); it != indice.cend(); ++it) {
            if (!gruppoSelezionato(it.value()))
                continue;
            for (int i : it.value()) {
                if (righe.IsIndiceValido(i))
                    marcate[size_t(i)] = 1;
            }
        }
        // A hash is walked in no useful order, so the hits were only marked; this pass in row
        // order gives ascending positions without a sort.
        for (int i = 0; i < righe.Count(); ++i) {
            if (marcate[size_t(i)] && restoSelezionato(i))
                positions.append(i);
        }
        return;
    }
    // Reached by expressions with segments alone and by patterns with case sensitivity or without
    // row data. The plain comparisons come first and spare most pattern matching.
    for (int i = 0; i < righe.Count(); ++i) {
        if (restoSelezionato(i) && contoSelezionato(i))
            positions.append(i);
    }
}

void AccountingCalc::selectVatRows(AccountingCalcParam &param, QVector<int> &positions) const
{
    positions.clear();
    if (!journal)
        return;
    const bool cs = param.caseSensitive;
    const FiltroCodiciIva filtro(param.filter, cs);
    if (filtro.IsVuoto())
        return;
    // Comes before the loop, whose origin test reads the start; param also carries it on to the
    // VAT balance.
    ImpostaInizioProiezione(param);
    const QString tipoNormale = QString::number(J::CONTO_NORMALE);
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // vatSumsByCode repeats these conditions and adds the period. They have to change
        // together, or the two ways to a VAT balance will give different figures.
        if (riga.CampoDatiGetInt(J::J_VAT_IS_VAT_OPERATION) == 0
            || riga.CampoDatiGetRef(J::J_ORIGIN_FILE) != param.originFile
            || riga.CampoDatiGetRef(J::J_ACCOUNT_TYPE) != tipoNormale
            || !IsOrigineSelezionata(riga, param))
            continue;
        if (filtro.Seleziona(Maiuscolo(riga.CampoDatiGetRef(J::J_VAT_CODE_WITHOUT_SIGN), cs)))
            positions.append(i);
    }
}

// Rows before the period go into the opening, rows within it into debit or credit by their sign,
// and rows after it are left out. The parameters should be the ones the selection has completed,
// since the class and the projection start are read from them.
ContCampo AccountingCalc::balance(const AccountingCalcParam &param,
                                  const QVector<int> &positions) const
{
    ContCampo campi;
    if (!journal)
        return campi;
    const CArrotonda importi = GetArrotondaImporti();
    const CArrotonda divisa = GetArrotondaDivisa();
    const bool multiDivisa = IsMultiDivisa();
    const DatiSelezionaPeriodo periodo = Periodo(param);
    const RigaList &righe = journal->GetRighe();
    // The journal's amounts carry their rounding already: the sums are
    // rounded once, at the end.
    CDecimal apertura;
    CDecimal dare;
    CDecimal avere;
    CDecimal aperturaDivisa;
    CDecimal dareDivisa;
    CDecimal avereDivisa;
    QString divisaUnica;
    bool piuDivise = false;
    bool primaRiga = true;
    int conteggio = 0;
    bool calcolato = false;
    if (const J::DatiRiga *dati = accountingcalcrighe::DatiRighe(*journal)) {
        // The same sums in fixed point; any amount CDecimal alone reads
        // sends the rows through the loop below.
        const accountingcalcrighe::LimitiPeriodo limiti = accountingcalcrighe::Limiti(periodo);
        // Slots 0 to 2 hold opening, debit and credit in the basic currency; slots 3 to 5 hold the
        // same in the account's currency.
        SommaFissa somme[6];
        int divisa = -1;
        bool veloce = limiti.numerici;
        for (int i = 0; veloce && i < positions.size(); ++i) {
            const int posizione = positions.at(i);
            if (!righe.IsIndiceValido(posizione))
                continue;
            const J::DatiRiga &d = dati[posizione];
            // A date without a number cannot be placed against numeric limits, so one such row
            // gives up the whole quick road.
            if (d.data < 0) {
                veloce = false;
                break;
            }
            // The rule of GetClasseRiga on numbers: opening by operation type or by a date before
            // the start. A limit the period does not have is not tested.
            const bool inApertura = d.operazione == J::OPERAZIONE_APERTURA
                                    || (limiti.conInizio && d.data < limiti.inizio);
            if (!inApertura && limiti.conFine && limiti.fine < d.data)
                continue;
            // The first counted row sets the currency, and a later row with another one marks the
            // sums in account currency as mixed. Rows after the period were skipped above and have
            // no influence.
            if (primaRiga)
                divisa = d.divisa;
            else if (d.divisa != divisa)
                piuDivise = true;
            primaRiga = false;
            if (inApertura) {
                somme[0].Aggiungi(d.importo);
                somme[3].Aggiungi(d.importoDivisa);
                continue;
            }
            ++conteggio;
            // The credit side is kept positive by subtracting: amounts of 100 and -30 give debit
            // 100 and credit 30. A zero falls on the credit side and changes nothing.
            if (d.importo.Segno() > 0)
                somme[1].Aggiungi(d.importo);
            else
                somme[2].Sottrai(d.importo);
            if (multiDivisa) {
                if (d.importoDivisa.Segno() > 0)
                    somme[4].Aggiungi(d.importoDivisa);
                else
                    somme[5].Sottrai(d.importoDivisa);
            }
        }
        // One sum that fixed point could not hold is enough to discard them all.
        for (const SommaFissa &somma : somme)
            veloce = veloce && somma.IsValida();
        if (veloce) {
            apertura = somme[0].Decimale();
            dare = somme[1].Decimale();
            avere = somme[2].Decimale();
            aperturaDivisa = somme[3].Decimale();
            dareDivisa = somme[4].Decimale();
            avereDivisa = somme[5].Decimale();
            calcolato = true;
        } else {
            // The quick loop may have stopped halfway, so everything it shares with the loop below
            // returns to its starting value. The decimal sums need no reset, as they are assigned
            // only on success.
            piuDivise = false;
            primaRiga = true;
            conteggio = 0;
        }
    }
    for (int k = 0; !calcolato && k < positions.size(); ++k) {
        const int posizione = positions.at(k);
        if (!righe.IsIndiceValido(posizione))
            continue;
        const TipoRiga &riga = righe.At(posizione);
        const ClasseRiga classe = GetClasseRiga(riga, periodo);
        if (classe == RigaDopoPeriodo)
            continue;
        const QString &valuta = riga.CampoDatiGetRef(J::J_ACCOUNT_CURRENCY);
        if (primaRiga)
            divisaUnica = valuta;
        else if (!piuDivise && valuta != divisaUnica)
            piuDivise = true;
        primaRiga = false;
        const CDecimal importo(riga.CampoDatiGetRef(J::J_AMOUNT));
        if (classe == RigaApertura) {
            apertura += importo;
            aperturaDivisa += CDecimal(riga.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY));
            continue;
        }
        ++conteggio;
        if (importo.GetSign() > 0)
            dare += importo;
        else
            avere -= importo;
        // The opening in the account's currency is added up in either case, but debit and credit
        // only with several currencies, since their fields are written only then.
        if (multiDivisa) {
            const CDecimal importoDivisa(riga.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY));
            if (importoDivisa.GetSign() > 0)
                dareDivisa += importoDivisa;
            else
                avereDivisa -= importoDivisa;
        }
    }
    const auto scrivi = [&campi](int colonna, const CDecimal &valore, const CArrotonda &arrotonda) {
        campi.SetValore(colonna, valore.GetAsQString(arrotonda));
    };
    // Rounded before the balance is formed, so that the figures shown add up. With two decimals,
    // an opening and a debit of 0.004 each become 0.00 and the balance 0.00, whereas their
    // unrounded sum of 0.008 would show 0.01.
    apertura = apertura.Arrotonda(importi);
    dare = dare.Arrotonda(importi);
    avere = avere.Arrotonda(importi);
    scrivi(BalOpening, apertura, importi);
    scrivi(BalDebit, dare, importi);
    scrivi(BalCredit, avere, importi);
    // Opening 50, debit 100 and credit 30 give the balance 120, while the total below leaves out
    // the opening and gives 70.
    scrivi(BalBalance, apertura + dare - avere, importi);
    scrivi(BalTotal, dare - avere, importi);
    // A sum over different currencies has no meaning, so the currency fields are then left unset
    // instead of being written as zero.
    if (!piuDivise) {
        aperturaDivisa = aperturaDivisa.Arrotonda(divisa);
        scrivi(BalOpeningCurrency, aperturaDivisa, divisa);
        if (multiDivisa) {
            dareDivisa = dareDivisa.Arrotonda(divisa);
            avereDivisa = avereDivisa.Arrotonda(divisa);
            scrivi(BalDebitCurrency, dareDivisa, divisa);
            scrivi(BalCreditCurrency, avereDivisa, divisa);
            scrivi(BalBalanceCurrency, aperturaDivisa + dareDivisa - avereDivisa, divisa);
            scrivi(BalTotalCurrency, dareDivisa - avereDivisa, divisa);
        }
    }
    // Opening rows are not counted, and the field stays unset when the period itself has no rows.
    if (conteggio > 0)
        campi.SetInt(BalRowCount, conteggio);
    if (param.originType == AccountingCalcParam::OriginProjection)
        campi.SetValore(BalProjectionStart, param.projectionStart);

    const int classe = param.bClass;
    if (classe != 0)
        campi.SetInt(BalBClass, classe);
    // Classes 1 and 2 take the balance with its opening, classes 3 and 4 only the total of the
    // period, and 2 and 4 turn the sign. A class 4 account with credit 500 and no debit has the
    // total -500 and the amount 500. The values are read back from campi, so this has to follow
    // the writing above. Any other class leaves both amounts unset.
    if (classe >= 1 && classe <= 4) {
        const bool perSaldo = classe <= 2;
        const bool cambiaSegno = classe == 2 || classe == 4;
        const auto importo = [&](int colonna, const CArrotonda &arrotonda) {
            const CDecimal valore = campi.GetDecimal(colonna);
            return (cambiaSegno ? -valore : valore).GetAsQString(arrotonda);
        };
        campi.SetValore(BalAmount, importo(perSaldo ? BalBalance : BalTotal, importi));
        campi.SetValore(BalAmountCurrency,
                        importo(perSaldo ? BalBalanceCurrency : BalTotalCurrency, divisa));
    }
    return campi;
}

ContCampo AccountingCalc::accountBalance(const AccountingCalcParam &param) const
{
    if (!journal)
        return {};
    // The caller's parameters are constant, so the selection completes this copy; passing param on
    // to balance instead would lose the class and the projection start.
    AccountingCalcParam selezione = param;
    QVector<int> positions;
    selectRows(selezione, positions);
    return balance(selezione, positions);
}

ContCampo AccountingCalc::vatBalance(const AccountingCalcParam &param,
                                     const QVector<int> &positions) const
{
    ContCampo campi;
    if (!journal)
        return campi;
    const DatiSelezionaPeriodo periodo = Periodo(param);
    const RigaList &righe = journal->GetRighe();
    CDecimal imponibile;
    CDecimal iva;
    CDecimal nonDeducibile;
    CDecimal registrata;
    int conteggio = 0;
    for (int posizione : positions) {
        if (!righe.IsIndiceValido(posizione))
            continue;
        const TipoRiga &riga = righe.At(posizione);
        // VAT has no opening figure, so rows before the period and opening rows are dropped, not
        // collected separately.
        if (GetClasseRiga(riga, periodo) != RigaNelPeriodo)
            continue;
        ++conteggio;
        imponibile += CDecimal(riga.CampoDatiGetRef(J::J_VAT_TAXABLE));
        iva += CDecimal(riga.CampoDatiGetRef(kImportoIva));
        nonDeducibile += CDecimal(riga.CampoDatiGetRef(kIvaNonDeducibile));
        registrata += CDecimal(riga.CampoDatiGetRef(kIvaRegistrata));
    }
    if (conteggio > 0)
        campi.SetInt(VatRowCount, conteggio);
    if (param.originType == AccountingCalcParam::OriginProjection)
        campi.SetValore(VatProjectionStart, param.projectionStart);
    const CArrotonda importi = GetArrotondaImporti();
    // Each sum is rounded only when it is written, independently of the others.
    campi.SetValore(VatTaxable, imponibile.GetAsQString(importi));
    campi.SetValore(VatAmount, iva.GetAsQString(importi));
    campi.SetValore(VatNotDeductible, nonDeducibile.GetAsQString(importi));
    campi.SetValore(VatPosted, registrata.GetAsQString(importi));
    return campi;
}

ContCampo AccountingCalc::vatBalance(const AccountingCalcParam &param) const
{
    if (!journal)
        return {};
    AccountingCalcParam selezione = param;
    QVector<int> positions;
    selectVatRows(selezione, positions);
    return vatBalance(selezione, positions);
}

// One pass over the journal sums the VAT rows of the period by code, so that the overload taking
// these sums can answer many code lists without reading a row again. The filter in param plays no
// part here.
QHash<QString, AccountingCalc::VatCodeSums>
AccountingCalc::vatSumsByCode(const AccountingCalcParam &param) const
{
    QHash<QString, VatCodeSums> somme;
    if (!journal)
        return somme;
    AccountingCalcParam selezione = param;
    ImpostaInizioProiezione(selezione);
    const bool cs = selezione.caseSensitive;
    const DatiSelezionaPeriodo periodo = Periodo(selezione);
    const QString tipoNormale = QString::number(J::CONTO_NORMALE);
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetInt(J::J_VAT_IS_VAT_OPERATION) == 0
            || riga.CampoDatiGetRef(J::J_ORIGIN_FILE) != selezione.originFile
            || riga.CampoDatiGetRef(J::J_ACCOUNT_TYPE) != tipoNormale
            || !IsOrigineSelezionata(riga, selezione)
            || GetClasseRiga(riga, periodo) != RigaNelPeriodo)
            continue;
        // The key is folded according to caseSensitive, and the overload that reads the sums
        // compares the keys as they stand, so both calls need the same setting.
        VatCodeSums &s = somme[Maiuscolo(riga.CampoDatiGetRef(J::J_VAT_CODE_WITHOUT_SIGN), cs)];
        ++s.count;
        s.taxable += CDecimal(riga.CampoDatiGetRef(J::J_VAT_TAXABLE));
        s.amount += CDecimal(riga.CampoDatiGetRef(kImportoIva));
        s.notDeductible += CDecimal(riga.CampoDatiGetRef(kIvaNonDeducibile));
        s.posted += CDecimal(riga.CampoDatiGetRef(kIvaRegistrata));
    }
    return somme;
}

// Period, origin and file were applied when the sums were built; here param only supplies the code
// list and the projection data. It has to describe the same selection, or the result mixes two of
// them.
ContCampo AccountingCalc::vatBalance(const AccountingCalcParam &param,
                                     const QHash<QString, VatCodeSums> &sums) const
{
    ContCampo campi;
    if (!journal)
        return campi;
    AccountingCalcParam selezione = param;
    const FiltroCodiciIva filtro(selezione.filter, selezione.caseSensitive);
    VatCodeSums totale;
    // With an empty list neither the totals nor the projection start are worked out, just as
    // selectVatRows returns before both.
    if (!filtro.IsVuoto()) {
        ImpostaInizioProiezione(selezione);
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            // Each key is asked once, so a code matched both literally and by a wildcard is added
            // only once.
            if (!filtro.Seleziona(it.key()))
                continue;
            totale.count += it->count;
            totale.taxable += it->taxable;
            totale.amount += it->amount;
            totale.notDeductible += it->notDeductible;
            totale.posted += it->posted;
        }
    }
    if (totale.count > 0)
        campi.SetInt(VatRowCount, totale.count);
    if (selezione.originType == AccountingCalcParam::OriginProjection)
        campi.SetValore(VatProjectionStart, selezione.projectionStart);
    const CArrotonda importi = GetArrotondaImporti();
    campi.SetValore(VatTaxable, totale.taxable.GetAsQString(importi));
    campi.SetValore(VatAmount, totale.amount.GetAsQString(importi));
    campi.SetValore(VatNotDeductible, totale.notDeductible.GetAsQString(importi));
    campi.SetValore(VatPosted, totale.posted.GetAsQString(importi));
    return campi;
}

// Compares the budget balance of an account in basic currency with its balance in the account's
// currency converted at a rate, and returns the difference. An empty text means there is nothing
// to post: no account or rate found, an account in basic currency, a zero balance, or a difference
// that rounds to zero.
QString AccountingCalc::budgetExchangeDifference(const QString &account,
                                                 const QString &date,
                                                 const QString &exchangeRate) const
{
    const ContBase *applicazione = GetApplicazione();
    const ContBase *doppia = applicazione && applicazione->GetContDoppia()
                                 ? applicazione->GetApplicazioneContabile()
                                 : nullptr;
    if (!doppia || account.isEmpty())
        return {};
    int riga = TrovaRiga(doppia->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), kConto, account);
    // Stays null when the code is a category; the currency is then empty and the method ends
    // without a result.
    const KDTabDati *tabella = nullptr;
    if (riga < 0) {
        tabella = doppia->GetTabellaConti(ContBase::ID_TAB_CONTI);
        riga = TrovaRiga(tabella, kConto, account);
        if (riga < 0)
            return {};
    }
    // A category is kept in the basic currency.
    const QString valuta =
        tabella ? tabella->GetRighe().At(riga).CampoDatiGetString(kDivisa) : QString();
    if (valuta.isEmpty() || valuta == doppia->datiBaseConta.divisaBase)
        return {};

    AccountingCalcParam param;
    param.filter = account;
    param.originType = AccountingCalcParam::OriginBudget;
    // No start date is set, so budget rows up to the date are either openings or within the
    // period, and the balance contains both.
    param.endDate = date;
    const ContCampo saldo = accountBalance(param);
    const CDecimal base = saldo.GetDecimal(BalBalance);
    if (base.IsZero())
        return {};

    TipoRiga rigaCambio;
    bool trovata = false;
    // Without a rate the historic one for the date is used, "current" takes the current one, and
    // any other text is read as the rate itself.
    if (exchangeRate.isEmpty()) {
        trovata = doppia->CambioStoricoTrovaRiga(valuta, date, rigaCambio);
    } else {
        trovata = doppia->CambioTrovaRiga(valuta, rigaCambio);
        // A typed rate replaces only the rate in the row found, and the row's other fields still
        // serve the conversion. A currency without a rate row therefore gives no result even when
        // a rate is typed.
        if (trovata && exchangeRate.compare(QLatin1String("current"), Qt::CaseInsensitive) != 0)
            rigaCambio.CampoDatiSetString(kCambio, CambioSeiCifre(exchangeRate));
    }
    if (!trovata)
        return {};
    QString convertito;
    if (!doppia->CambioConverti(rigaCambio, saldo.GetValore(BalBalanceCurrency), convertito))
        return {};
    const CArrotonda importi = GetArrotondaImporti();
    const CDecimal differenza = (base - CDecimal(convertito)).Arrotonda(importi);
    if (differenza.IsZero())
        return {};
    // The result is positive when the difference has the sign of the base balance. Base 1100
    // against 1000 converted gives 100, and so does -1100 against -1000, while 1000 against 1100
    // gives -100.
    const CDecimal risultato =
        differenza.GetSign() == base.GetSign() ? differenza.Abs() : -differenza.Abs();
    return risultato.GetAsQString(importi);
}

// The prefix picks the table: accounts for "Gr=", categories for "GrC=", totals for "BClass=". The
// expression is taken as a single key and not split at "|" or ":", so a list finds no row unless a
// cell holds that very text.
QString AccountingCalc::accountDescription(ContBase *accounting,
                                           const QString &expression,
                                           const QString &column)
{
    if (!accounting)
        return {};
    const QString colonna = NomeColonna(column);
    QString codice;
    const TipoPezzo tipo = ClassificaPezzo(expression.trimmed(), codice);
    const KDTabDati *conti = accounting->GetTabellaConti(ContBase::ID_TAB_CONTI);
    const KDTabDati *categorie = accounting->GetTabellaConti(ContBase::ID_TAB_CATEGORIE);
    switch (tipo) {
    case PezzoGruppi:
        return TestoColonna(conti, TrovaRiga(conti, kGruppo, codice), colonna);
    case PezzoGruppiCategorie:
        return TestoColonna(categorie, TrovaRiga(categorie, kGruppo, codice), colonna);
    case PezzoClassi: {
        const KorCartella *cartella = accounting->GetCartella();
        // The totals come from the cartella itself, which may be absent; a null table passes
        // through both helpers and ends as an empty text.
        const KDTabDati *totali =
            cartella ? cartella->GetDataUnit(ContBase::ID_TAB_TOTALI) : nullptr;
        return TestoColonna(totali, TrovaRiga(totali, kDescrizioneTotali, codice), colonna);
    }
    case PezzoValori:
        break;
    }
    if (GetTipoContoDaCodice(codice) == CODICE_VUOTO)
        return {};
    // Categories go before accounts, the same order as in budgetExchangeDifference, so a code
    // present in both tables gets the category's text.
    const int categoria = TrovaRiga(categorie, kConto, codice);
    if (categoria >= 0)
        return TestoColonna(categorie, categoria, colonna);
    return TestoColonna(conti, TrovaRiga(conti, kConto, codice), colonna);
}

QString
AccountingCalc::vatDescription(ContBase *accounting, const QString &vatCode, const QString &column)
{
    // An accounting without VAT is turned away before its VAT codes table is asked for.
    if (!accounting || !accounting->datiBaseConta.conIva)
        return {};
    const KorCartella *cartella = accounting->GetCartella();
    const KDTabDati *codici =
        cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA) : nullptr;
    // The code is looked up as it stands: unlike in the selections, no list is split and no
    // wildcard is expanded.
    return TestoColonna(codici, TrovaRiga(codici, kCodiceIva, vatCode), NomeColonna(column));
}
