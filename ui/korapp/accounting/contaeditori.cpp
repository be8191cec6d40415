/*
 * Lets the user edit the parameters of the accounting compositions and, for the accounting report,
 * also computes the result table. Each named edit takes the same path: the composition is read
 * into a local record, the dialog works on that record and on a copy of the name, and both are
 * taken over on OK alone. The caller then reads the accepted record through GetParametri, or calls
 * CreaTabDati on the report editors, which compute from that same record. The export editors share
 * one implementation and differ in the format they pass to it.
 */
#include "ui/korapp/accounting/contaeditori.h"

#include "base/document/ipreferiti.h"
#include "korapp/doppiaba/accountingreportcassa.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "ui/korapp/accounting/idialoghiconta.h"

#include <QWidget>

// VAT summary.

ContaBaseRiassuntoIvaEditor::ContaBaseRiassuntoIvaEditor(ContBase *conta)
    : m_conta(conta)
{}

// The plain dialog works directly on the editor's own record, with no composition list and with a
// name that is thrown away.
bool ContaBaseRiassuntoIvaEditor::ModificaParametri(QWidget *parent)
{
    QString nome;
    return IDialoghiConta::Get()->RiassuntoIva(
        m_conta, m_parametri, nullptr, nome, nullptr, parent);
}

