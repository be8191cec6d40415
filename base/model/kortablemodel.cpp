/*
 * Presents one table to Qt views through a copy of its current view, m_vista, which decides the
 * columns, while the rows are read straight from the table. Reading goes through data() and
 * headerData(); cell edits go through setData() to SetCampoDati(), which writes to the table and
 * hands an undo step to the document. Changes come back as the table's signals, and the bdt
 * methods turn them into model signals, translating field numbers (ncd) into column positions. The
 * row past the table's last one is the append row: it has no record, and writing into it with undo
 * creates one.
 */
#include "base/model/kortablemodel.h"

#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/model/korsortfilterproxymodel.h"
#include "base/services/languagedll.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/marksdefinition.h"
#include "base/document/operazioneundo.h"
#include "base/services/pr2app.h"
#include "base/table/stileriga.h"
#include "base/document/storiaundo.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPalette>

#include <algorithm>
#include <memory>

namespace {

// Text alignments of the cells, by the column's alignment code.
constexpr int kAllineaSinistra = Qt::AlignLeft | Qt::AlignVCenter;      // 129
constexpr int kAllineaDestra = Qt::AlignRight | Qt::AlignVCenter;       // 130
constexpr int kAllineaCentro = Qt::AlignHCenter | Qt::AlignVCenter;     // 132
constexpr int kAllineaIntestazione = kAllineaCentro | Qt::TextWordWrap; // 4228

// Header fonts never grow beyond the default row size.
constexpr int kPuntiMassimiIntestazione = 10;

const LangModule *LinguaProgramma()
{
    return LanguageDll::Instance()->GetLangModuleProgramma();
}

// Percent; 100 when there are no settings.
int ZoomProgramma()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni ? impostazioni->Zoom : 100;
}

bool NegativiInRosso()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni && impostazioni->ShowNegativeNumbersInRed;
}

bool IsColonnaProtetta(const TipoColonna &colonna)
{
    return colonna.IsDiSistemaProtetto() || colonna.IsUserProtetto() || colonna.IsVersionProtetto();
}

// Values other than 1 and 2 give a brush without a style, which ColoreLeggibile() takes as no
// background.
QBrush BrushMarcatore(int marcatore)
{
    if (marcatore == 2)
        return QBrush(Qt::red, Qt::Dense7Pattern);
    if (marcatore == 1)
        return QBrush(Qt::yellow, Qt::Dense7Pattern);
    return QBrush();
}

// Relative luminance on the components in 0..1, without gamma correction.
double Luminanza(const QColor &c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

// The order of the arguments does not matter. Black on white gives 1.05 / 0.05 = 21, two equal
// colours give 1, and the 0.05 keeps the divisor above zero for black.
double Contrasto(const QColor &a, const QColor &b)
{
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour made darker or lighter until it reads against the background
// with a contrast of 7, giving up after two changes of direction.
QColor ColoreLeggibile(const QColor &testo, const QBrush &sfondo)
{
    if (sfondo.style() == Qt::NoBrush)
        return testo;
    const QColor fondo = sfondo.color();
    bool scurisci = fondo.lightness() <= testo.lightness();
    int cambi = 0;
    QColor corrente = testo;
    while (Contrasto(corrente, fondo) < 7.0 && cambi < 2) {
        QColor candidato;
        // lighter() multiplies the brightness, so black would stay black for good; it is lifted to
        // a brightness of 10 first.
        if (scurisci)
            candidato = corrente.darker(125);
        else if (corrente.value() == 0)
            candidato =
                QColor::fromHsv(corrente.hue(), corrente.saturation(), 10, corrente.alpha());
        else
            candidato = corrente.lighter(125);
        // An unchanged candidate means that the end of the scale is reached, black or white, and
        // the search turns round. Counting the turns is what ends the loop when no shade reaches
        // the contrast; the last colour is then returned as it is.
        if (candidato == corrente) {
            scurisci = !scurisci;
            ++cambi;
        } else {
            corrente = candidato;
        }
    }
    return corrente;
}

// Header zoom: the program zoom from 100 up, a softened one below.
int ZoomIntestazione()
{
    // A program zoom of 50 gives 100 - 50 * 0.4 = 80, so headers shrink less than the cells.
    const int zoom = ZoomProgramma();
    return zoom >= 100 ? zoom : 100 - int((100 - zoom) * 0.4);
}

} // namespace

KorTableModel::KorTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Registered by name so that Qt can carry the type in queued signals.
    qRegisterMetaType<TipoColonna>("TipoColonna");
}

KorTableModel::KorTableModel(KDTabDati *tabDati, QObject *parent)
    : KorTableModel(parent)
{
    SetTabDati(tabDati);
}

KorTableModel::~KorTableModel()
{
    // The proxy goes with the model even if GetProxyModel() gave it a parent. If it is already
    // gone the pointer is null and the delete does nothing.
    delete m_proxy.data();
}

