/*
 * Shows a table model through a filtering proxy and lets the user narrow it step by step, group it
 * and copy it. The list m_filtri is the state that counts: the filter commands change it and then
 * call AggiornaFiltri, which hands it to the proxy and rebuilds the readable descriptions.
 * Grouping fills a separate model from the rows shown and puts it into the view in place of the
 * proxy, while m_raggruppato tells which of the two is on display. Cell positions are stacked
 * before a menu filter is applied, so that undoing it can return to the same cell.
 */
#include "testunit/tools/dlganalizzadati.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "system/cstringconversione.h"
#include "ui_dlganalizzadati.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QVector>

#include <atomic>

namespace {

// Identifies a dialog in its copies for the program's own paste, while it exists.
std::atomic<int> s_ultimoTableId{0};

// Compares without regard to letter case; a type other than the two named ones means equality.
bool Corrisponde(const QString &cella, const QString &valore, int tipo)
{
    switch (tipo) {
    case FiltroAnalizzaDati::IniziaPer:
        return cella.startsWith(valore, Qt::CaseInsensitive);
    case FiltroAnalizzaDati::Contiene:
        return cella.contains(valore, Qt::CaseInsensitive);
    default:
        return cella.compare(valore, Qt::CaseInsensitive) == 0;
    }
}

// A cell of the RTF table: backslashes and braces escaped, characters beyond
// Latin-1 as signed 16-bit \u codes with "?" for readers without Unicode.
QString TestoRtf(const QString &testo)
{
    QString rtf;
    for (const QChar c : testo) {
        const ushort codice = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            rtf += QLatin1Char('\\');
            rtf += c;
        } else if (codice > 255) {
            rtf += QStringLiteral("\\u%1?").arg(static_cast<short>(codice));
        } else {
            rtf += c;
        }
    }
    return rtf;
}

// Appends one cell to the plain, HTML and RTF texts at once, so the three formats keep the same
// cells in the same order. The caller adds the row marks.
void AggiungiCella(const QString &testo, bool ultima, QString &piano, QString &html, QString &rtf)
{
    // The quotes keep a line break inside a cell from being read as the end of the row when the
    // text is pasted.
    if (testo.contains(QLatin1Char('\n')))
        piano += QLatin1Char('"') + testo + QLatin1Char('"');
    else
        piano += testo;
    if (!ultima)
        piano += QLatin1Char('\t');
    html += QStringLiteral("<td>") + CStringConversione::StringToHTMLText(testo)
            + QStringLiteral("</td>");
    rtf += QStringLiteral("\\intbl ");
    if (!testo.isEmpty())
        rtf += TestoRtf(testo) + QLatin1Char(' ');
    rtf += QStringLiteral("\\cell \n");
}

} // namespace

// invalidateFilter makes the proxy test the rows again; without it the view would go on showing
// the result of the old filters.
void AnalizzaDatiProxyModel::SetFiltri(const FiltriAnalizzaDati &filtri)
{
    m_filtri = filtri;
    invalidateFilter();
}

bool AnalizzaDatiProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *sorgente = sourceModel();
    if (sorgente == nullptr)
        return true;
    // A row must pass each filter, while within one filter a single matching value is enough. A
    // show filter for "A" or "B" on column 2 followed by a hide filter for "X" on column 0 keeps
    // rows with A or B in column 2, unless column 0 holds X. A filter without values finds
    // nothing: as a show filter it rejects each row, as a hide filter none.
    for (const FiltroAnalizzaDati &filtro : m_filtri) {
        QStringList celle;
        // Column -1 stands for the whole row: a match in any of its cells will do.
        if (filtro.colonna == -1) {
            for (int c = 0; c < sorgente->columnCount(sourceParent); ++c)
                celle << sorgente->index(sourceRow, c, sourceParent).data().toString();
        } else {
            celle << sorgente->index(sourceRow, filtro.colonna, sourceParent).data().toString();
        }
        bool trovato = false;
        for (const QString &valore : filtro.valori) {
            // An empty text in a show-contains filter lets the row through without looking at its
            // cells; this is what an emptied search box produces.
            if (filtro.azione == FiltroAnalizzaDati::Visualizza
                && filtro.tipo == FiltroAnalizzaDati::Contiene && valore.isEmpty()) {
                trovato = true;
                break;
            }
            for (const QString &cella : celle)
                if (Corrisponde(cella, valore, filtro.tipo)) {
                    trovato = true;
                    break;
                }
            if (trovato)
                break;
        }
        if (filtro.azione == FiltroAnalizzaDati::Nascondi && trovato)
            return false;
        if (filtro.azione == FiltroAnalizzaDati::Visualizza && !trovato)
            return false;
    }
    return true;
}

