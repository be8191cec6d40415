/*
 * Prepares and builds a Swiss VAT return around one ResocontoIvaCh, whose flat-rate setting
 * decides which parameter record and which dialog are used. ModificaParametriConNome loads a named
 * preference, lets the user edit a copy and saves the result only on acceptance. CreaReport then
 * builds from the same object, so it sees the accepted values. Derived classes supply the id that
 * is handed to the dialogs.
 */
#include "ui/korapp/resocontoivach/resocontoivachcreator.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"

ResocontoIvaChCreator::ResocontoIvaChCreator(ContBase *conta, bool flatRate)
    : m_resoconto(conta, flatRate)
{}

ResocontoIvaChCreator::~ResocontoIvaChCreator() = default;

ParametriDlgXML *ResocontoIvaChCreator::GetParametri()
{
    // Either pointer leads into m_resoconto, so it stays valid only as long as this creator.
    if (m_resoconto.IsFlatRate())
        return &m_resoconto.ParametriSaldo();
    return &m_resoconto.Periodo();
}

bool ResocontoIvaChCreator::CreaReport(Report::DocumentNode *documento,
                                       Report::CssStyleSheet *stili,
                                       const QSizeF &,
                                       const QMarginsF &)
{
    return m_resoconto.Build(documento, stili);
}

QString ResocontoIvaChCreator::GetNomeFile()
{
    ContBase *conta = m_resoconto.Accounting();
    if (!conta || !conta->GetCartella())
        return QString();
    return TipoFile::EstraiNomeFile(conta->GetCartella()->GetNomeFile());
}

bool ResocontoIvaChCreator::ModificaParametriConNome(IPreferiti &preferiti,
                                                     QString &nome,
                                                     QWidget *parent)
{
    const DatiSelezionaPeriodo periodoContabile = m_resoconto.PeriodoContabile();
    ParametriDlgXML *parametri = GetParametri();
    // The preference is read over a freshly initialised record, so the order of these two calls
    // matters.
    parametri->Inizializza();
    preferiti.LeggiPreferito(nome, *parametri);
    // Without a dialog service accettato stays false, and the call ends like a cancelled dialog.
    IDialoghiConta *dialoghi = IDialoghiConta::Get();
    bool accettato = false;
    if (!m_resoconto.IsFlatRate()) {
        // The dialog edits a copy: Cancel leaves the period as loaded.
        DatiSelezionaPeriodo copia = m_resoconto.Periodo();
        accettato = dialoghi && dialoghi->IvaCh(GetIdPreferiti(), copia, periodoContabile, parent);
        if (accettato)
            m_resoconto.Periodo() = copia;
    } else {
        ResocontoIvaChASaldoParam &saldo = m_resoconto.ParametriSaldo();
        // The order must match the indexes of figureRate, figureFound and disabilitate, all of
        // which are used with the same i.
        double *aliquote[4] = {&saldo.percentualeAliquota1,
                               &saldo.percentualeAliquota2,
                               &saldo.percentualeAliquota1_2010,
                               &saldo.percentualeAliquota2_2010};
        bool disabilitate[4];
        for (int i = 0; i < 4; ++i) {
            // With ratesOnCodes all four rates come from figureRate and are locked. Otherwise a
            // figure that was not found gets 0 and is locked, and one that was found keeps its
            // loaded rate and stays editable. With figureFound {true, false, true, false}, the
            // second and fourth rates become 0 and disabilitate is {false, true, false, true}.
            if (m_resoconto.ratesOnCodes)
                *aliquote[i] = m_resoconto.figureRate[i];
            else if (!m_resoconto.figureFound[i])
                *aliquote[i] = 0;
            disabilitate[i] = !m_resoconto.figureFound[i] || m_resoconto.ratesOnCodes;
        }
        ResocontoIvaChASaldoParam copia = saldo;
        accettato = dialoghi
                    && dialoghi->IvaChASaldo(
                        GetIdPreferiti(), copia, periodoContabile, disabilitate, parent);
        if (accettato)
            saldo = copia;
    }
    if (!accettato)
        return false;
    // GetParametri returns the live record, so the accepted copy must already have been assigned
    // to it, as both branches do.
    preferiti.SalvaPreferito(nome, *GetParametri());
    preferiti.Salva(true);
    // Reached only after acceptance: a cancelled dialog leaves the errors collected so far.
    m_resoconto.ClearErrors();
    return true;
}