// Connects the table's signals to the relay methods and then takes over its current view. With a
// null table the model reports no rows and no columns, and the methods that need a table return
// early or rely on their caller's check.
void KorTableModel::SetTabDati(KDTabDati *tabDati)
{
    m_tabDati = tabDati;
    if (!m_tabDati)
        return;
    connect(m_tabDati, &KDTabDati::BeginInsertRows, this, &KorTableModel::bdtBeginInsertRows);
    connect(m_tabDati, &KDTabDati::BeginRemoveRows, this, &KorTableModel::bdtBeginRemoveRows);
    connect(m_tabDati, &KDTabDati::BeginResetTable, this, &KorTableModel::bdtBeginResetTable);
    connect(m_tabDati, &KDTabDati::FieldDataChanged, this, &KorTableModel::bdtFieldDataChanged);
    connect(m_tabDati, &KDTabDati::EndInsertRows, this, &KorTableModel::bdtEndInsertRows);
    connect(m_tabDati, &KDTabDati::EndRemoveRows, this, &KorTableModel::bdtEndRemoveRows);
    connect(m_tabDati, &KDTabDati::EndResetTable, this, &KorTableModel::bdtEndResetTable);
    // The slot exists with two and with three parameters, so the overload must be named for the
    // connection to compile.
    connect(m_tabDati,
            &KDTabDati::HeaderDataChanged,
            this,
            qOverload<Qt::Orientation, int, int>(&KorTableModel::bdtHeaderDataChanged));
    connect(m_tabDati, &KDTabDati::ResetTable, this, &KorTableModel::bdtResetTable);
    connect(m_tabDati,
            &KDTabDati::RowDataChanged,
            this,
            qOverload<int, int>(&KorTableModel::bdtRowDataChanged));
    connect(m_tabDati, &KDTabDati::ColumnDataChanged, this, &KorTableModel::bdtColumnDataChanged);
    connect(m_tabDati, &KDTabDati::AllDataChanged, this, &KorTableModel::bdtAllDataChanged);
    CopiaVistaCorrente();
    RicordaRighe();
}

// Takes the view from the table again and tells the table which view number this model shows.
// Since m_vista is replaced, column pointers obtained from Colonna() before the call must not be
// used after it. Needs a table.
void KorTableModel::CopiaVistaCorrente()
{
    m_vista = m_tabDati->GetListaViste().GetVista(0);
    m_tabDati->SetNrVistaCorrente(m_vista.GetNrVista());
}

// ---- Helpers ---------------------------------------------------------------

int KorTableModel::NumeroRigheTabella() const
{
    // Counts the stored rows only; rowCount() adds the append row. Code that reads or announces
    // records must use this number.
    return m_tabDati ? m_tabDati->GetRighe().Count() : 0;
}

// Points into m_vista and holds only until that copy is replaced, by SetVista() or a reset for
// example. Null for a position outside the view.
const TipoColonna *KorTableModel::Colonna(int colonna) const
{
    if (!m_vista.IsPosValida(colonna))
        return nullptr;
    return &m_vista.GetColonne().at(colonna);
}

// Points at the table's own record, so it is for immediate use, not for keeping across a change of
// rows. Null for the append row, which callers must expect.
const TipoRiga *KorTableModel::Riga(int riga) const
{
    if (!m_tabDati || !m_tabDati->GetRighe().IsIndiceValido(riga))
        return nullptr;
    return &m_tabDati->GetRighe().At(riga);
}

QString KorTableModel::TestoInterno(int riga, const TipoColonna &colonna) const
{
    const TipoRiga *record = Riga(riga);
    if (!record || !colonna.IsValid())
        return QString();
    return record->CampoDatiGetRef(colonna.GetNrCampoDati());
}