// Builds the view on the proxy, not on the given model, so the filters never alter the source
// data. The dialog's number comes from a counter raised before use, so the first dialog of the
// process gets 1.
DlgAnalizzaDati::DlgAnalizzaDati(QAbstractItemModel *modello, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::DlgAnalizzaDati)
    , m_modello(modello)
    , m_proxy(new AnalizzaDatiProxyModel(this))
    , m_tableId(++s_ultimoTableId)
{
    // Single shot with half a second: the search runs once after the typing pauses, not at each
    // letter.
    m_timerRicerca.setSingleShot(true);
    m_timerRicerca.setInterval(500);
    // Connected explicitly because the timer is a member of the dialog and not an object of the
    // form, which setupUi could link to the slot by name.
    connect(
        &m_timerRicerca, &QTimer::timeout, this, &DlgAnalizzaDati::on_textFilterInputTimer_timeout);
    ui->setupUi(this);
    resize(798, 542);

    m_menuFiltri = new QMenu(this);
    AggiungiVociFiltro(m_menuFiltri);
    ui->btnAggiungi->setMenu(m_menuFiltri);

    // Setting the header items also gives the grouping model its columns, as many as the source
    // has; Raggruppa relies on that count.
    for (int c = 0; c < modello->columnCount(); ++c)
        m_modelloRaggruppa.setHorizontalHeaderItem(
            c, new QStandardItem(modello->headerData(c, Qt::Horizontal).toString()));

    m_proxy->setSourceModel(modello);
    ui->tableView->setModel(m_proxy);
    // Widths can be set only now that the view has its model; the check on the column count allows
    // for models with fewer columns.
    for (const int c : {0, 1, 3})
        if (c < m_proxy->columnCount())
            ui->tableView->resizeColumnToContents(c);
    for (const int c : {4, 5})
        if (c < m_proxy->columnCount())
            ui->tableView->setColumnWidth(c, 200);

    ui->listViewFiltri->setModel(&m_modelloDescrizioni);
    ui->listViewFiltriPredefiniti->setModel(&m_modelloPredefiniti);
}

DlgAnalizzaDati::~DlgAnalizzaDati()
{
    // Frees only the structure with the pointers to the widgets; the widgets are children of the
    // dialog and go with it.
    delete ui;
}

// Fills both the menu of the add button and the context menu, so the two offer the same commands.
void DlgAnalizzaDati::AggiungiVociFiltro(QMenu *menu)
{
    menu->addAction(
        QStringLiteral("Visualizza uguali"), this, &DlgAnalizzaDati::on_btnVisualizza_clicked);
    menu->addAction(QStringLiteral("Visualizza contengono..."),
                    this,
                    &DlgAnalizzaDati::on_btnVisualizzaContengono_clicked);
    menu->addAction(QStringLiteral("Visualizza iniziano per..."),
                    this,
                    &DlgAnalizzaDati::on_btnVisualizzaInizianoPer_clicked);
    menu->addSeparator();
    menu->addAction(
        QStringLiteral("Nascondi uguali"), this, &DlgAnalizzaDati::on_btnNascondi_clicked);
    menu->addAction(QStringLiteral("Nascondi contengono..."),
                    this,
                    &DlgAnalizzaDati::on_btnNascondiContengono_clicked);
    menu->addAction(QStringLiteral("Nascondi iniziano per..."),
                    this,
                    &DlgAnalizzaDati::on_btnNascondiInizianoPer_clicked);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Raggruppa"), this, &DlgAnalizzaDati::on_btnRaggruppa_clicked);
    menu->addAction(QStringLiteral("Espandi"), this, &DlgAnalizzaDati::on_btnEspandi_clicked);
    menu->addAction(
        QStringLiteral("Espandi tutti"), this, &DlgAnalizzaDati::on_btnEspandiTutti_clicked);
}

void DlgAnalizzaDati::SetFiltri(const FiltriAnalizzaDati &filtri)
{
    m_filtri = filtri;
    AggiornaFiltri();
}

