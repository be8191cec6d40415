/*
 * Gives the table-structure dialogs common helpers: combo box entries are found and read by their
 * key in a KorPairModel, new column names are checked against a view, and refusals go to the
 * message list. ImpostaModello has to run before SelezionaChiave or ChiaveCorrente, which reach
 * the model through the combo box and answer false or an empty text without one. UscitaVersoOk
 * watches input fields and asks FocusSuOk whether the OK button took the focus from them.
 */
#include "ui/structure/dlgstrutturacomuni.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "base/table/stileriga.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "system/contcampo.h"
#include "ui/dialog/dlgbase.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace strutturadlg {

void ImpostaModello(QComboBox *combo, KorPairModel *modello)
{
    combo->setModel(modello);
    combo->setModelColumn(1);
}

bool SelezionaChiave(QComboBox *combo, const QString &chiave)
{
    const auto *modello = qobject_cast<const KorPairModel *>(combo->model());
    if (!modello)
        return false;
    const int riga = modello->korFindRowFromKey(chiave);
    if (riga < 0)
        return false;
    combo->setCurrentIndex(riga);
    return true;
}

QString ChiaveCorrente(const QComboBox *combo)
{
    const auto *modello = qobject_cast<const KorPairModel *>(combo->model());
    if (!modello || combo->currentIndex() < 0)
        return QString();
    return modello->korGetKey(combo->currentIndex());
}

void RiempiTipiDati(KorPairModel &modello)
{
    static const int tipi[] = {TipoDefCampo::TESTO,
                               TipoDefCampo::NUMERO,
                               TipoDefCampo::IMPORTO,
                               TipoDefCampo::DATA,
                               TipoDefCampo::ORA,
                               TipoDefCampo::VEROFALSO,
                               TipoDefCampo::MIME};
    modello.korClear();
    for (int tipo : tipi)
        modello.korAddPair(QString::number(tipo), TipoDefCampo::GetNomeTipo(tipo));
}

void RiempiStili(KorPairModel &modello)
{
    modello.korClear();
    for (const ContCampo &voce : StileRiga::GetListaStili(true)) {
        // Code 0 becomes an empty key, so ChiaveCorrente answers the same empty text for that
        // style and for no selection.
        const int codice = voce.GetValore(1).toInt();
        modello.korAddPair(codice == 0 ? QString() : QString::number(codice), voce.GetValore(3));
    }
}

void Messaggio(const QString &testo)
{
    if (MsgMgr *mgr = ToolMgr::GetMsgMgr())
        mgr->AggiungiMsgTesto(testo);
    else
        QApplication::beep();
}

bool NomiColonnaValidi(const Vista &vista, const QString &nome, const QString &nomeXml, int ncd)
{
    // The name is checked first, so when both names fail only its message is posted.
    if (!vista.NomeNuovoCampoValido(nome, ncd)) {
        Messaggio(QCoreApplication::translate("DlgListaCampi", "Name is empty or already exists"));
        return false;
    }
    if (!vista.NomeNuovoCampoXMLValido(nomeXml, ncd)) {
        Messaggio(
            QCoreApplication::translate("DlgListaCampi", "Name Xml is empty or already exists"));
        return false;
    }
    return true;
}

// segui is the caller's one-shot flag. With nomeAttuale "A", leaving the field at "A" or empty
// changes nothing; leaving it at "B" copies "B" and clears the flag, so a later "C" no longer
// overwrites the XML name.
void SeguiNome(bool &segui, const QLineEdit *nome, QLineEdit *nomeXml, const QString &nomeAttuale)
{
    const QString testo = nome->text();
    if (!segui || testo.isEmpty() || testo == nomeAttuale)
        return;
    nomeXml->setText(testo);
    segui = false;
}

bool FocusSuOk(const QDialogButtonBox *pulsanti)
{
    const QWidget *ok = pulsanti ? pulsanti->button(QDialogButtonBox::Ok) : nullptr;
    return ok && QApplication::focusWidget() == ok;
}

UscitaVersoOk::UscitaVersoOk(const QDialogButtonBox *pulsanti, QObject *parent)
    : QObject(parent)
    , m_pulsanti(pulsanti)
{}

void UscitaVersoOk::Osserva(QWidget *campo)
{
    if (campo)
        campo->installEventFilter(this);
}

// An event filter runs before the watched field handles the event, so m_versoOk is up to date when
// the field's own focus-out code asks for it. Reaching OK with the Tab key gives false, because
// the reason must be the mouse.
bool UscitaVersoOk::eventFilter(QObject *watched, QEvent *event)
{
    // The new focus widget is set before the field gets its FocusOut.
    if (event->type() == QEvent::FocusOut)
        m_versoOk = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason
                    && FocusSuOk(m_pulsanti);
    else if (event->type() == QEvent::FocusIn)
        m_versoOk = false;
    return QObject::eventFilter(watched, event);
}

// The dialog owns the box. The accepted signal stays unconnected here, so the caller decides what
// OK does.
QDialogButtonBox *CreaPulsanti(QDialog *dialogo)
{
    auto *pulsanti = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialogo);
    pulsanti->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    if (auto *base = qobject_cast<DlgBase *>(dialogo))
        QObject::connect(pulsanti, &QDialogButtonBox::helpRequested, base, &DlgBase::helpRequested);
    return pulsanti;
}

} // namespace strutturadlg