// Keeps the formatted dates by column and row, because views ask for the same cells over and over.
// An entry holds the stored text it was made from and is used only while that text is unchanged.
// This is why inserting or removing rows needs no clearing: if row 3 now holds another date, its
// entry no longer matches and is formatted again.
QString KorTableModel::TestoData(int riga,
                                 int colonna,
                                 const QString &testo,
                                 const TipoColonna &def) const
{
    const LangModule *lingua = LinguaProgramma();
    const ImpostazioniInternazionali *impostazioni = ImpostazioniInternazionali::Shared();
    // The format is compared by its text, since the shared settings can change while the object
    // stays the same.
    const QString condiviso = impostazioni ? impostazioni->DateFormat() : QString();
    const auto formatta = [&] {
        return def.GetDefCampo().ValoreInTestoFormato(testo, def.GetFormato(), lingua);
    };
    // Positions without a place in the store are formatted directly, so the indexing below stays
    // in range.
    if (colonna < 0 || riga < 0 || riga >= NumeroRigheTabella())
        return formatta();
    if (size_t(colonna) >= m_testiData.size())
        m_testiData.resize(size_t(colonna) + 1);
    TestiData &testi = m_testiData[size_t(colonna)];
    // All that shapes the shown text apart from the date itself is compared here; one difference
    // drops the texts of the whole column. A new influence on date formatting must be added to
    // this test, or old texts stay on screen.
    if (testi.lingua != lingua || testi.impostazioni != impostazioni
        || testi.formato != def.GetFormato() || testi.formatoCondiviso != condiviso) {
        testi.righe.clear();
        testi.formato = def.GetFormato();
        testi.lingua = lingua;
        testi.impostazioni = impostazioni;
        testi.formatoCondiviso = condiviso;
    }
    // Grows with the table but does not shrink; entries beyond the last row are simply not read.
    if (testi.righe.size() < size_t(NumeroRigheTabella()))
        testi.righe.resize(size_t(NumeroRigheTabella()));
    TestoMostrato &voce = testi.righe[size_t(riga)];
    if (voce.mostrato.isNull() || voce.interno != testo) {
        voce.interno = testo;
        voce.mostrato = formatta();
        // A date that formats to nothing is formatted each time: null marks
        // an empty entry.
        if (voce.mostrato.isNull())
            return voce.mostrato;
    }
    return voce.mostrato;
}

// Returns the number of the message as text, and empty text means that the cell can be edited;
// flags() relies on that. A protected row is reported before a protected column, and a refusal by
// the application counts as column protection. The caller must have checked that there is a table.
QString KorTableModel::MotivoNonEditabile(int riga, const TipoColonna &colonna) const
{
    bool protettaDaApplicazione = false;
    if (KorAction *applicazione = m_tabDati->GetApplicazione()) {
        TextDef motivo;
        const PosizioneCella posizione(m_tabDati->GetId(),
                                       RigaList::IdListaBase,
                                       riga,
                                       colonna.GetNrCampoDati(),
                                       PosizioneCella::OP_SCRITTURA);
        protettaDaApplicazione = applicazione->IsCellaProtetta(posizione, motivo);
    }
    if (IsRigaProtetta(riga))
        return QString::number(AppMsg::ERR_RIGHEPROT);
    if (IsColonnaProtetta(colonna) || protettaDaApplicazione)
        return QString::number(AppMsg::ERR_COLPROT);
    if (colonna.IsTipoSpeciale())
        return QString::number(AppMsg::ERR_COLNONEDITABLE);
    return QString();
}

void KorTableModel::AggiornaApplicazione() const
{
    if (KorCartella *documento = m_tabDati->GetDocumento())
        documento->AggiornaApplicazione();
}

// A marker of 1 or 2 wins over the colour of the row's mark. The append row and rows without a
// valid mark colour get an empty brush, so the view's own background shows.
QBrush KorTableModel::SfondoRiga(int riga) const
{
    const TipoRiga *record = Riga(riga);
    if (!record)
        return QBrush();
    if (record->marcatore == 1 || record->marcatore == 2)
        return BrushMarcatore(record->marcatore);
    const QColor colore = ColoreMark(record->GetMarkId(), 1);
    return colore.isValid() ? QBrush(colore) : QBrush();
}

// A row style without a size is first combined with the document's default style, and the result
// is then combined with the column's style. The append row starts from style 0 and so takes the
// default as well.
int KorTableModel::StileFont(int riga, const TipoColonna &colonna) const
{
    const TipoRiga *record = Riga(riga);
    int stile = record ? record->stile : 0;
    if (StileRiga::GetDimensione(stile) == 0) {
        const KorCartella *documento = m_tabDati->GetDocumento();
        stile = StileRiga::Combina(stile, documento ? documento->GetParametri().StileDefault : 0);
    }
    return StileRiga::Combina(colonna.GetStileNr(), stile);
}

QVariant KorTableModel::DataFont(int riga, const TipoColonna &colonna) const
{
    return StileRiga::GetFont(StileFont(riga, colonna), ZoomProgramma());
}

// The first rule that applies wins: the palette's text colour on marked rows, red for negative
// numbers, the colour of the row's mark, then the window text colour. A negative number therefore
// stays out of the mark's colour. Only the red and the window text are adjusted to the background;
// the mark's colour is used as chosen.
QVariant KorTableModel::DataForeground(int riga, const TipoColonna &colonna) const
{
    const QPalette palette = QGuiApplication::palette();
    const TipoRiga *record = Riga(riga);
    if (record && (record->marcatore == 1 || record->marcatore == 2))
        return palette.color(QPalette::Current, QPalette::Text);
    const QBrush sfondo = SfondoRiga(riga);
    if (NegativiInRosso() && colonna.IsValid() && colonna.GetDefCampo().IsNumerico()
        && CStringNumero::ImportoGetSign(TestoInterno(riga, colonna)) < 0)
        return ColoreLeggibile(QColor(Qt::red), sfondo);
    if (record) {
        const QColor colore = ColoreMark(record->GetMarkId(), 0);
        if (colore.isValid())
            return colore;
    }
    return ColoreLeggibile(palette.color(QPalette::Current, QPalette::WindowText), sfondo);
}

