// The Swiss VAT return commands of the accounting window.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "system/langmodule.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/resocontoivach/resocontoivachcreator.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QSharedPointer>

namespace {

const QString kDefault = QStringLiteral("__default__");

// Runs the shared path of both VAT return commands: language and rounding first, then the
// flat-rate check, the settings dialog and the preview. It returns false when the check fails or
// the dialog is cancelled. It dereferences the cartella without testing it, so the callers must do
// that. The creator is held by shared pointer because it is handed on to the preview together with
// the settings.
bool MostraResocontoIvaCh(ContaBaseWindow *finestra,
                          KorCartella *cartella,
                          const QSharedPointer<ResocontoIvaChCreator> &creatore)
{
    if (LangModule *lingua = cartella->GetLangModule())
        creatore->ImpostaLingua(lingua->LocaleName());
    creatore->Resoconto().ImpostaArrotonda(cartella->GetParametri().arrotonda);
    if (creatore->Resoconto().IsFlatRate()) {
        KDTabDati *tabella = cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
        int messaggio = -1, riga = -1, colonna = -1;
        const bool esito =
            creatore->Resoconto().checkFlatRateVatCodes(tabella, messaggio, riga, colonna);
        // A message can be posted even when the check passes, since the outcome is tested
        // separately afterwards. A column of -1 is reported as column 0; the row is passed on as
        // it is.
        if (messaggio >= 0) {
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                messaggi->AggiungiMsgTipo3(
                    ContaMsg(messaggio), tabella, riga, colonna < 0 ? 0 : colonna);
        }
        if (!esito)
            return false;
    }
    auto preferiti = QSharedPointer<IPreferiti>::create(
        cartella, creatore->GetIdPreferiti(), creatore->GetDescrizionePreferiti());
    // The parameters must be loaded before the dialog opens. The name goes in as the default and
    // comes back as the one picked, which is then recorded as the name in use.
    creatore->CaricaParametri(*preferiti, kDefault);
    QString nome = kDefault;
    if (!creatore->ModificaParametriConNome(*preferiti, nome, finestra))
        return false;
    preferiti->SetNomeInUso(nome);
    DlgPrintPreview2::showPreview(creatore, preferiti, cartella->GetCartellaFile());
    return true;
}

} // namespace

bool ContaBaseWindow::RiassuntoIvaCHVisualizza(const QString &, int, int)
{
    ContBase *conta = GetContBase();
    // Both pointers are tested here because the helper uses the cartella at once.
    if (!m_cartella || !conta)
        return false;
    return MostraResocontoIvaCh(
        this, m_cartella, QSharedPointer<ResocontoIvaChCreator>(new ResocontoIvaCh2011(conta)));
}

bool ContaBaseWindow::RiassuntoIvaCHASaldoVisualizza(const QString &, int, int)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return false;
    return MostraResocontoIvaCh(
        this,
        m_cartella,
        QSharedPointer<ResocontoIvaChCreator>(new ResocontoIvaChASaldo2011(conta)));
}
