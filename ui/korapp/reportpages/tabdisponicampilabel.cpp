/*
 * Converts a label template between its stored form, with column ids in the placeholders, and the
 * text shown, with field names. Both directions run through Converti and differ only in the
 * callback that replaces the inside of a placeholder: GetTestoLabel turns id 12 into its field
 * name, SetTestoLabel turns the name back into 12. Both look columns up in m_listaCampi, which
 * also fills the list that fields are inserted from. Without a record the page shows an empty text
 * and LeggiDatiDialog returns false.
 */
#include "ui/korapp/reportpages/tabdisponicampilabel.h"

#include "base/document/strustampaetichette.h"
#include "base/table/tipocolonna.h"
#include "ui_tabdisponicampilabel.h"

#include <QAbstractItemView>
#include <QStandardItemModel>

#include <functional>

namespace {

constexpr int kRuoloNcd = Qt::UserRole;

// A non-empty run of decimal digits, as a number; -1 otherwise.
int NumeroDecimale(const QString &testo)
{
    // Nine digits at most: 999999999 still fits an int, ten digits may not.
    if (testo.isEmpty() || testo.size() > 9)
        return -1;
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return testo.toInt();
}

// The scan shared by both directions: escapes pass unchanged, and each
// "<text>" with at least one character goes to sostituisci, which writes its
// replacement and returns true, or returns false to leave the "<" literal.
QString Converti(const QString &testo,
                 const std::function<bool(const QString &, QString &)> &sostituisci)
{
    QString risultato;
    risultato.reserve(testo.size());
    int i = 0;
    while (i < testo.size()) {
        const QChar c = testo.at(i);
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end is followed by a null character here, matches none of
            // the three and is copied alone.
            const QChar dopo = i + 1 < testo.size() ? testo.at(i + 1) : QChar();
            if (dopo == QLatin1Char('<') || dopo == QLatin1Char('>') || dopo == QLatin1Char('\\')) {
                risultato += c;
                risultato += dopo;
                i += 2;
            } else {
                risultato += c;
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('<')) {
            const int chiusa = testo.indexOf(QLatin1Char('>'), i + 1);
            // An unclosed "<" gives -1 and an empty pair gives i + 1, so both stay literal. After
            // a refusal only the "<" is copied and the scan goes on with the next character, so in
            // "<a<12>" the inner placeholder is still found.
            if (chiusa > i + 1 && sostituisci(testo.mid(i + 1, chiusa - i - 1), risultato)) {
                i = chiusa + 1;
                continue;
            }
        }
        risultato += c;
        ++i;
    }
    return risultato;
}

} // namespace

TabDisponiCampiLabel::TabDisponiCampiLabel(StruStampaEtichette *parametri,
                                           const Vista &listaCampi,
                                           QWidget *parent)
    : TabWidgetBase(parent)
    , m_ui(std::make_unique<Ui::TabDisponiCampiLabel>())
    , m_parametri(parametri)
    , m_listaCampi(listaCampi)
{
    m_ui->setupUi(this);
    QListView *lista = m_ui->fieldsListView;
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setAcceptDrops(false);
    lista->setDragEnabled(false);
    lista->setDragDropOverwriteMode(false);
    lista->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_ui->labelCompositionTextEdit->setAcceptDrops(false);
    connect(lista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &indice) {
        CmAddCampoInLabel(indice);
    });
    connect(m_ui->addFieldButton, &QPushButton::clicked, this, [this] { CmAddCampoInLabel(); });
    AggiornaDatiDialog();
}

TabDisponiCampiLabel::~TabDisponiCampiLabel() = default;

// The text edit is not touched: its names are looked up in the new list when the page is read, and
// a name not found there is stored as plain text.
void TabDisponiCampiLabel::ImpostaListaCampi(const Vista &listaCampi)
{
    m_listaCampi = listaCampi;
    AggiornaListaCampi();
}