QFont KorTableModel::FontIntestazione() const
{
    QFont font = QApplication::font("QHeaderView");
    // The cap comes before the zoom: a 12-point font is cut to 10, and a program zoom of 50,
    // softened to 80, makes it 8.
    if (font.pointSize() > kPuntiMassimiIntestazione)
        font.setPointSize(kPuntiMassimiIntestazione);
    const int zoom = ZoomIntestazione();
    if (zoom != 100) {
        // A font sized in pixels reports a point size of -1, so the two units are handled apart.
        // The minimum of 1 is needed because Qt refuses a size of 0.
        if (font.pointSize() > 0)
            font.setPointSize(std::max(1, font.pointSize() * zoom / 100));
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, font.pixelSize() * zoom / 100));
    }
    return font;
}

// ---- Qt model --------------------------------------------------------------

int KorTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell, and cells have no children in a flat table.
    if (!m_tabDati || parent.isValid())
        return 0;
    // The append row is offered only by a table that can be written to and whose data is saved, or
    // by the one with the id IdTestoMemorizzato.
    const bool conRigaNuova =
        !m_tabDati->IsSolaLettura()
        && (m_tabDati->IsSalvaDati() || m_tabDati->GetId() == KorDataUnit::IdTestoMemorizzato);
    return NumeroRigheTabella() + (conRigaNuova ? 1 : 0);
}

int KorTableModel::columnCount(const QModelIndex &parent) const
{
    if (!m_tabDati || parent.isValid())
        return 0;
    return m_vista.Count();
}

QVariant KorTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_tabDati || !index.isValid())
        return QVariant();
    const TipoColonna *colonna = Colonna(index.column());
    if (!colonna)
        return QVariant();
    const int riga = index.row();
    switch (role) {
    case Qt::DisplayRole: {
        // While a preview is set, this cell shows the text being typed instead of the stored one.
        // See SetEditPreview().
        if (index == m_editIndex)
            return m_editText;
        const QString testo = TestoInterno(riga, *colonna);
        if (testo.isEmpty())
            return QString();
        // Only dates use the store in TestoData(); the other types are formatted on each call.
        if (colonna->GetDefCampo().tipo == TipoDefCampo::DATA)
            return TestoData(riga, index.column(), testo, *colonna);
        return colonna->GetDefCampo().ValoreInTestoFormato(
            testo, colonna->GetFormato(), LinguaProgramma());
    }
    case Qt::EditRole: {
        const QString testo = TestoInterno(riga, *colonna);
        if (testo.isEmpty())
            return QString();
        // Edit text ignores the column's display format, and setData() turns it back into the
        // stored form with TestoInValore(). The two must stay a matching pair.
        return colonna->GetDefCampo().ValoreInTesto(testo, LinguaProgramma());
    }
    case Qt::FontRole:
        return DataFont(riga, *colonna);
    case Qt::TextAlignmentRole:
        switch (colonna->GetAllineamento()) {
        case TipoColonna::SINISTRA:
            return kAllineaSinistra;
        case TipoColonna::DESTRA:
            return kAllineaDestra;
        case TipoColonna::CENTRO:
            return kAllineaCentro;
        default:
            return int(Qt::AlignVCenter);
        }
    case Qt::BackgroundRole:
        return SfondoRiga(riga);
    case Qt::ForegroundRole:
        return DataForeground(riga, *colonna);
    case RuoloColonna:
        return colonna->IsValid() ? QVariant::fromValue(*colonna) : QVariant();
    case RuoloIdTabella:
        return m_tabDati->GetId();
    case RuoloApplicazione: {
        KorAction *applicazione = m_tabDati->GetApplicazione();
        return applicazione ? QVariant::fromValue(applicazione) : QVariant();
    }
    case RuoloStileRiga: {
        const TipoRiga *record = Riga(riga);
        return record ? record->stile : 0;
    }
    case RuoloCambioPagina: {
        const TipoRiga *record = Riga(riga);
        return uint(record && record->interruzionePagina ? 1 : 0);
    }
    case RuoloNonEditabile:
        return MotivoNonEditabile(riga, *colonna);
    case RuoloACapo: {
        const TipoRiga *record = Riga(riga);
        // Text wraps only if both the column and the row ask for it; the append row does not wrap.
        return uint(colonna->IsWordWrap() && record && record->aCapo ? 1 : 0);
    }
    case RuoloTestoInterno:
        return TestoInterno(riga, *colonna);
    default:
        return QVariant();
    }
}

