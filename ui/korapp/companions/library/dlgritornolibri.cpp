/*
 * Lists open loans and records the return of the checked ones. A change of the search text runs
 * CreaListaBooks, which rebuilds the model, and each row carries the id of its loan in the item of
 * column 0. RegistraBooksReturn goes back from those ids to the rows of the loans table, writes
 * the return date and then has the list rebuilt. The model is thus a throwaway picture of the
 * table: check marks and indexes do not survive a change of the text.
 */
#include "ui/korapp/companions/library/dlgritornolibri.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kRuoloContatto = Qt::UserRole + 1;
constexpr int kRuoloData = Qt::UserRole + 2;
// The loan row's id, stored in column 0 and read back by RegistraBooksReturn to find the row in
// the table.
constexpr int kRuoloIdRiga = Qt::UserRole + 3;

QStandardItem *Testo(const QString &testo)
{
    auto *voce = new QStandardItem(testo);
    // Leaving out Qt::ItemIsEditable keeps the cell read-only, which matters because edits in the
    // model would never reach the table.
    voce->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return voce;
}

// Looks for the text inside the values of all the row's data fields, ignoring case: "ros" matches
// a field holding "Rossi". An empty text matches every row, which is how the unfiltered list is
// obtained.
bool ContieneTesto(const TipoRiga &riga, const QString &testo)
{
    if (testo.isEmpty())
        return true;
    QStringList valori;
    riga.campiDati.GetListaValori(valori);
    for (const QString &valore : qAsConst(valori)) {
        if (valore.contains(testo, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

DlgRitornoLibri::DlgRitornoLibri(FBiblio *applicazione, QWidget *parent)
    : DlgBase(parent)
    , m_applicazione(applicazione)
{
    setWindowTitle(tr("Items return "));
    resize(568, 370);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *etichetta = new QLabel(tr("Search items"), this);
    etichetta->setObjectName(QStringLiteral("label"));
    layout->addWidget(etichetta);
    editBookId = new QLineEdit(this);
    editBookId->setObjectName(QStringLiteral("editBookId"));
    editBookId->setClearButtonEnabled(true);
    layout->addWidget(editBookId);
    auto *etichetta2 = new QLabel(tr("Contact"), this);
    etichetta2->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(etichetta2);
    labelContact = new QLabel(this);
    labelContact->setObjectName(QStringLiteral("labelContact"));
    labelContact->setFrameShape(QFrame::Box);
    layout->addWidget(labelContact);
    auto *etichetta3 = new QLabel(tr("Items non yet returned. Check upon return."), this);
    etichetta3->setObjectName(QStringLiteral("label_3"));
    layout->addWidget(etichetta3);
    tableViewBooks = new QTableView(this);
    tableViewBooks->setObjectName(QStringLiteral("tableViewBooks"));
    layout->addWidget(tableViewBooks);
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Help | QDialogButtonBox::Apply | QDialogButtonBox::Close, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    if (QPushButton *applica = buttonBox->button(QDialogButtonBox::Apply)) {
        connect(applica, &QPushButton::clicked, this, &DlgRitornoLibri::RegistraBooksReturn);
        // As the default button, Apply also answers Enter pressed in the search field, so a typed
        // item can be registered without the mouse.
        applica->setDefault(true);
    }
    m_modello = new QStandardItemModel(tableViewBooks);
    tableViewBooks->setModel(m_modello);
    tableViewBooks->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableViewBooks->verticalHeader()->hide();
    // The first fill is called directly, since the field is still empty and no signal would start
    // it.
    CreaListaBooks(QString());
    // textChanged also fires when code alters the field, and both TableBooksDoubleClick and
    // RegistraBooksReturn rely on this to refresh the list.
    connect(editBookId, &QLineEdit::textChanged, this, &DlgRitornoLibri::CreaListaBooks);
    connect(editBookId, &QLineEdit::textEdited, this, &DlgRitornoLibri::CreaListaBooks);
    connect(
        tableViewBooks, &QTableView::doubleClicked, this, &DlgRitornoLibri::TableBooksDoubleClick);
}

void DlgRitornoLibri::CreaListaBooks(QString text)
{
    // Read before clear(), which removes the columns and with them the width the user may have
    // set. On the first call there is no column 3 yet, the width is 0 and the restore below is
    // skipped.
    const int larghezza3 = tableViewBooks->columnWidth(3);
    m_modello->clear();
    if (!m_applicazione)
        return;

    RigaList prestiti;
    QString contatto;
    if (!text.isEmpty()) {
        // First step: the loans of the typed item, the first of which gives the borrower.
        prestiti = m_applicazione->PrestitiAperti(text, QString());
        if (!prestiti.IsEmpty())
            contatto = prestiti.At(0).CampoDatiGetRef(FlexColumns::CD_JOIN_CONTACT_ID);
    }
    labelContact->setText(contatto);
    // Second step: with a borrower known, the list widens to that contact's open loans, so other
    // items can be returned together. Without a contact, the loans found for the item stay as they
    // are.
    if (!contatto.isEmpty())
        prestiti = m_applicazione->PrestitiAperti(QString(), contatto);
    // Last step, for an empty text or one that found no loans: go through the open loans and keep
    // those with the text in some field.
    if (prestiti.IsEmpty()) {
        const RigaList tutti = m_applicazione->PrestitiAperti(QString(), QString());
        for (int i = 0; i < tutti.Count(); ++i) {
            if (ContieneTesto(tutti.At(i), text))
                prestiti.AppendRiga(tutti.At(i), false);
        }
    }

    for (int i = 0; i < prestiti.Count(); ++i) {
        const TipoRiga &riga = prestiti.At(i);
        const QString oggetto = riga.CampoDatiGetRef(FlexColumns::CD_JOIN_ITEM_ID);
        const QString data =
            CStringNumero::ConvSNumToDateLongYear(riga.CampoDatiGetRef(FlexColumns::CD_DATE));
        auto *voce = new QStandardItem(oggetto);
        voce->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        voce->setData(oggetto, Qt::UserRole);
        voce->setData(riga.CampoDatiGetRef(FlexColumns::CD_JOIN_CONTACT_ID), kRuoloContatto);
        voce->setData(data, kRuoloData);
        voce->setData(riga.id, kRuoloIdRiga);
        // A row starts checked when its item equals the whole typed text, ignoring case: "b12"
        // checks "B12" but not "B123". The borrower's other loans start unchecked, and so does the
        // full list shown for an empty text.
        voce->setCheckState(!text.isEmpty() && oggetto.compare(text, Qt::CaseInsensitive) == 0
                                ? Qt::Checked
                                : Qt::Unchecked);
        m_modello->appendRow(
            {voce,
             Testo(data),
             Testo(CStringNumero::ConvSNumToDateLongYear(
                 riga.CampoDatiGetRef(FlexColumns::CD_DATE_EXPIRATION))),
             Testo(riga.CampoDatiGetRef(FlexColumns::CD_JOIN_ITEM_DESCRIPTION)),
             Testo(riga.CampoDatiGetRef(FlexColumns::CD_JOIN_CONTACT_DESCRIPTION))});
    }

    QStringList intestazioni;
    const KorCartella *cartella = m_applicazione->GetCartella();
    const KDTabDati *tabella = cartella ? cartella->GetDataUnit(FBiblio::ID_TAB_PRESTITI) : nullptr;
    // The order must match the cells appended above, as headers and cells are paired by position
    // alone. Without a loans table the headers are blank.
    for (int ncd : {int(FlexColumns::CD_JOIN_ITEM_ID),
                    int(FlexColumns::CD_DATE),
                    int(FlexColumns::CD_DATE_EXPIRATION),
                    int(FlexColumns::CD_JOIN_ITEM_DESCRIPTION),
                    int(FlexColumns::CD_JOIN_CONTACT_DESCRIPTION)})
        intestazioni << (tabella ? tabella->GetColonnaByNcd(ncd).GetIntestazione1() : QString());
    m_modello->setHorizontalHeaderLabels(intestazioni);
    tableViewBooks->resizeColumnToContents(0);
    tableViewBooks->resizeColumnToContents(1);
    tableViewBooks->resizeColumnToContents(2);
    if (larghezza3 > 0)
        tableViewBooks->setColumnWidth(3, larghezza3);
    tableViewBooks->resizeColumnToContents(4);
}

void DlgRitornoLibri::TableBooksDoubleClick(QModelIndex index)
{
    // An invalid index has no model and names no row.
    if (!index.model())
        return;
    // Whichever column was clicked, the text comes from column 0, the item. Setting it rebuilds
    // the model through textChanged, so the index must not be used afterwards.
    editBookId->setText(index.sibling(index.row(), 0).data(Qt::DisplayRole).toString());
}

bool DlgRitornoLibri::RegistraBooksReturn()
{
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(FBiblio::ID_TAB_PRESTITI) : nullptr;
    if (tabella) {
        const RigaList &righe = tabella->GetRighe();
        RigaList restituite;
        const QString oggi = CDate::Oggi();
        for (int r = 0; r < m_modello->rowCount(); ++r) {
            const QStandardItem *voce = m_modello->item(r, 0);
            if (!voce || voce->checkState() != Qt::Checked)
                continue;
            // Searched by id because the position in this list says nothing about the position in
            // the table; a loan no longer found there is skipped.
            int indice = -1;
            if (!righe.TrovaRigaDaId(voce->data(kRuoloIdRiga).toInt(), indice))
                continue;
            // A copy is changed, not the table's row, so the table stays as it is while the loop
            // reads it.
            TipoRiga riga(righe.At(indice));
            riga.CampoDatiSetString(FlexColumns::CD_DATE_RETURN, oggi);
            restituite.AppendRiga(riga, false);
        }
        // The changed rows are replaced in one call after the loop, and with nothing checked the
        // document is not touched.
        if (!restituite.IsEmpty())
            cartella->SostituisciRighe(tabella, restituite, false, true);
    }
    // Clearing a filled field rebuilds the list through textChanged. An empty field would send no
    // signal, hence the direct call in the other branch.
    if (!editBookId->text().isEmpty())
        editBookId->clear();
    else
        CreaListaBooks(QString());
    return true;
}
