/*
 * Lets the user edit the export options of a folder through a dialog, starting from a named
 * favourite, and keeps the confirmed set for GetParametri. The small classes at the end only fix
 * the format and whether the dialog gets the caller's widget as parent.
 */
#include "ui/docwindow/editoriesporta.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"

#include <QWidget>

CovertToEditorBase::CovertToEditorBase(KorCartella *cartella, int formato, bool conGenitore)
    : m_cartella(cartella)
    , m_formato(formato)
    , m_parametri(formato, cartella)
    , m_conGenitore(conGenitore)
{}

CovertToEditorBase::~CovertToEditorBase() = default;

bool CovertToEditorBase::ModificaParametriConNome(IPreferiti &preferiti,
                                                  QString &nome,
                                                  QWidget *parent)
{
    if (!m_cartella)
        return false;
    // Works on fresh parameters, not on the last confirmed ones, and on a copy of the name. If the
    // dialog is cancelled, m_parametri and nome therefore stay as they were.
    ConvertTo_Parametri parametri(m_formato, m_cartella);
    preferiti.LeggiPreferito(nome, parametri);
    QString nomeDialogo = nome;
    if (!IDialoghiTabelle::Get()->OpzioniEsporta(
            m_cartella, parametri, true, &preferiti, nomeDialogo, m_conGenitore ? parent : nullptr))
        return false;
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

ConvertTo_Parametri *CovertToEditorBase::GetParametri()
{
    return &m_parametri;
}

CovertToExcelEditor::CovertToExcelEditor(KorCartella *cartella)
    : CovertToEditorBase(cartella, ConvertTo_Parametri::FORMATO_EXCEL, true)
{}

CovertToHtmlEditor::CovertToHtmlEditor(KorCartella *cartella)
    : CovertToEditorBase(cartella, ConvertTo_Parametri::FORMATO_HTML, true)
{}

CovertToJCsvEditor::CovertToJCsvEditor(KorCartella *cartella)
    : CovertToEditorBase(cartella, ConvertTo_Parametri::FORMATO_JCSV, false)
{}

CovertToPdfEditor::CovertToPdfEditor(KorCartella *cartella)
    : CovertToEditorBase(cartella, ConvertTo_Parametri::FORMATO_PDF, false)
{}

CovertToXmlEditor::CovertToXmlEditor(KorCartella *cartella)
    : CovertToEditorBase(cartella, ConvertTo_Parametri::FORMATO_XML, false)
{}