QVariant KorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_tabDati)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        const TipoColonna *colonna = Colonna(section);
        if (!colonna || !colonna->IsValid())
            return QVariant();
        switch (role) {
        case Qt::DisplayRole:
            // The second heading is joined only when there is one, so that no blank is left at the
            // end.
            if (colonna->GetIntestazione2().isEmpty())
                return colonna->GetIntestazione1();
            return colonna->GetIntestazione1() + QLatin1Char(' ') + colonna->GetIntestazione2();
        case Qt::DecorationRole:
            if (colonna->IsExcludeFromPrint())
                return Pr2App::GetIcon(QStringLiteral("no_print"));
            break;
        case Qt::ToolTipRole:
            return colonna->GetDescrizione();
        case Qt::FontRole: {
            QFont font = FontIntestazione();
            if (IsColonnaProtetta(*colonna))
                font.setItalic(true);
            return font;
        }
        case Qt::TextAlignmentRole:
            return kAllineaIntestazione;
        case RuoloACapo:
            return colonna->IsWordWrap() ? 1 : 0;
        default:
            break;
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    if (section < 0)
        return QVariant();
    const TipoRiga *record = Riga(section);
    // No record means the append row, which shows a star instead of a number and has no row
    // attributes.
    if (!record) {
        if (role == Qt::DisplayRole)
            return QStringLiteral("*");
        if (role == Qt::TextAlignmentRole)
            return kAllineaCentro;
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(section + 1);
    case Qt::FontRole: {
        QFont font = FontIntestazione();
        // The three attributes are independent and can add up: italic for a protected row, bold
        // for a marker other than 0, underlined when the origin holds a row number other than -1.
        if (record->protezione != 0)
            font.setItalic(true);
        if (record->marcatore != 0)
            font.setWeight(QFont::Bold);
        if (record->GetOrigine().riga != -1)
            font.setUnderline(true);
        return font;
    }
    case Qt::TextAlignmentRole:
        return kAllineaCentro;
    case Qt::BackgroundRole:
        if (record->marcatore == 1 || record->marcatore == 2)
            return BrushMarcatore(record->marcatore);
        break;
    case Qt::ForegroundRole:
        if (record->marcatore == 2)
            return QBrush(Qt::darkRed);
        if (record->marcatore == 1)
            return QBrush(Qt::magenta);
        break;
    case RuoloStileRiga:
        return record->stile;
    case RuoloACapo:
        return record->aCapo ? 1 : 0;
    default:
        break;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags KorTableModel::flags(const QModelIndex &index) const
{
    if (!m_tabDati || !index.isValid())
        return QAbstractTableModel::flags(index);
    // The reason text from MotivoNonEditabile() decides. A protected cell can still be selected
    // and dragged from, it only loses the editable flag.
    if (!data(index, RuoloNonEditabile).toString().isEmpty())
        return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool KorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole) {
        if (!m_tabDati || !index.isValid())
            return false;
        const TipoColonna *colonna = Colonna(index.column());
        if (!colonna)
            return false;
        // For a column that is not valid the text passes through unconverted, and SetCampoDati()
        // then refuses it.
        const QString testo =
            colonna->IsValid()
                ? colonna->GetDefCampo().TestoInValore(value.toString(), LinguaProgramma())
                : value.toString();
        return SetCampoDati(index.row(), index.column(), testo, true);
    }
    // Sets the style of the whole row; the column of the index plays no part.
    if (role == Qt::FontRole) {
        if (!m_tabDati || !index.isValid())
            return false;
        const int riga = index.row();
        TipoRiga record;
        if (!m_tabDati->GetRiga(riga, record))
            return false;
        auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHESTILE));
        OperazioneUndo *operazione =
            passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_MODIFICATE, m_tabDati, riga, 1);
        // The record goes into the undo step before its style is changed below. In the other
        // order, undo would restore the new style.
        operazione->AggiungiRiga(record, riga);
        operazione->modificatoPrima = m_tabDati->IsModificato();
        record.stile = value.toInt();
        // On failure the step is destroyed with its unique_ptr and no undo entry remains for a
        // change that did not happen.
        if (!m_tabDati->SetRiga(riga, record))
            return false;
        // The history belongs to the document. A table without one keeps the change, but it cannot
        // be undone.
        if (KorCartella *documento = m_tabDati->GetDocumento()) {
            documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
            documento->AggiornaApplicazione();
        }
        return true;
    }
    return QAbstractTableModel::setData(index, value, role);
}

bool KorTableModel::setHeaderData(int section,
                                  Qt::Orientation orientation,
                                  const QVariant &value,
                                  int role)
{
    if (role == RuoloACapo && orientation == Qt::Vertical) {
        if (!m_tabDati || !m_tabDati->GetRighe().IsIndiceValido(section))
            return false;
        RigaList &righe = m_tabDati->GetRigaList(RigaList::IdListaBase);
        const bool aCapo = value.toBool();
        // Setting the same value again must not mark the table as modified.
        if (righe.At(section).aCapo != aCapo) {
            righe.At(section).aCapo = aCapo;
            // The flag is saved with the row: a change nobody is told of would be lost on close.
            m_tabDati->SetModificato(true);
        }
        return true;
    }
    return QAbstractTableModel::setHeaderData(section, orientation, value, role);
}