void TabDisponiCampiLabel::AggiornaDatiDialog()
{
    m_ui->labelCompositionTextEdit->setPlainText(GetTestoLabel());
    m_ui->preserveLinesSpacesCheckBox->setChecked(m_parametri && m_parametri->preservaLineFeeds);
    AggiornaListaCampi();
}

bool TabDisponiCampiLabel::LeggiDatiDialog()
{
    if (!m_parametri)
        return false;
    SetTestoLabel(m_ui->labelCompositionTextEdit->toPlainText());
    m_parametri->preservaLineFeeds = m_ui->preserveLinesSpacesCheckBox->isChecked();
    return true;
}

void TabDisponiCampiLabel::AggiornaListaCampi()
{
    auto *modello = new QStandardItemModel(this);
    for (int i = 0; i < m_listaCampi.Count(); ++i) {
        const TipoColonna colonna = m_listaCampi.GetColonna(i);
        auto *voce = new QStandardItem(colonna.GetNomeCampo());
        voce->setData(colonna.GetNrCampoDati(), kRuoloNcd);
        modello->appendRow(voce);
    }
    // The view gets the new model before the old one is deleted, so it never points to a deleted
    // model. On the first call m_modello is null and the delete does nothing.
    m_ui->fieldsListView->setModel(modello);
    delete m_modello;
    m_modello = modello;
}

void TabDisponiCampiLabel::CmAddCampoInLabel()
{
    CmAddCampoInLabel(m_ui->fieldsListView->currentIndex());
}

void TabDisponiCampiLabel::CmAddCampoInLabel(const QModelIndex &indice)
{
    if (!indice.isValid())
        return;
    const int ncd = indice.data(kRuoloNcd).toInt();
    if (ncd == 0)
        return;
    const QString nome = m_listaCampi.GetColonnaByNcd(ncd).GetNomeCampo();
    m_ui->labelCompositionTextEdit->insertPlainText(QLatin1Char('<') + nome + QLatin1Char('>'));
}

QString TabDisponiCampiLabel::GetTestoLabel() const
{
    if (!m_parametri)
        return QString();
    return Converti(m_parametri->testoLabel, [this](const QString &dentro, QString &risultato) {
        const int ncd = NumeroDecimale(dentro);
        // A number that is no column of the list is left as it stands, so the placeholder is shown
        // with its id.
        if (ncd < 0 || m_listaCampi.GetPosByNcd(ncd) < 0)
            return false;
        risultato +=
            QLatin1Char('<') + m_listaCampi.GetColonnaByNcd(ncd).GetNomeCampo() + QLatin1Char('>');
        return true;
    });
}

void TabDisponiCampiLabel::SetTestoLabel(const QString &testo)
{
    if (!m_parametri)
        return;
    m_parametri->testoLabel = Converti(testo, [this](const QString &dentro, QString &risultato) {
        // Names come before ids: a field named "12" is found here and stored by its own id. With
        // equal names the first column decides, and if its id is not positive the text stays
        // literal.
        for (int i = 0; i < m_listaCampi.Count(); ++i) {
            const TipoColonna colonna = m_listaCampi.GetColonna(i);
            if (colonna.GetNomeCampo() != dentro)
                continue;
            if (colonna.GetNrCampoDati() <= 0)
                return false;
            risultato +=
                QLatin1Char('<') + QString::number(colonna.GetNrCampoDati()) + QLatin1Char('>');
            return true;
        }
        // A typed column id would print as that column: keep it text.
        const int ncd = NumeroDecimale(dentro);
        if (ncd < 0 || m_listaCampi.GetPosByNcd(ncd) < 0)
            return false;
        // Typing "<12>" where column 12 exists but no field is named "12" stores "\<12\>", which
        // Converti passes unchanged when the template is shown again.
        risultato += QStringLiteral("\\<") + dentro + QStringLiteral("\\>");
        return true;
    });
}