void DlgAnalizzaDati::AggiungiFiltroPredefinito(const QString &nome,
                                                const FiltriAnalizzaDati &filtri)
{
    // The name and the filters are appended together because the row in this model is the index
    // into m_predefiniti when the user double-clicks.
    m_modelloPredefiniti.appendRow(new QStandardItem(nome));
    m_predefiniti.append(filtri);
}

// Compares letter by letter and with regard to case: "Conto 10" and "Conto 12" agree in the first
// 7 characters and give "Conto 1".
QString DlgAnalizzaDati::PrefissoComune(const QString &a, const QString &b)
{
    int n = 0;
    const int massimo = qMin(a.size(), b.size());
    while (n < massimo && a.at(n) == b.at(n))
        ++n;
    return a.left(n);
}

QString DlgAnalizzaDati::SottostringaComuneMassima(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();
    // Lengths of the common suffixes of a[..i] and b[..j], one row at a time.
    QVector<int> precedente(b.size() + 1, 0);
    QVector<int> corrente(b.size() + 1, 0);
    int migliore = 0;
    int fine = 0;
    for (int i = 1; i <= a.size(); ++i) {
        for (int j = 1; j <= b.size(); ++j) {
            corrente[j] = a.at(i - 1) == b.at(j - 1) ? precedente[j - 1] + 1 : 0;
            // Only a longer match replaces the best one, so the first of equal length wins. For
            // "xabc" and "abd" the best length is 2, ending at i = 3, and mid(1, 2) gives "ab".
            if (corrente[j] > migliore) {
                migliore = corrente[j];
                fine = i;
            }
        }
        // The row just computed becomes the previous one; the old values left in the other are
        // overwritten from index 1 on in the next pass.
        std::swap(precedente, corrente);
    }
    return a.mid(fine - migliore, migliore);
}

// To be called after each change of m_filtri or m_raggruppato: the proxy and the list of
// descriptions know only what they are given here.
void DlgAnalizzaDati::AggiornaFiltri()
{
    m_proxy->SetFiltri(m_filtri);
    m_modelloDescrizioni.clear();
    for (const FiltroAnalizzaDati &filtro : m_filtri) {
        QString modello;
        const bool nascondi = filtro.azione == FiltroAnalizzaDati::Nascondi;
        switch (filtro.tipo) {
        case FiltroAnalizzaDati::IniziaPer:
            modello = nascondi ? QStringLiteral("Nascondi '%1' inizia per '%2'")
                               : QStringLiteral("Visualizza '%1' inizia per '%2'");
            break;
        case FiltroAnalizzaDati::Contiene:
            modello = nascondi ? QStringLiteral("Nascondi '%1' contiene '%2'")
                               : QStringLiteral("Visualizza '%1' contiene '%2'");
            break;
        default:
            modello = nascondi ? QStringLiteral("Nascondi '%1' '%2'")
                               : QStringLiteral("Visualizza '%1' '%2'");
        }
        const QString colonna =
            filtro.colonna == -1 ? QStringLiteral("*")
                                 : m_modello->headerData(filtro.colonna, Qt::Horizontal).toString();
        // Both texts go into one arg call, so a "%1" inside a cell's text is not taken for a
        // placeholder. The values 1000 and 1020 of a column "Conto" read: Visualizza 'Conto'
        // '1000' o '1020'.
        m_modelloDescrizioni.appendRow(
            new QStandardItem(modello.arg(colonna, filtro.valori.join(QStringLiteral("' o '")))));
    }
    if (m_raggruppato)
        m_modelloDescrizioni.appendRow(new QStandardItem(QStringLiteral("Raggruppato")));
}

// Reads from whichever model the view shows, so while grouped these are the texts of the group
// rows.
QStringList DlgAnalizzaDati::TestiSelezionati() const
{
    QStringList testi;
    if (QItemSelectionModel *selezione = ui->tableView->selectionModel())
        for (const QModelIndex &indice : selezione->selectedIndexes())
            testi << indice.data().toString();
    return testi;
}

void DlgAnalizzaDati::SpingiPosizione()
{
    const QModelIndex corrente = ui->tableView->currentIndex();
    // Kept as the source cell, so that it can be found again once the filter is gone.
    const QModelIndex sorgente =
        ui->tableView->model() == m_proxy ? m_proxy->mapToSource(corrente) : QModelIndex();
    // Row -1 means that there is no source cell to return to, as when the grouped model is on
    // display. An entry is pushed even then, so that each menu filter has its own on the stack.
    if (sorgente.isValid())
        m_posizioni.push({sorgente.row(), sorgente.column()});
    else
        m_posizioni.push({-1, corrente.column()});
}