bool KorTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (!m_tabDati || parent.isValid())
        return false;
    // With 5 stored rows, a request at 9 becomes 5: new rows go at most right after the last
    // stored one, before the append row.
    row = std::clamp(row, 0, NumeroRigheTabella());
    return m_tabDati->InserisciRigheVuote(row, count);
}

// The table announces the removal itself (relayed by bdtBeginRemoveRows), and
// may refuse it or append an empty row to a table left empty, so the model
// sends no removal of its own.
bool KorTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (!m_tabDati || parent.isValid() || count < 1)
        return false;
    return EliminaRigheDocumento(row, count);
}

// ---- Own operations --------------------------------------------------------

TipoColonna KorTableModel::GetColonna(int colonna) const
{
    // Hands out a copy, or a default column for a position outside the view, so callers need no
    // null check.
    const TipoColonna *trovata = Colonna(colonna);
    return trovata ? *trovata : TipoColonna();
}

TipoRiga KorTableModel::GetRiga(int riga) const
{
    const TipoRiga *record = Riga(riga);
    return record ? *record : TipoRiga();
}

// The result tells whether the column can be read, not whether the row exists: the append row
// gives true with empty text. On false the text is cleared too, so nothing from an earlier call is
// left in it.
bool KorTableModel::GetTestoCella(int riga, int colonna, QString &testo) const
{
    testo.clear();
    const TipoColonna *trovata = Colonna(colonna);
    if (!m_tabDati || !trovata || !trovata->IsValid())
        return false;
    testo = TestoInterno(riga, *trovata);
    return true;
}

QModelIndex KorTableModel::GetIndexDaNcd(int riga, int ncd) const
{
    if (!m_tabDati)
        return QModelIndex();
    const int colonna = m_vista.GetPosByNcd(ncd);
    if (colonna < 0)
        return QModelIndex();
    // A row outside the table falls back to the first one. If the model has no rows at all,
    // index() returns an invalid index.
    if (riga < 0 || riga >= NumeroRigheTabella())
        riga = 0;
    return index(riga, colonna);
}

CampoMimeType KorTableModel::GetCampoMime(const QModelIndex &indice) const
{
    CampoMimeType campo;
    const TipoColonna *colonna = Colonna(indice.column());
    // Without a valid MIME column the result is a default object, the same as an object not yet
    // filled.
    if (!m_tabDati || !indice.isValid() || !colonna || !colonna->IsValid()
        || colonna->GetTipoCampo() != TipoDefCampo::MIME)
        return campo;
    campo.FromJson(TestoInterno(indice.row(), *colonna));
    return campo;
}

bool KorTableModel::IsCambioPagina(int riga) const
{
    const TipoRiga *record = Riga(riga);
    return record && record->interruzionePagina;
}

bool KorTableModel::IsEditabile(const QModelIndex &index) const
{
    return flags(index).testFlag(Qt::ItemIsEditable);
}

bool KorTableModel::IsRigaNuova(int riga) const
{
    // True for any row from the end of the table on, whether or not the model offers an append
    // row.
    return riga >= NumeroRigheTabella();
}

bool KorTableModel::IsRigaProtetta(int riga) const
{
    const TipoRiga *record = Riga(riga);
    return record && record->protezione != 0;
}

int KorTableModel::GetNrVista() const
{
    return m_tabDati ? m_vista.GetNrVista() : 0;
}

void KorTableModel::SetVista(int nrVista)
{
    // An unknown view number is ignored and the current view stays.
    if (!m_tabDati || !m_tabDati->GetListaViste().EsisteVista(nrVista))
        return;
    // The columns may change in number: views and proxies must hear of it, or
    // they keep mappings of columns that are gone.
    beginResetModel();
    m_tabDati->SetNrVistaCorrente(nrVista);
    m_vista = m_tabDati->GetListaViste().GetVista(nrVista);
    endResetModel();
    RicordaRighe();
}

void KorTableModel::SetAttributoColonna(int ncd, int nrAttributo, const QString &testo)
{
    if (!m_tabDati)
        return;
    // Both copies of the view must be written. Without the line below, the next
    // CopiaVistaCorrente() would bring back the old value; without this one, the model would show
    // it until then.
    m_vista.SetAttributoColonna(ncd, nrAttributo, testo);
    m_tabDati->SetAttributoColonnaVista(m_vista.GetNrVista(), ncd, nrAttributo, testo);
    if (KorCartella *documento = m_tabDati->GetDocumento())
        documento->SetModificata(true);
}

