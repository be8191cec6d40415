/*
 * Edits a stored label format by running the label formats dialog on a local record, so a cancel
 * changes neither m_formato nor m_nome and saves nothing.
 */
#include "ui/korapp/companions/formatietichetteeditor.h"

#include "base/document/ipreferiti.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"

FormatiEtichetteEditor::FormatiEtichetteEditor() = default;

FormatiEtichetteEditor::~FormatiEtichetteEditor() = default;

bool FormatiEtichetteEditor::ModificaParametriConNome(IPreferiti &preferiti,
                                                      QString &nome,
                                                      QWidget *parent)
{
    FormatoEtichette formato;
    preferiti.LeggiPreferito(nome, formato);
    if (!IDialoghiApplicazioni::Get()->FormatiEtichette(formato, parent))
        return false;
    // Kept in the member too, since GetParametri hands out its address.
    m_formato = formato;
    preferiti.SalvaPreferito(nome, m_formato);
    m_nome = nome;
    return true;
}
