/*
 * Offers label printing and label-format editing for a document window. The constructor creates
 * the two actions, puts them in the menu and then fills an empty format store of the document.
 * Both slots load stored settings through the document's application, get an editor from the
 * window by the command's id, and save only after that editor is confirmed. The printing slot ends
 * in the print preview.
 */
#include "ui/korapp/apps/menuaddonsetichette.h"

#include "base/document/formatoetichette.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/selezionetabella.h"
#include "system/appmsg.h"
#include "system/langmodule.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/tablepage/tabdatiview.h"

#include <QSharedPointer>

#include <memory>

namespace {

// These two ids both create the actions and request the matching editors from the window, so the
// two uses must stay equal.
const QString kStampa = QStringLiteral("RubricaStampaEtichette");
const QString kFormati = QStringLiteral("RubricaFormatiEtichette");
// Must equal the context written in the QT_TRANSLATE_NOOP entries below, because the names are
// looked up under it at run time.
const char *const kContesto = "MenuAddonsEtichette";

// One row of the table of predefined formats. The Envelope C5 row, 200, 1250, 750, 300, 1, 1,
// true, means margins of 20 mm right, 125 mm left, 75 mm top and 30 mm bottom, with one label on a
// landscape sheet.
struct FormatoPredefinito
{
    const char *nome;
    int margineDx;
    int margineSx;
    int margineAlto;
    int margineBasso;
    int oriz;
    int vert;
    bool orizzontale;
};

// Sheet margins in tenths of a millimetre; every label keeps 5 mm inside.
constexpr FormatoPredefinito kPredefiniti[] = {
    {QT_TRANSLATE_NOOP("MenuAddonsEtichette", "Labels %1x%2"), 0, 0, 0, 0, 3, 8, false},
    {QT_TRANSLATE_NOOP("MenuAddonsEtichette", "Labels %1x%2"), 0, 0, 0, 0, 3, 7, false},
    {QT_TRANSLATE_NOOP("MenuAddonsEtichette", "Envelope C5"), 200, 1250, 750, 300, 1, 1, true},
    {QT_TRANSLATE_NOOP("MenuAddonsEtichette", "Envelope C6"), 200, 700, 550, 200, 1, 1, true},
    {QT_TRANSLATE_NOOP("MenuAddonsEtichette", "Address on A4"), 200, 1250, 550, 2200, 1, 1, false},
};

constexpr double kBordoLabel = 50.0;

KorAction *Applicazione(KorDataWindow *finestra)
{
    KorCartella *cartella = finestra ? finestra->GetCartella() : nullptr;
    return cartella ? cartella->GetApplicazione() : nullptr;
}

} // namespace

MenuAddonsEtichette::MenuAddonsEtichette(KorDataWindow *finestra, QWidget *parent)
    : MenuAddonsResource(tr("Labels"), QStringLiteral(":/labels"), finestra, parent)
{
    // Both actions must exist before AggiornaMenu, which dereferences them to set their texts.
    m_azioneStampa = new ActionPreferiti(finestra, kStampa, this);
    m_azioneFormati = new ActionPreferiti(finestra, kFormati, this);
    AggiornaMenu();
    CreaFormatiPredefiniti();
}

// Only the title is renewed here; the texts of the two actions are set again by AggiornaMenu.
void MenuAddonsEtichette::retranslateUi()
{
    setTitle(tr("Labels"));
}

void MenuAddonsEtichette::AggiornaMenu()
{
    // The two actions live with the menu; clear() would delete them.
    for (QAction *azione : actions())
        removeAction(azione);
    m_azioneStampa->setText(tr("Print..."));
    addAction(m_azioneStampa);
    m_azioneFormati->setText(tr("Formats"));
    addAction(m_azioneFormati);
}