int KorTableModel::ColonnaVisibileSuccessiva(int colonna) const
{
    // Starting from -1 finds the first visible column. If nothing visible follows, the given
    // column is returned, so a cursor stays where it is.
    for (int c = std::max(colonna + 1, 0); c < m_vista.Count(); ++c) {
        if (m_vista.GetColonne().at(c).IsVisible())
            return c;
    }
    return colonna;
}

int KorTableModel::ColonnaVisibilePrecedente(int colonna) const
{
    // A start beyond the end is pulled in: with 5 columns, 9 begins the search at column 4.
    for (int c = std::min(colonna, m_vista.Count()) - 1; c >= 0; --c) {
        if (m_vista.GetColonne().at(c).IsVisible())
            return c;
    }
    return colonna;
}

int KorTableModel::UltimaColonnaVisibile() const
{
    for (int c = m_vista.Count() - 1; c >= 0; --c) {
        if (m_vista.GetColonne().at(c).IsVisible())
            return c;
    }
    return -1;
}

int KorTableModel::RigaSuccessiva(int riga) const
{
    // Stops at the last stored row and does not step onto the append row: with 3 rows, 2 stays 2.
    return riga + 1 < NumeroRigheTabella() ? riga + 1 : riga;
}

int KorTableModel::RigaPrecedente(int riga) const
{
    return riga - 1 >= 0 ? riga - 1 : riga;
}

int KorTableModel::getLastVisibleRow() const
{
    // Unlike RigaSuccessiva(), this counts the append row; it is -1 for a model without rows.
    return rowCount() - 1;
}

// Writes one cell, given in stored form, and with conUndo records an undo step for it. Writing
// into the append row first creates the row, and the creation and the cell change share one step,
// so a single undo takes back both. Returns false if the column cannot be written or the table
// refuses; a row created for the write is then removed again.
bool KorTableModel::SetCampoDati(int riga, int colonna, const QString &testo, bool conUndo)
{
    const TipoColonna *trovata = Colonna(colonna);
    if (!m_tabDati || !trovata || !trovata->IsValid() || riga < 0)
        return false;
    // Read out now, because the column pointer leads into m_vista, which a signal from the table
    // can replace further on.
    const int ncd = trovata->GetNrCampoDati();
    PosizioneCella posizione(
        m_tabDati->GetId(), RigaList::IdListaBase, riga, ncd, PosizioneCella::OP_MODIFICA_CELLA);
    // Without undo the write goes straight to the table: no row is added by this method and the
    // document is not told.
    if (!conUndo)
        return m_tabDati->CampoDatiSet(posizione, testo);

    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_MODIFICA));
    const int righePrima = NumeroRigheTabella();
    bool aggiunta = false;
    if (riga >= righePrima) {
        // Receives the step so that the new row can be recorded in it ahead of the cell change.
        if (!KorCartella::AggiungiRigaPerScrittura(m_tabDati, passo.get(), ncd))
            return false;
        aggiunta = true;
        // The append row is the only row past the end; the write goes into the new row.
        riga = righePrima;
        posizione.riga = riga;
        // Sent when the new row exists but does not yet hold the text.
        emit RigaAppendedOnSetCampoDati();
    }
    TipoRiga prima;
    // Copied after a possible append and before the write: this is the state that undoing the cell
    // change returns to.
    m_tabDati->GetRiga(riga, prima);
    // Must be read before the write, which can change it.
    const bool modificatoPrima = m_tabDati->IsModificato();
    if (!m_tabDati->CampoDatiSet(posizione, testo)) {
        // Takes the empty row away again; the step that recorded it is dropped on return and does
        // not reach the history.
        if (aggiunta)
            m_tabDati->RigheCancella(riga, 1);
        return false;
    }
    OperazioneUndo *operazione =
        passo->AggiungiOperazioneCella(OperazioneUndo::RIGHE_MODIFICATE, m_tabDati, riga, 1, ncd);
    operazione->AggiungiRiga(prima, riga);
    operazione->modificatoPrima = modificatoPrima;
    if (KorCartella *documento = m_tabDati->GetDocumento()) {
        // Ownership of the step passes to the history, so passo is empty from here on.
        documento->GetStoriaUndo()->AggiungiPasso(std::move(passo));
        documento->AggiornaApplicazione();
    }
    return true;
}

// Creates the proxy on first use and returns the same one afterwards, so the parent given in later
// calls has no effect while the proxy lives.
KorSortfilterProxyModel *KorTableModel::GetProxyModel(QObject *parent)
{
    if (!m_proxy) {
        m_proxy = new KorSortfilterProxyModel(parent);
        m_proxy->SetSourceTableModel(this);
    }
    return m_proxy.data();
}

// Only stores the text that data() shows for this cell. An invalid index ends the preview, since
// it matches no cell. No change signal is sent here.
void KorTableModel::SetEditPreview(const QModelIndex &indice, const QString &testo)
{
    m_editIndex = indice;
    m_editText = testo;
}