void DlgAnalizzaDati::AggiungiUguali(int azione)
{
    const QModelIndex corrente = ui->tableView->currentIndex();
    if (!corrente.isValid())
        return;
    // The position and the selected texts are taken before AggiornaFiltri, because the new filter
    // may remove the very rows they come from.
    SpingiPosizione();
    FiltroAnalizzaDati filtro;
    filtro.azione = azione;
    filtro.tipo = FiltroAnalizzaDati::Uguale;
    // The texts of the whole selection become alternatives of one filter, which looks only at the
    // column of the current cell.
    filtro.valori = TestiSelezionati();
    filtro.colonna = corrente.column();
    m_filtri.append(filtro);
    AggiornaFiltri();
}

void DlgAnalizzaDati::AggiungiChiesto(int azione, int tipo, const QString &domanda)
{
    const QModelIndex corrente = ui->tableView->currentIndex();
    if (!corrente.isValid())
        return;
    const QStringList selezionati = TestiSelezionati();
    QString proposta = selezionati.isEmpty() ? QString() : selezionati.first();
    // The proposal is narrowed with each further selected text, so it is contained in all of them;
    // the loop ends early once nothing is in common. "Fattura 12" and "Fattura 15" propose
    // "Fattura 1".
    for (int i = 1; i < selezionati.size() && !proposta.isEmpty(); ++i)
        proposta = tipo == FiltroAnalizzaDati::IniziaPer
                       ? PrefissoComune(proposta, selezionati.at(i))
                       : SottostringaComuneMassima(proposta, selezionati.at(i));
    // The proposal goes in as the starting text and comes back as the user's answer. When getText
    // returns false, nothing has been changed yet, neither the filters nor the stack.
    if (!ToolMgr::GetDialoghi()->getText(domanda, proposta))
        return;
    SpingiPosizione();
    FiltroAnalizzaDati filtro;
    filtro.azione = azione;
    filtro.tipo = tipo;
    // Blanks at both ends are dropped, so a prefix typed with a trailing space is searched without
    // it.
    filtro.valori = QStringList{proposta.trimmed()};
    filtro.colonna = corrente.column();
    m_filtri.append(filtro);
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_btnVisualizza_clicked()
{
    AggiungiUguali(FiltroAnalizzaDati::Visualizza);
}

void DlgAnalizzaDati::on_btnNascondi_clicked()
{
    AggiungiUguali(FiltroAnalizzaDati::Nascondi);
}

void DlgAnalizzaDati::on_btnVisualizzaInizianoPer_clicked()
{
    AggiungiChiesto(FiltroAnalizzaDati::Visualizza,
                    FiltroAnalizzaDati::IniziaPer,
                    QStringLiteral("Visualizze stringhe che iniziano per:"));
}

void DlgAnalizzaDati::on_btnVisualizzaContengono_clicked()
{
    AggiungiChiesto(FiltroAnalizzaDati::Visualizza,
                    FiltroAnalizzaDati::Contiene,
                    QStringLiteral("Visualizze stringhe che contengono:"));
}

void DlgAnalizzaDati::on_btnNascondiInizianoPer_clicked()
{
    AggiungiChiesto(FiltroAnalizzaDati::Nascondi,
                    FiltroAnalizzaDati::IniziaPer,
                    QStringLiteral("Nascondi stringhe che iniziano per:"));
}

void DlgAnalizzaDati::on_btnNascondiContengono_clicked()
{
    AggiungiChiesto(FiltroAnalizzaDati::Nascondi,
                    FiltroAnalizzaDati::Contiene,
                    QStringLiteral("Nascondi stringhe che contengono:"));
}

void DlgAnalizzaDati::on_lineEditTestoFiltro_textChanged(QString)
{
    // Starting a running timer begins its interval anew, so the search waits for the last
    // keystroke.
    m_timerRicerca.start();
}

void DlgAnalizzaDati::on_textFilterInputTimer_timeout()
{
    // A search filter at the end of the list is replaced, not added to: typing "ro", pausing and
    // going on to "ros" leaves one filter. If another filter was added in between, the earlier
    // search stays and a new one follows it.
    if (!m_filtri.isEmpty() && m_filtri.last().colonna == -1)
        m_filtri.removeLast();
    FiltroAnalizzaDati filtro;
    filtro.azione = FiltroAnalizzaDati::Visualizza;
    filtro.tipo = FiltroAnalizzaDati::Contiene;
    filtro.valori = QStringList{ui->lineEditTestoFiltro->text()};
    filtro.colonna = -1;
    m_filtri.append(filtro);
    AggiornaFiltri();
}

void DlgAnalizzaDati::MostraProxy()
{
    ui->tableView->setModel(m_proxy);
}

void DlgAnalizzaDati::on_btnAnnulla_clicked()
{
    // Undo takes back the grouping first and leaves the filters alone; only the next click removes
    // a filter.
    if (m_raggruppato) {
        MostraProxy();
        m_raggruppato = false;
        AggiornaFiltri();
        return;
    }
    if (!m_filtri.isEmpty())
        m_filtri.removeLast();
    // The filters must be updated before the position is looked up, since the proxy can map the
    // stored cell only if its row is shown again.
    AggiornaFiltri();
    if (m_posizioni.isEmpty())
        return;
    const QPair<int, int> posizione = m_posizioni.pop();
    if (posizione.first < 0)
        return;
    const QModelIndex mostrata =
        m_proxy->mapFromSource(m_modello->index(posizione.first, posizione.second));
    // The cell may still be hidden by one of the remaining filters; then the view stays where it
    // is.
    if (mostrata.isValid()) {
        ui->tableView->setCurrentIndex(mostrata);
        ui->tableView->scrollTo(mostrata);
    }
}

void DlgAnalizzaDati::on_btnRipristina_clicked()
{
    // Reset before AggiornaFiltri, which would otherwise list the view as still grouped.
    m_raggruppato = false;
    m_filtri.clear();
    MostraProxy();
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_listViewFiltriPredefiniti_doubleClicked(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_predefiniti.size())
        return;
    // The predefined set takes the place of the current filters instead of being added to them.
    m_filtri = m_predefiniti.at(index.row());
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_btnRaggruppa_clicked()
{
    // Grouping is refused while already grouped, so the rows to group come from the proxy and not
    // from an earlier grouping.
    if (m_raggruppato || !ui->tableView->currentIndex().isValid())
        return;
    m_raggruppato = true;
    AggiornaFiltri();
    // The columns are collected before setModel below, because the view gets a new, empty
    // selection together with a new model. Each column counts once however many of its cells are
    // selected, and without a selection the current cell's column is used.
    m_colonneRaggruppa.clear();
    for (const QModelIndex &indice : ui->tableView->selectionModel()->selectedIndexes())
        if (!m_colonneRaggruppa.contains(indice.column()))
            m_colonneRaggruppa.append(indice.column());
    if (m_colonneRaggruppa.isEmpty())
        m_colonneRaggruppa.append(ui->tableView->currentIndex().column());
    Raggruppa(*ui->tableView->model());
    ui->tableView->setModel(&m_modelloRaggruppa);
    ui->tableView->sortByColumn(m_colonneRaggruppa.first(), Qt::AscendingOrder);
}

void DlgAnalizzaDati::Raggruppa(const QAbstractItemModel &mostrato)
{
    for (const int colonna : m_colonneRaggruppa)
        if (colonna >= mostrato.columnCount())
            return;
    // The rows are removed one and all, but the model is not cleared: clear() would take away the
    // headers and the columns set up in the constructor.
    m_modelloRaggruppa.removeRows(0, m_modelloRaggruppa.rowCount());
    QVector<QSet<QString>> visti(m_colonneRaggruppa.size());
    const int colonne = m_modelloRaggruppa.columnCount();
    for (int r = 0; r < mostrato.rowCount(); ++r) {
        for (int g = 0; g < m_colonneRaggruppa.size(); ++g) {
            const QString testo = mostrato.index(r, m_colonneRaggruppa.at(g)).data().toString();
            // Only the first row with a given text makes a group row; the texts seen are kept
            // separately for each grouped column. Grouping a table of three columns by column 1
            // with the texts X, Y, X gives two rows: "*", X, "*" and "*", Y, "*".
            if (visti[g].contains(testo))
                continue;
            visti[g].insert(testo);
            QList<QStandardItem *> riga;
            for (int c = 0; c < colonne; ++c)
                riga << new QStandardItem(m_colonneRaggruppa.contains(c) ? testo
                                                                         : QStringLiteral("*"));
            m_modelloRaggruppa.appendRow(riga);
        }
    }
}

// Goes back to the filtered rows and keeps the filters, unlike on_btnRipristina_clicked, which
// drops them too.
void DlgAnalizzaDati::on_btnEspandi_clicked()
{
    MostraProxy();
    m_raggruppato = false;
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_btnEspandiTutti_clicked()
{
    // Since grouping has a single level, expanding all is the same as expanding.
    on_btnEspandi_clicked();
}

void DlgAnalizzaDati::on_contextMenu_copy()
{
    // Copies only the selected cells as plain text, one to a line, without headers; the copy
    // button takes the whole table in several formats.
    QApplication::clipboard()->setText(TestiSelezionati().join(QLatin1Char('\n')));
}

// Writes the header row and then the model's rows into all three texts. What they held before is
// discarded.
void DlgAnalizzaDati::TestiTabella(const QAbstractItemModel &modello,
                                   QString &testo,
                                   QString &html,
                                   QString &rtf)
{
    testo.clear();
    html = QStringLiteral("<tr>");
    rtf = QStringLiteral("\\trowd \n");
    const int colonne = modello.columnCount();
    for (int c = 0; c < colonne; ++c)
        AggiungiCella(
            modello.headerData(c, Qt::Horizontal).toString(), c == colonne - 1, testo, html, rtf);
    testo += QLatin1Char('\n');
    html += QStringLiteral("</tr>");
    rtf += QStringLiteral("\\row \n");
    for (int r = 0; r < modello.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        rtf += QStringLiteral("\\trowd \n");
        for (int c = 0; c < colonne; ++c)
            AggiungiCella(
                modello.index(r, c).data().toString(), c == colonne - 1, testo, html, rtf);
        testo += QLatin1Char('\n');
        html += QStringLiteral("</tr>");
        rtf += QStringLiteral("\\row \n");
    }
    // The line end after the last row is taken off, so that pasting does not add an empty row.
    if (testo.endsWith(QLatin1Char('\n')))
        testo.chop(1);
    if (!html.isEmpty())
        html =
            QStringLiteral("<html><body><table>") + html + QStringLiteral("</table></body></html>");
}

QMimeData *DlgAnalizzaDati::CreaMimeTabella() const
{
    QString testo;
    QString html;
    QString rtf;
    // The proxy is passed, not the model in the view: the copy holds the rows left by the filters
    // even while the view is grouped.
    TestiTabella(*m_proxy, testo, html, rtf);
    auto *mime = new QMimeData;
    mime->setText(testo);
    mime->setHtml(html);
    // The Latin-1 conversion loses nothing here, because TestoRtf has already turned characters
    // above 255 into codes.
    mime->setData(QStringLiteral("text/rtf"), rtf.toLatin1());
    mime->setData(QStringLiteral("korAppName"), QCoreApplication::applicationName().toLatin1());
    // Table numbers start again from 1 in each process, so a number identifies a dialog only
    // together with the process id.
    mime->setData(QStringLiteral("korAppPid"),
                  QByteArray::number(QCoreApplication::applicationPid()));
    mime->setData(QStringLiteral("korTableId"), QByteArray::number(m_tableId));
    return mime;
}

void DlgAnalizzaDati::on_btnCopyToClipboard_clicked()
{
    // The clipboard takes ownership of the object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(CreaMimeTabella());
}

void DlgAnalizzaDati::on_tableView_customContextMenuRequested(QPoint pos)
{
    auto *menu = new QMenu(this);
    // Each request creates a menu; deleting it on close keeps menus from piling up until the
    // dialog is destroyed. It cannot be a local variable, since popup returns while the menu is
    // still open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AggiungiVociFiltro(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Copia"), this, &DlgAnalizzaDati::on_contextMenu_copy);
    // The position is relative to the viewport, which begins after the headers, while mapToGlobal
    // is called on the whole table: the header sizes are added to make up for it. The 10 pixels
    // taken off put the menu's corner slightly above and to the left of the pointer.
    const QPoint spostato(pos.x() + ui->tableView->verticalHeader()->width() - 10,
                          pos.y() + ui->tableView->horizontalHeader()->height() - 10);
    menu->popup(ui->tableView->mapToGlobal(spostato));
}
