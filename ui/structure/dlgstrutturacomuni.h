#pragma once

#include <QObject>
#include <QString>

class KorPairModel;
class QLineEdit;
class Vista;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QWidget;

// What the table-structure dialogs share: combo boxes over key/text pair
// models, the column type and style lists and the program's message list.
namespace strutturadlg {

// The combo box shows the text column of the model.
void ImpostaModello(QComboBox *combo, KorPairModel *modello);
// Makes the first entry with the key current; false, and the current entry
// stays, when no entry has it.
bool SelezionaChiave(QComboBox *combo, const QString &chiave);
// The key of the current entry; empty when there is none.
QString ChiaveCorrente(const QComboBox *combo);

// The types a user can give a column (no Html), keys the type numbers.
void RiempiTipiDati(KorPairModel &modello);
// The row styles, "Default style" first with an empty key.
void RiempiStili(KorPairModel &modello);

// Posts the text to the program's message list (which beeps and may show it).
void Messaggio(const QString &testo);

// Both names free for the column ncd in the view; else posts why and answers false.
bool NomiColonnaValidi(const Vista &vista, const QString &nome, const QString &nomeXml, int ncd);

// The first time the user leaves the name with a new text, the XML name takes it.
void SeguiNome(bool &segui, const QLineEdit *nome, QLineEdit *nomeXml, const QString &nomeAttuale);

// OK, Cancel and Help; Help asks the dialog's help topic when it is a DlgBase.
QDialogButtonBox *CreaPulsanti(QDialog *dialogo);
// The focus is on the box's OK button.
bool FocusSuOk(const QDialogButtonBox *pulsanti);

// Tells, while a watched field handles losing the focus, whether a click on
// the box's OK took it: a refusal then keeps the dialog open for that click.
class UscitaVersoOk : public QObject
{
public:
    UscitaVersoOk(const QDialogButtonBox *pulsanti, QObject *parent);
    void Osserva(QWidget *campo);
    bool IsVersoOk() const { return m_versoOk; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QDialogButtonBox *m_pulsanti;
    bool m_versoOk = false;
};

} // namespace strutturadlg