// ---- Relay of the table's signals -----------------------------------------

void KorTableModel::bdtBeginInsertRows(int prima, int numero)
{
    // Qt wants the last row included: first row 4 and 3 rows give 6. The lower limit keeps the
    // last row from falling before the first, which Qt does not allow.
    beginInsertRows(QModelIndex(), prima, std::max(prima, prima + numero - 1));
}

void KorTableModel::bdtBeginRemoveRows(int prima, int numero)
{
    beginRemoveRows(QModelIndex(), prima, std::max(prima, prima + numero - 1));
}

void KorTableModel::bdtEndInsertRows()
{
    endInsertRows();
    RicordaRighe();
}

void KorTableModel::bdtEndRemoveRows()
{
    endRemoveRows();
    RicordaRighe();
}

void KorTableModel::bdtBeginResetTable()
{
    beginResetModel();
}

void KorTableModel::bdtEndResetTable()
{
    // The view is replaced between the begin and end of the reset, the only span in which the
    // number of columns may change unannounced.
    CopiaVistaCorrente();
    endResetModel();
    RicordaRighe();
}

void KorTableModel::bdtResetTable()
{
    // For a reset the table reports with one signal instead of a begin and end pair.
    beginResetModel();
    CopiaVistaCorrente();
    endResetModel();
    RicordaRighe();
}

void KorTableModel::bdtFieldDataChanged(int riga, int ncd)
{
    const int colonna = m_vista.GetPosByNcd(ncd);
    // A field that the view does not show has no column, so the whole row is announced instead.
    if (colonna < 0) {
        bdtRowDataChanged(riga, 1);
        return;
    }
    const QModelIndex cella = index(riga, colonna);
    emit dataChanged(cella, cella);
}

void KorTableModel::bdtRowDataChanged(int riga, int numero)
{
    // Without columns or rows there is no valid index to put into the signal.
    if (m_vista.Count() == 0 || numero < 1)
        return;
    emit dataChanged(index(riga, 0), index(riga + numero - 1, m_vista.Count() - 1));
}

void KorTableModel::bdtRowDataChanged(int riga)
{
    bdtRowDataChanged(riga, 1);
}

void KorTableModel::bdtColumnDataChanged(int ncd)
{
    const int colonna = m_vista.GetPosByNcd(ncd);
    if (colonna < 0) {
        bdtAllDataChanged();
        return;
    }
    // Covers the stored rows only; the append row holds no data that could change.
    const int ultima = NumeroRigheTabella() - 1;
    if (ultima < 0)
        return;
    emit dataChanged(index(0, colonna), index(ultima, colonna));
}

void KorTableModel::bdtAllDataChanged()
{
    // The table holds back its insert and remove notifications inside a batch
    // and ends it with this one signal: a changed row count needs a reset, or
    // views and proxies keep mappings of rows that are not there.
    if (rowCount() != m_righeAnnunciate) {
        bdtResetTable();
        return;
    }
    const int ultima = NumeroRigheTabella() - 1;
    if (ultima < 0)
        return;
    if (m_vista.Count() > 0)
        emit dataChanged(index(0, 0), index(ultima, m_vista.Count() - 1));
    // Row headers show protection, markers and origin from the records, so they are refreshed
    // along with the cells.
    emit headerDataChanged(Qt::Vertical, 0, ultima);
}

void KorTableModel::bdtHeaderDataChanged(Qt::Orientation orientamento, int prima, int numero)
{
    // For rows, prima is a position and numero a count: 2 and 3 announce rows 2 to 4. For columns
    // numero is not used.
    if (orientamento == Qt::Vertical) {
        if (numero < 1)
            return;
        emit headerDataChanged(Qt::Vertical, prima, prima + numero - 1);
        return;
    }
    if (!m_tabDati)
        return;
    // For horizontal headers prima is an ncd; 0 stands for every column.
    const Vista corrente = m_tabDati->GetListaViste().GetVista(0);
    // A header signal cannot express a changed number of columns, so this case becomes a full
    // reset.
    if (corrente.Count() != m_vista.Count()) {
        bdtResetTable();
        return;
    }
    // Headings are read from m_vista, so it must be renewed before the signal makes the views ask
    // for them.
    CopiaVistaCorrente();
    // A field missing from the view also gives -1, and then all headings are announced.
    const int posizione = prima != 0 ? m_vista.GetPosByNcd(prima) : -1;
    if (posizione >= 0)
        emit headerDataChanged(Qt::Horizontal, posizione, posizione);
    else if (m_vista.Count() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_vista.Count() - 1);
}

void KorTableModel::bdtHeaderDataChanged(Qt::Orientation orientamento, int prima)
{
    bdtHeaderDataChanged(orientamento, prima, 1);
}