// The name is both input and output: it selects the composition to load and, after OK, holds the
// one chosen in the dialog. On cancel the name and the editor's record keep their earlier values.
bool ContaBaseRiassuntoIvaEditor::ModificaParametriConNome(IPreferiti &preferiti,
                                                           QString &nome,
                                                           QWidget *parent)
{
    RiassuntoIva_Parametri parametri;
    preferiti.LeggiPreferito(nome, parametri);
    QString nomeDialogo = nome;
    // The editor passes itself along, which the plain variant does not; the dialog thus has both
    // the composition list and the editor at hand.
    if (!IDialoghiConta::Get()->RiassuntoIva(
            m_conta, parametri, &preferiti, nomeDialogo, this, parent))
        return false;
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

// Account cards.

ContaBaseSchedaContoEditor::ContaBaseSchedaContoEditor(ContBase *conta)
    : m_conta(conta)
{}

// Edits the member record in place, so there is no working copy to fall back on here.
bool ContaBaseSchedaContoEditor::ModificaParametri(QWidget *parent)
{
    QString nome;
    return IDialoghiConta::Get()->SchedaConto(
        m_conta, m_parametri, 0, nullptr, nome, nullptr, parent);
}

bool ContaBaseSchedaContoEditor::ModificaParametriConNome(IPreferiti &preferiti,
                                                          QString &nome,
                                                          QWidget *parent)
{
    // The working record keeps a cancelled dialog from touching the parameters that GetParametri
    // exposes.
    SchedaConto_Parametri parametri;
    preferiti.LeggiPreferito(nome, parametri);
    QString nomeDialogo = nome;
    if (!IDialoghiConta::Get()->SchedaConto(
            m_conta, parametri, 0, &preferiti, nomeDialogo, this, parent))
        return false;
    // Record and name are taken over together; a caller that used one without the other would mark
    // the cards with the wrong composition.
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

// Single-entry journal.

SingleEntryJournalEditor::SingleEntryJournalEditor(ContBase *conta)
    : m_conta(conta)
{}

// Follows the same load, edit and take over sequence. This is the sole way to fill the record
// through this class, as its plain variant does nothing and returns false.
bool SingleEntryJournalEditor::ModificaParametriConNome(IPreferiti &preferiti,
                                                        QString &nome,
                                                        QWidget *parent)
{
    SingleEntryJournal_Param parametri;
    preferiti.LeggiPreferito(nome, parametri);
    QString nomeDialogo = nome;
    if (!IDialoghiConta::Get()->SingleEntryJournal(
            m_conta, parametri, &preferiti, nomeDialogo, this, parent))
        return false;
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

// Exports.

ContaBaseCovertToEditorBase::ContaBaseCovertToEditorBase(ContBase *conta,
                                                         KorCartella *cartella,
                                                         int formato)
    : m_conta(conta)
    , m_cartella(cartella)
    , m_formato(formato)
    , m_parametri(formato, cartella)
{
    // The record is initialised on construction, so GetParametri gives a prepared record even
    // before a dialog has run.
    m_parametri.Inizializza();
}

// Shared by the export editors. The format fixed at construction decides which kind of record is
// loaded and edited.
bool ContaBaseCovertToEditorBase::ModificaParametriConNome(IPreferiti &preferiti,
                                                           QString &nome,
                                                           QWidget *parent)
{
    // Without a cartella there is nothing to build the working record on, so the call ends as a
    // cancel would.
    if (!m_cartella)
        return false;
    ConvertTo_Parametri_ContaBase parametri(m_formato, m_cartella);
    // The initialisation has to come before the composition is read; the other way round it could
    // undo what was loaded.
    parametri.Inizializza();
    preferiti.LeggiPreferito(nome, parametri);
    QString nomeDialogo = nome;
    // Unlike the other named dialogs, this one does not receive the editor itself.
    if (!IDialoghiConta::Get()->OpzioniEsporta(m_conta, parametri, &preferiti, nomeDialogo, parent))
        return false;
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

// The format is the one thing this subclass adds. A new export format needs such a constructor and
// its own constant, while the editing stays in the base.
ContaBaseCovertToExcelEditor::ContaBaseCovertToExcelEditor(ContBase *conta, KorCartella *cartella)
    : ContaBaseCovertToEditorBase(conta, cartella, ConvertTo_Parametri::FORMATO_EXCEL)
{}

ContaBaseCovertToHtmlEditor::ContaBaseCovertToHtmlEditor(ContBase *conta, KorCartella *cartella)
    : ContaBaseCovertToEditorBase(conta, cartella, ConvertTo_Parametri::FORMATO_HTML)
{}

ContaBaseCovertToJCsvEditor::ContaBaseCovertToJCsvEditor(ContBase *conta, KorCartella *cartella)
    : ContaBaseCovertToEditorBase(conta, cartella, ConvertTo_Parametri::FORMATO_JCSV)
{}

ContaBaseCovertToPdfEditor::ContaBaseCovertToPdfEditor(ContBase *conta, KorCartella *cartella)
    : ContaBaseCovertToEditorBase(conta, cartella, ConvertTo_Parametri::FORMATO_PDF)
{}

ContaBaseCovertToXmlEditor::ContaBaseCovertToXmlEditor(ContBase *conta, KorCartella *cartella)
    : ContaBaseCovertToEditorBase(conta, cartella, ConvertTo_Parametri::FORMATO_XML)
{}

// Accounting report.

ProspettoEditorBase::ProspettoEditorBase(ContBase *conta)
    : m_conta(conta)
{}

// Changes the record that CreaTabDati computes from, so the next computation uses the new values
// directly.
bool ProspettoEditorBase::ModificaParametri(QWidget *parent)
{
    QString nome;
    return IDialoghiConta::Get()->Prospetto(m_conta, m_parametri, nullptr, nome, nullptr, parent);
}

bool ProspettoEditorBase::ModificaParametriConNome(IPreferiti &preferiti,
                                                   QString &nome,
                                                   QWidget *parent)
{
    ProspettoParam parametri;
    preferiti.LeggiPreferito(nome, parametri);
    QString nomeDialogo = nome;
    if (!IDialoghiConta::Get()->Prospetto(
            m_conta, parametri, &preferiti, nomeDialogo, this, parent))
        return false;
    // From here on CreaTabDati works with the accepted settings; before the first OK it would use
    // those the record already had.
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

DoppiaBaseProspettoEditor::DoppiaBaseProspettoEditor(ContDoppia *conta)
    : ProspettoEditorBase(conta)
{}

// Computes the report from the current record. Null stands for a missing accounting, a failed
// computation or a report without table, so the caller has to test the result.
KDTabDati *DoppiaBaseProspettoEditor::CreaTabDati()
{
    if (!m_conta)
        return nullptr;
    AccountingReportDoppia report(m_conta, m_parametri);
    if (!report.Calcola() || !report.GetTabella())
        return nullptr;
    return report.GetCalcolo().CreaTabellaRisultato();
}

ContCassaProspettoEditor::ContCassaProspettoEditor(ContCassa *conta)
    : ProspettoEditorBase(conta)
{}

// Gives the accounts or the categories table, as the visible table in the parameters asks.
KDTabDati *ContCassaProspettoEditor::CreaTabDati()
{
    if (!m_conta)
        return nullptr;
    AccountingReportCassa report(m_conta, m_parametri);
    if (!report.Calcola())
        return nullptr;
    KDTabDati *conti = report.GetCalcolo().CreaTabellaRisultato();
    // Both tables are created before the choice is made. Returning the first one early would leave
    // the categories table without its refill whenever the accounts are shown.
    KDTabDati *categorie = report.GetCalcolo().CreaTabellaRisultatoCategorie();
    if (m_parametri.tabIdVisibile == ContBase::ID_TAB_CONTI)
        return conti;
    if (m_parametri.tabIdVisibile == ContBase::ID_TAB_CATEGORIE)
        return categorie;
    return nullptr;
}
