/*
 * Edits stored label formats and creates the label editor that a window requests by id. The
 * editing works on local copies of the format and its name, which reach m_formato, the store and
 * the caller only after the dialog is confirmed.
 */
#include "ui/korapp/companions/addressbook/formatietichetteeditor.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/companions/addressbook/etichettecreator.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"
#include "ui/tablepage/tabdatiview.h"

FormatiEtichetteEditor::FormatiEtichetteEditor() = default;

FormatiEtichetteEditor::~FormatiEtichetteEditor() = default;

bool FormatiEtichetteEditor::ModificaParametriConNome(IPreferiti &preferiti,
                                                      QString &nome,
                                                      QWidget *parent)
{
    FormatoEtichette formato;
    preferiti.LeggiPreferito(nome, formato);
    // The dialog changes this copy of the name, so a cancel leaves the caller's name alone. An
    // empty result on OK keeps the old name as the key for saving.
    QString scelto = nome;
    if (!IDialoghiApplicazioni::Get()->FormatiEtichette(formato, &preferiti, scelto, parent))
        return false;
    // The dialog may have moved to another composition or given a new name.
    if (!scelto.isEmpty())
        nome = scelto;
    m_formato = formato;
    preferiti.SalvaPreferito(nome, m_formato);
    m_nome = nome;
    return true;
}

IParametriEditor *NuovoEditorEtichette(KorDataWindow *finestra, const QString &id)
{
    // The application is required for both ids, though only the label creator receives it.
    KorAction *applicazione = finestra ? finestra->GetApplicazione() : nullptr;
    if (!applicazione)
        return nullptr;
    if (id == QLatin1String("RubricaStampaEtichette")) {
        TabDatiView *pagina = finestra->currentTabDatiView();
        if (!pagina)
            return nullptr;
        return new EtichetteCreator(
            applicazione, pagina->GetDataUnit(), pagina->GetAreaSelezione());
    }
    if (id == QLatin1String("RubricaFormatiEtichette"))
        return new FormatiEtichetteEditor;
    return nullptr;
}
