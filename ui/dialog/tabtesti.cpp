/*
 * Edits two parallel maps as a two-column table. AggiornaDatiDialog copies map indices 1 to n into
 * rows 0 to n - 1; LeggiDatiDialog clears both maps and writes the rows back, so edits do not
 * reach the maps before that call. Values are edited in place, while adding or renaming a key goes
 * through a prompt and VerificaChiave. The row position is the only link between a key and its
 * value.
 */
#include "ui/dialog/tabtesti.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "system/contcampo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

TabTesti::TabTesti(ContCampo *chiavi, ContCampo *valori, QWidget *parent)
    : TabWidgetBase(parent)
    , m_chiavi(chiavi)
    , m_valori(valori)
{
    setObjectName(QStringLiteral("TabTesti"));
    setWindowTitle(tr("Texts"));
    resize(521, 389);
    auto *layout = new QHBoxLayout(this);
    m_textTable = new QTableWidget(this);
    m_textTable->setObjectName(QStringLiteral("textTable"));
    m_textTable->setDragDropOverwriteMode(false);
    layout->addWidget(m_textTable);
    auto *pulsanti = new QVBoxLayout;
    m_addButton = new QPushButton(tr("&Add..."), this);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_removeButton = new QPushButton(tr("&Remove"), this);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    pulsanti->addWidget(m_addButton);
    pulsanti->addWidget(m_removeButton);
    pulsanti->addStretch();
    layout->addLayout(pulsanti);

    connect(m_addButton, &QPushButton::clicked, this, &TabTesti::AggiungiChiave);
    connect(m_removeButton, &QPushButton::clicked, this, &TabTesti::EliminaChiave);
    m_textTable->setColumnCount(2);
    m_textTable->setHorizontalHeaderLabels({tr("Key"), tr("Value")});
    m_textTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_textTable, &QTableWidget::itemChanged, this, &TabTesti::testoChanged);
    connect(m_textTable, &QTableWidget::itemDoubleClicked, this, &TabTesti::RinominaChiave);
    AggiornaDatiDialog();
}

void TabTesti::SetModificabile(bool modificabile)
{
    m_modificabile = modificabile;
    m_addButton->setEnabled(modificabile);
    m_removeButton->setEnabled(modificabile);
}

// The table takes ownership of both items. setItem emits itemChanged, so a row added outside a
// signal blocker also emits testoChanged.
void TabTesti::AggiungiRiga(const QString &chiave, const QString &valore)
{
    const int riga = m_textTable->rowCount();
    m_textTable->insertRow(riga);
    auto *cellaChiave = new QTableWidgetItem(chiave);
    // Without the editable flag a double click opens no cell editor, which would skip the key
    // check; RinominaChiave handles it instead.
    cellaChiave->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    auto *cellaValore = new QTableWidgetItem(valore);
    cellaValore->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    m_textTable->setItem(riga, 0, cellaChiave);
    m_textTable->setItem(riga, 1, cellaValore);
}

void TabTesti::AggiornaDatiDialog()
{
    // Blocks the table's own signals, so that a refill is not reported as an edit through
    // testoChanged.
    const QSignalBlocker blocco(m_textTable);
    m_textTable->setRowCount(0);
    // Sorted rows could move while being filled and break the match between row r and index r + 1.
    m_textTable->setSortingEnabled(false);
    if (!m_chiavi || !m_valori)
        return;
    // The keys map alone sets the length: a last index of 3 gives rows 0 to 2.
    const int ultima = m_chiavi->IsEmpty() ? 0 : m_chiavi->GetUltimaColonna();
    for (int i = 1; i <= ultima; ++i)
        AggiungiRiga(m_chiavi->GetValore(i), m_valori->GetValore(i));
}

bool TabTesti::LeggiDatiDialog()
{
    if (!m_chiavi || !m_valori)
        return true;
    // Emptied first so that deleted rows leave no entries behind: once the middle of three rows is
    // removed, the other two are stored at 1 and 2.
    m_chiavi->Svuota();
    m_valori->Svuota();
    for (int r = 0; r < m_textTable->rowCount(); ++r) {
        const QTableWidgetItem *chiave = m_textTable->item(r, 0);
        const QTableWidgetItem *valore = m_textTable->item(r, 1);
        m_chiavi->SetValore(r + 1, chiave ? chiave->text() : QString());
        m_valori->SetValore(r + 1, valore ? valore->text() : QString());
    }
    return true;
}

bool TabTesti::VerificaChiave(const QString &chiave)
{
    QString errore;
    if (chiave.isEmpty()) {
        errore = tr("Key can't be empty");
    } else {
        for (int r = 0; r < m_textTable->rowCount() && errore.isEmpty(); ++r) {
            const QTableWidgetItem *cella = m_textTable->item(r, 0);
            if (cella && cella->text() == chiave)
                errore = tr("Key is already used");
        }
    }
    if (errore.isEmpty())
        return true;
    ToolMgr::GetDialoghi()->information(errore);
    return false;
}

// Prompts until the key passes or the user cancels. The last text entered is kept even when
// refused, and is offered again at the next prompt or call.
void TabTesti::AggiungiChiave()
{
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    while (true) {
        QString chiave = m_ultimaChiave;
        if (!dialoghi->getText(tr("Add key"), chiave))
            return;
        // Trimmed before the check, so a key made of blanks counts as empty.
        chiave = chiave.trimmed();
        m_ultimaChiave = chiave;
        if (VerificaChiave(chiave)) {
            AggiungiRiga(chiave, QString());
            return;
        }
    }
}

void TabTesti::RinominaChiave(QTableWidgetItem *item)
{
    if (!item || item->column() != 0)
        return;
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    if (!m_modificabile) {
        dialoghi->information(tr("Key can't be changed"));
        return;
    }
    QString chiave = item->text();
    while (true) {
        if (!dialoghi->getText(tr("Rename key"), chiave))
            return;
        chiave = chiave.trimmed();
        if (VerificaChiave(chiave)) {
            item->setText(chiave);
            return;
        }
    }
}

// Both cells of a row can be selected; the set holds each row once, in ascending order, which
// EliminaChiave relies on.
std::set<int> TabTesti::ChiaviSelezionate()
{
    std::set<int> righe;
    for (const QTableWidgetItem *cella : m_textTable->selectedItems())
        righe.insert(cella->row());
    return righe;
}

void TabTesti::EliminaChiave()
{
    const std::set<int> righe = ChiaviSelezionate();
    // Goes from the bottom up because a removal shifts the rows below it: with rows 1 and 3,
    // removing 1 first would turn 3 into 2.
    for (auto riga = righe.rbegin(); riga != righe.rend(); ++riga)
        m_textTable->removeRow(*riga);
}
