#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSortFilterProxyModel>
#include <QStack>
#include <QStandardItemModel>
#include <QStringList>
#include <QTimer>

class QMenu;
class QMimeData;

namespace Ui {
class DlgAnalizzaDati;
}

// One filter of the data-analysis dialog; a row matches when any of the
// values matches its cell.
struct FiltroAnalizzaDati
{
    enum Azione { Nascondi = 1, Visualizza = 2 };
    enum Tipo { Uguale = 0, IniziaPer = 3, Contiene = 4 };

    int azione = Visualizza;
    int tipo = Uguale;
    QStringList valori;
    int colonna = -1; // -1: every cell of the row
};

using FiltriAnalizzaDati = QList<FiltroAnalizzaDati>;

// The rows that pass every filter of the set, compared without regard to case.
class AnalizzaDatiProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetFiltri(const FiltriAnalizzaDati &filtri);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    FiltriAnalizzaDati m_filtri;
};

// A developer dialog that narrows any item model down by filters, a search
// field, a grouping by distinct values and predefined sets, and copies the
// filtered table as text, HTML and RTF. The source model must outlive it.
class DlgAnalizzaDati : public QDialog
{
    Q_OBJECT

public:
    explicit DlgAnalizzaDati(QAbstractItemModel *modello, QWidget *parent = nullptr);
    ~DlgAnalizzaDati() override;

    void SetFiltri(const FiltriAnalizzaDati &filtri);
    void AggiungiFiltroPredefinito(const QString &nome, const FiltriAnalizzaDati &filtri);

    // The leading part common to both texts (case-sensitive).
    static QString PrefissoComune(const QString &a, const QString &b);
    // The first longest run common to both texts.
    static QString SottostringaComuneMassima(const QString &a, const QString &b);
    // The three texts of the table's copy: plain, HTML and RTF.
    static void
    TestiTabella(const QAbstractItemModel &modello, QString &testo, QString &html, QString &rtf);
    // The copy of the table as it lands on the clipboard.
    QMimeData *CreaMimeTabella() const;
    int GetTableId() const { return m_tableId; }

    Ui::DlgAnalizzaDati *GetUi() const { return ui; }
    QMenu *GetMenuFiltri() const { return m_menuFiltri; }
    const FiltriAnalizzaDati &GetFiltri() const { return m_filtri; }
    bool IsRaggruppato() const { return m_raggruppato; }
    QTimer &GetTimerRicerca() { return m_timerRicerca; }

protected slots:
    void on_contextMenu_copy();
    void on_textFilterInputTimer_timeout();
    void on_btnCopyToClipboard_clicked();
    void on_btnRaggruppa_clicked();
    void on_btnEspandi_clicked();
    void on_btnEspandiTutti_clicked();
    void on_btnVisualizza_clicked();
    void on_btnVisualizzaInizianoPer_clicked();
    void on_btnVisualizzaContengono_clicked();
    void on_btnNascondi_clicked();
    void on_btnNascondiInizianoPer_clicked();
    void on_btnNascondiContengono_clicked();
    void on_btnAnnulla_clicked();
    void on_btnRipristina_clicked();
    void on_btnRimuovi_clicked() {}
    void on_lineEditTestoFiltro_textChanged(QString text);
    void on_tableView_customContextMenuRequested(QPoint pos);
    void on_listViewFiltriPredefiniti_doubleClicked(QModelIndex index);

private:
    void AggiungiVociFiltro(QMenu *menu);
    void AggiornaFiltri();
    void AggiungiUguali(int azione);
    void AggiungiChiesto(int azione, int tipo, const QString &domanda);
    // The display texts of the selected cells of the shown table, in selection order.
    QStringList TestiSelezionati() const;
    void SpingiPosizione();
    void Raggruppa(const QAbstractItemModel &mostrato);
    void MostraProxy();

    Ui::DlgAnalizzaDati *ui;
    QMenu *m_menuFiltri = nullptr;
    bool m_raggruppato = false;
    QList<int> m_colonneRaggruppa;
    FiltriAnalizzaDati m_filtri;
    QList<FiltriAnalizzaDati> m_predefiniti;
    // The source row and column of the current cell when each filter was added.
    QStack<QPair<int, int>> m_posizioni;
    QAbstractItemModel *m_modello;
    AnalizzaDatiProxyModel *m_proxy;
    QStandardItemModel m_modelloRaggruppa;
    QStandardItemModel m_modelloDescrizioni;
    QStandardItemModel m_modelloPredefiniti;
    QTimer m_timerRicerca;
    int m_tableId;
};