void MenuAddonsEtichette::CreaFormatiPredefiniti()
{
    KorAction *applicazione = Applicazione(GetFinestra());
    if (!applicazione)
        return;
    KorCartella *cartella = GetFinestra()->GetCartella();
    IPreferiti preferiti;
    applicazione->InitPreferitiFormatiEtichette(preferiti);
    const LangModule *lingua = cartella->GetLangModule();
    // A store that already holds any format is left alone, so the user's formats are not mixed
    // with the predefined ones. Without a language module there are no names to save under, and
    // nothing is written.
    if (preferiti.NumeroDiPreferiti() > 0 || !lingua)
        return;
    FormatoEtichette formato;
    bool primo = true;
    for (const FormatoPredefinito &p : kPredefiniti) {
        formato.bordoLabelDx = formato.bordoLabelSx = kBordoLabel;
        formato.bordoLabelAlto = formato.bordoLabelBasso = kBordoLabel;
        formato.margineFoglioDx = p.margineDx;
        formato.margineFoglioSx = p.margineSx;
        formato.margineFoglioAlto = p.margineAlto;
        formato.margineFoglioBasso = p.margineBasso;
        formato.nrLabelOriz = p.oriz;
        formato.nrLabelVert = p.vert;
        formato.isCenterTextOriz = false;
        formato.isCenterTextVert = true;
        formato.isLandscape = p.orizzontale;
        // The name goes through the document's language module, not tr(). Placeholders are filled
        // only where present: 3 across and 8 down turn "Labels %1x%2" into "Labels 3x8", which
        // also keeps the two label rows apart, as their source text is the same.
        QString nome = lingua->Translate(kContesto, p.nome);
        if (nome.contains(QLatin1String("%1")))
            nome = nome.arg(p.oriz).arg(p.vert);
        preferiti.SalvaPreferito(nome, formato);
        // The first row becomes the selected format, which FormatiEtichetta falls back on for
        // unknown names.
        if (primo)
            preferiti.SetUltimoSelezionato(nome);
        primo = false;
    }
    // Filling the store must not make an untouched document look edited. The flag is read before
    // saving and cleared afterwards only if it was off, so earlier unsaved changes still count.
    const bool modificato = cartella->IsModificata();
    preferiti.Salva(false);
    if (!modificato && cartella->IsModificata())
        cartella->SetModificata(false);
}

void MenuAddonsEtichette::AnteprimaEtichetta(const QString &preferito, VisualizzaFlags flag)
{
    KorDataWindow *finestra = GetFinestra();
    KorAction *applicazione = Applicazione(finestra);
    TabDatiView *pagina = applicazione ? finestra->currentTabDatiView() : nullptr;
    if (!pagina || !pagina->GetTabDati())
        return;
    const SelezioneTabella selezione = pagina->GetSelezione();
    // An empty selection passes; a selection of separate blocks is refused with a message, and no
    // preview opens.
    if (!selezione.IsVuota() && !selezione.IsRettangolare()) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgCartella(AppMsg(AppMsg::ERR_SELEZIONENONCONTIGUA),
                                          finestra->GetCartella());
        return;
    }
    auto preferiti = QSharedPointer<IPreferiti>::create();
    applicazione->InitPreferitiStampaEtichette(*preferiti);
    std::unique_ptr<IParametriEditor> editor(finestra->PreferitiGetEditor(kStampa));
    auto *creatore = dynamic_cast<IReportCreator *>(editor.get());
    if (!creatore)
        return;
    // Ownership moves only after the cast has succeeded. On the early return above, the unique_ptr
    // still deletes the editor; from here the shared pointer does, and the preview receives it
    // together with the settings.
    editor.release();
    QSharedPointer<IReportCreator> report(creatore);
    QString nome = preferito;
    report->CaricaParametri(*preferiti, nome);
    // Bit 1 asks for the settings dialog first. Cancelling it ends the command with neither a save
    // nor a preview.
    if (flag & 1) {
        if (!report->ModificaParametriConNome(*preferiti, nome, this))
            return;
        preferiti->Salva(true);
    }
    DlgPrintPreview2::showPreview(report, preferiti, finestra->GetCartella()->GetCartellaFile());
}

void MenuAddonsEtichette::FormatiEtichetta(const QString &preferito, VisualizzaFlags)
{
    KorDataWindow *finestra = GetFinestra();
    KorAction *applicazione = Applicazione(finestra);
    if (!applicazione)
        return;
    IPreferiti preferiti;
    applicazione->InitPreferitiFormatiEtichette(preferiti);
    const std::unique_ptr<IParametriEditor> editor(finestra->PreferitiGetEditor(kFormati));
    if (!editor)
        return;
    // A name the store does not hold (the built-in defaults of the command)
    // opens on the selected format, so the dialog starts on a stored one.
    QString nome = preferito.isEmpty() ? preferiti.GetNomeInUso() : preferito;
    // When neither the requested name nor the last selected one is stored, the requested name is
    // passed on unchanged.
    if (!preferiti.EsistePreferito(nome)
        && preferiti.EsistePreferito(preferiti.GetUltimoSelezionato()))
        nome = preferiti.GetUltimoSelezionato();
    if (editor->ModificaParametriConNome(preferiti, nome, this))
        preferiti.Salva(true);
}
