/*
 * Runs the accounting dialogs modally behind the methods of DialoghiContaFinestra, turning each
 * dialog's outcome into a bool: true after OK, false otherwise. A method builds its dialog on the
 * stack or in a unique_ptr, prepares it, runs exec and then writes results into the caller's
 * references. Records travel in three ways: the dialog edits the caller's record through a
 * pointer, it edits a local copy that is assigned back after OK, or it hands out its own record
 * through GetParametri. Three helper templates cover the common forms, with EseguiSuCopia built on
 * EseguiSuRecord. No state is kept between calls, so whatever must survive a dialog goes through
 * the reference parameters.
 */
#include "ui/korapp/accounting/idialoghiconta.h"

#include "base/document/idialoghitabelle.h"
#include "base/table/korpairmodel.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/doppiaba/cd_riprendicassa_parametri.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "ui/dialog/dlgbase.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/korapp/accounting/dlgbloccaregistrazioni.h"
#include "ui/korapp/accounting/dlgcontacopia.h"
#include "ui/korapp/accounting/dlgcontbaseimpostazionibase.h"
#include "ui/korapp/accounting/dlgdoppiariportasaldi.h"
#include "ui/korapp/accounting/dlgdoppiariprendicassa.h"
#include "ui/korapp/accounting/dlgimportamov.h"
#include "ui/korapp/reportdialogs/dlgcontcassaprospetto.h"
#include "ui/korapp/reportdialogs/dlgcontrollaconta.h"
#include "ui/korapp/reportdialogs/dlgcreadifferenzecambio.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampa.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampa_2jc.h"
#include "ui/korapp/reportdialogs/dlgimportacambi.h"
#include "ui/korapp/reportdialogs/dlgimportacodiva.h"
#include "ui/korapp/reportdialogs/dlgimportaconti.h"
#include "ui/korapp/reportdialogs/dlgimportatuttoconverti.h"
#include "ui/korapp/reportdialogs/dlgimpostazioniclientifornitori.h"
#include "ui/korapp/reportdialogs/dlgreportsemplice.h"
#include "ui/korapp/reportdialogs/dlgreportsemplicegruppi.h"
#include "ui/korapp/reportdialogs/dlgschedaclientifornitori.h"
#include "ui/korapp/reportdialogs/dlgsingleentryjournal.h"
#include "ui/korapp/reportdialogs/dlgstampaestratti.h"
#include "ui/korapp/reportdialogs/dlgstampafatture.h"
#include "ui/korapp/reportdialogs/dlgrichiami.h"
#include "ui/korapp/reportdialogs/dlgstamparichiami.h"
#include "ui/korapp/reportpages/dlgconverttocontabase.h"
#include "ui/korapp/resocontoivach/dlgivach.h"
#include "ui/korapp/resocontoivach/tabivachasaldo.h"
#include "ui/korapp/reportpages/dlgdoppiabaseprospetto.h"
#include "ui/korapp/reportpages/dlgdoppiabasestampacolonne.h"
#include "ui/korapp/reportpages/dlggiornaleperperiodo.h"
#include "ui/korapp/reportpages/dlgriassuntoiva.h"
#include "ui/korapp/reportpages/dlgschedaconto.h"

#include "base/table/listacontcampo.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace {

// A page dialog on the caller's own record, with the composition page when
// a store is given.
template<class Dialogo>
bool EseguiSuRecord(Dialogo &dialogo,
                    ParametriDlgXML *parametri,
                    IPreferiti *preferiti,
                    QString &nomePreferito,
                    IParametriEditor *applica)
{
    // The page is added before exec so that it is there when the dialog opens. It gets the same
    // record that the dialog edits, so callers must pass one address to both the dialog's
    // constructor and this helper.
    if (preferiti)
        dialogo.AggiungiTabPreferito(preferiti, nomePreferito, parametri);
    // A null applica means that nobody listens to applicaClicked. The dialog is the sender, so Qt
    // drops the connection when the dialog is destroyed at the end of the calling method.
    if (applica)
        QObject::connect(
            &dialogo, &Dialogo::applicaClicked, applica, &IParametriEditor::ModificheApplicate);
    // On Cancel nothing is undone here: if the dialog has already written to the record, those
    // values stay. Callers that need the old values back go through EseguiSuCopia.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // The name exists only if the composition page was added, hence the second test of preferiti.
    // Without a store the caller's nomePreferito keeps its value.
    if (preferiti)
        nomePreferito = dialogo.NomePreferito();
    return true;
}

// A page dialog on a copy of the record, with the composition page when a
// store is given; the copy is taken over only on OK.
template<class Parametri>
bool EseguiSuCopia(DlgTabBase &dialogo,
                   Parametri &copia,
                   Parametri &parametri,
                   IPreferiti *preferiti,
                   QString &nomePreferito,
                   IParametriEditor *applica)
{
    // The dialog must have been built on this same copia, otherwise the assignment below would
    // return values that nobody edited. Callers declare copia before the dialog, so it is
    // destroyed after it and the dialog's pointer stays valid throughout. Dialogo is deduced here
    // as DlgTabBase, so the signal and the page methods used are those of that base.
    if (!EseguiSuRecord(dialogo, &copia, preferiti, nomePreferito, applica))
        return false;
    // This is the one place where the caller's record changes; every earlier exit leaves it as it
    // was.
    parametri = copia;
    return true;
}

// A dialog that hands back its own record, taken over only on OK.
template<class Dialogo, class Parametri>
bool EseguiEPrendi(Dialogo &dialogo, Parametri &parametri)
{
    // Needs a dialog that offers GetParametri. On Cancel the caller's record is not assigned, so
    // edits held inside the dialog vanish with it.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = dialogo.GetParametri();
    return true;
}

} // namespace

// The dialog receives parametri as its starting values and EseguiEPrendi assigns the edited record
// back, so the same reference serves as input and output.
bool DialoghiContaFinestra::ControllaConta(ContBase *conta,
                                           Parametri_ControllaConta &parametri,
                                           QWidget *genitore)
{
    DlgControllaConta dialogo(conta, parametri, genitore);
    return EseguiEPrendi(dialogo, parametri);
}

// The dialog gets the addresses of parametri and dati, so both must outlive the call to exec and
// no copy is restored here on Cancel. paginaCorrente changes only after OK, so after Cancel the
// caller still has its earlier page.
bool DialoghiContaFinestra::ProprietaConta(ContBase *conta,
                                           ParametriCartella &parametri,
                                           DatiBaseConta &dati,
                                           int tabIndex,
                                           int &paginaCorrente,
                                           QWidget *genitore)
{
    if (!conta)
        return false;
    // The pointer has the base type because the two kinds of file need different classes but share
    // the steps below. The double-entry class must therefore stay derived from
    // DlgContBaseImpostazioniBase.
    std::unique_ptr<DlgContBaseImpostazioniBase> dialogo;
    if (conta->IsContDoppia())
        dialogo =
            std::make_unique<DlgDoppiaBaseImpostazioniBase>(&parametri, &dati, conta, genitore);
    else
        dialogo = std::make_unique<DlgContBaseImpostazioniBase>(&parametri, &dati, conta, genitore);
    // The specific tabs come before the selection, so that tabIndex can also refer to one of them.
    // With the two calls swapped, an index beyond the basic tabs would name a page that is not
    // there yet.
    dialogo->AggiungiTabSpecifiche();
    dialogo->ImpostaTabCorrente(tabIndex);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    // Read while the dialog still exists, since the unique_ptr destroys it on return.
    paginaCorrente = dialogo->IndiceTabCorrente();
    return true;
}

bool DialoghiContaFinestra::ImportaMovimenti(ContBase *destinazione,
                                             ImportaMov_Parametri &parametri,
                                             bool mostraContoDestinazione,
                                             bool conFatture,
                                             bool escludiAbilitato,
                                             QWidget *genitore)
{
    // The inner braces build a single constructor argument from the five values, so their order
    // must follow the members of that argument's type.
    DlgImportaMov dialogo({destinazione, parametri, mostraContoDestinazione, conFatture, genitore});
    // Set before exec, so that the choice about duplicates is already enabled or disabled when the
    // user sees the dialog.
    dialogo.AbilitaEscludiDuplicati(escludiAbilitato);
    return EseguiEPrendi(dialogo, parametri);
}

// The method has the same name as the dialog class, and inside the class the method's name hides
// it. The leading :: is what selects the global class; the import methods at the end of the file
// need it for the same reason.
bool DialoghiContaFinestra::DlgDoppiaRiprendiCassa(ContBase *destinazione,
                                                   CD_RiprendiCassa_Parametri &parametri,
                                                   const KorPairModel &conti,
                                                   const KorPairModel &documenti,
                                                   QWidget *genitore)
{
    // The empty choice first: no destination account.
    KorPairModel destinazioni;
    // The accounts follow this empty pair, so each one moves down by a row: with 3 accounts the
    // list has 4 rows and account 0 of conti is in row 1. Code that works on rows must allow for
    // the shift, while the keys stay the same.
    destinazioni.korAddPair(QString(), QString());
    for (int i = 0; i < conti.rowCount(); ++i)
        destinazioni.korAddPair(conti.korGetKey(i), conti.korGetValue(i));
    // The dialog writes through a pointer to the copy, and the caller's record is assigned only
    // after OK. Both copia and destinazioni are declared before the dialog because it holds their
    // addresses while it runs.
    CD_RiprendiCassa_Parametri copia(parametri);
    ::DlgDoppiaRiprendiCassa dialogo(&copia, &destinazioni, &documenti, genitore, destinazione);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = copia;
    return true;
}

// The three flags are outputs only: their incoming values do not reach the dialog, which starts
// from its own settings. On Cancel they are left as they were.
bool DialoghiContaFinestra::ContaCopia(ContBase *,
                                       bool &mantieniAperture,
                                       bool &mantieniRegistrazioni,
                                       bool &mantieniRicorrenti,
                                       QWidget *genitore)
{
    DlgContaCopia dialogo(genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    mantieniAperture = dialogo.IsMantieniAperture();
    mantieniRegistrazioni = dialogo.IsMantieniRegistrazioni();
    mantieniRicorrenti = dialogo.IsMantieniRicorrenti();
    return true;
}

// importo is passed to the dialog but does not come back; only parametri is assigned after OK.
bool DialoghiContaFinestra::RiportaSaldi(ContDoppia *doppia,
                                         CD_RiportaSaldi_Parametri &parametri,
                                         const QString &importo,
                                         QWidget *genitore)
{
    DlgDoppiaRiportaSaldi dialogo(parametri, importo, doppia, genitore);
    return EseguiEPrendi(dialogo, parametri);
}

bool DialoghiContaFinestra::CreaDifferenzeCambio(ContDoppia *doppia,
                                                 Parametri_CalcolaDiffCambio &parametri,
                                                 QWidget *genitore)
{
    DlgCreaDifferenzeCambio dialogo(parametri, doppia, genitore);
    return EseguiEPrendi(dialogo, parametri);
}

// data works both ways: a date already in it is set in the dialog, and after OK it receives the
// chosen one. password is output only. On Cancel both keep the values the caller passed in.
bool DialoghiContaFinestra::BloccaRegistrazioni(ContBase *conta,
                                                const StatoBlocco &stato,
                                                const QString &dataProposta,
                                                QString &data,
                                                QString &password,
                                                QWidget *genitore)
{
    DlgBloccaRegistrazioni dialogo(
        &stato, dataProposta, ControlloPasswordBlocco::Di(conta), genitore);
    // With an empty data the dialog keeps what it made of dataProposta in its constructor. A date
    // given by the caller is set afterwards and so takes precedence over the proposal.
    if (!data.isEmpty())
        dialogo.SetDataBlocco(data);
    const bool accettato = dialogo.exec() == QDialog::Accepted;
    // Read in any case, so that the fields are emptied.
    const QString scritta = dialogo.GetPassword();
    // The test comes after the password has been read, so this order must stay: returning straight
    // after exec would skip the read on Cancel. The text read is then dropped with the local
    // variable and does not reach the caller.
    if (!accettato)
        return false;
    data = dialogo.GetDataBlocco();
    password = scritta;
    return true;
}

// The dialog gets conta itself and the lock state by address, and stato must stay valid until exec
// returns. data is written only after OK.
bool DialoghiContaFinestra::SbloccaRegistrazioni(ContBase *conta,
                                                 const StatoBlocco &stato,
                                                 QString &data,
                                                 QWidget *genitore)
{
    DlgSbloccaRegistrazioni dialogo(conta, &stato, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    data = dialogo.GetData();
    return true;
}

// The result is just the outcome, since the dialog holds a pointer to the caller's record and
// there is nothing to take over afterwards.
bool DialoghiContaFinestra::SchedaClientiFornitori(ContBase *conta,
                                                   ClientiFornitori_Parametri &parametri,
                                                   QWidget *genitore)
{
    DlgSchedaClientiFornitori dialogo(conta, &parametri, genitore);
    return dialogo.exec() == QDialog::Accepted;
}

// The record goes in by address and clienti by its own reference, so the caller must keep both
// alive during exec and should read them only when the result is true.
bool DialoghiContaFinestra::StampaEstratti(ContBase *conta,
                                           StampaEstratti_Parametri &parametri,
                                           ListaContCampo &clienti,
                                           QWidget *genitore)
{
    DlgStampaEstratti dialogo(conta, &parametri, clienti, genitore);
    return dialogo.exec() == QDialog::Accepted;
}

bool DialoghiContaFinestra::StampaFatture(ContBase *conta,
                                          StampaFatture_Parametri &parametri,
                                          QWidget *genitore)
{
    DlgStampaFatture dialogo(conta, &parametri, genitore);
    return dialogo.exec() == QDialog::Accepted;
}

// One dialog serves two records, the reminder options and the customer settings, both passed by
// address. The page index is stored only after OK, so a cancelled dialog does not change the page
// remembered by the caller.
bool DialoghiContaFinestra::Richiami(ContBase *conta,
                                     Richiami_Parametri &richiami,
                                     ClientiFornitori_Parametri &clienti,
                                     int &paginaCorrente,
                                     QWidget *genitore)
{
    DlgRichiami dialogo(conta, &richiami, &clienti, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    paginaCorrente = dialogo.IndiceTabCorrente();
    return true;
}

bool DialoghiContaFinestra::StampaRichiami(ContBase *conta,
                                           StampaRichiami_Parametri &parametri,
                                           ListaContCampo &clienti,
                                           QWidget *genitore)
{
    DlgStampaRichiami wizard(conta, &parametri, clienti, genitore);
    return wizard.exec() == QDialog::Accepted;
}

// This method makes no copy and assigns nothing back: the dialog receives the address of the
// caller's record, and what happens to it on Cancel is decided inside the dialog.
bool DialoghiContaFinestra::ImpostazioniClientiFornitori(ContBase *conta,
                                                         ClientiFornitori_Parametri &parametri,
                                                         QWidget *genitore)
{
    DlgImpostazioniClientiFornitori dialogo(conta, &parametri, genitore);
    return dialogo.exec() == QDialog::Accepted;
}

// A null conta counts as Cancel, and the dialog is not built. Otherwise the dialog and the
// composition page share the caller's record, so the edits need no assignment after OK.
bool DialoghiContaFinestra::StampaBilancio(ContBase *conta,
                                           ReportBilancioOpzioni &parametri,
                                           IPreferiti *preferiti,
                                           QString &nomePreferito,
                                           IParametriEditor *applica,
                                           QWidget *genitore)
{
    if (!conta)
        return false;
    DlgDoppiabaseStampa dialogo(conta, &parametri, genitore);
    return EseguiSuRecord(dialogo, &parametri, preferiti, nomePreferito, applica);
}

// Besides the options the dialog takes sezioni by address. Only parametri goes to the composition
// page through EseguiSuRecord; sezioni is known to the dialog alone.
bool DialoghiContaFinestra::StampaBilancioGruppi(ContBase *conta,
                                                 ReportBilancioPerGruppi_Parametri &parametri,
                                                 ReportSezioniDoppiaGruppi &sezioni,
                                                 IPreferiti *preferiti,
                                                 QString &nomePreferito,
                                                 IParametriEditor *applica,
                                                 QWidget *genitore)
{
    if (!conta)
        return false;
    DlgDoppiabaseStampa_2JC dialogo(conta, &parametri, &sezioni, genitore);
    return EseguiSuRecord(dialogo, &parametri, preferiti, nomePreferito, applica);
}

bool DialoghiContaFinestra::StampaSemplice(ContBase *conta,
                                           ReportSempliceOpzioni &parametri,
                                           IPreferiti *preferiti,
                                           QString &nomePreferito,
                                           IParametriEditor *applica,
                                           QWidget *genitore)
{
    if (!conta)
        return false;
    DlgReportSemplice dialogo(conta, &parametri, genitore);
    return EseguiSuRecord(dialogo, &parametri, preferiti, nomePreferito, applica);
}

// Uses the same options type as StampaBilancioGruppi, but its own type of sections and its own
// dialog, so the two methods cannot exchange their sezioni.
bool DialoghiContaFinestra::StampaSempliceGruppi(ContBase *conta,
                                                 ReportBilancioPerGruppi_Parametri &parametri,
                                                 ReportSezioniSempliceGruppi &sezioni,
                                                 IPreferiti *preferiti,
                                                 QString &nomePreferito,
                                                 IParametriEditor *applica,
                                                 QWidget *genitore)
{
    if (!conta)
        return false;
    DlgReportSempliceGruppi dialogo(conta, &parametri, &sezioni, genitore);
    return EseguiSuRecord(dialogo, &parametri, preferiti, nomePreferito, applica);
}

// modo is reduced to a flag: 1 gives true, while any other value, such as 0 or 2, gives false and
// is treated alike.
bool DialoghiContaFinestra::SchedaConto(ContBase *conta,
                                        SchedaConto_Parametri &parametri,
                                        int modo,
                                        IPreferiti *preferiti,
                                        QString &nomePreferito,
                                        IParametriEditor *applica,
                                        QWidget *genitore)
{
    if (!conta)
        return false;
    SchedaConto_Parametri copia(parametri);
    DlgSchedaConto dialogo(conta, &copia, modo == 1, genitore);
    return EseguiSuCopia(dialogo, copia, parametri, preferiti, nomePreferito, applica);
}

bool DialoghiContaFinestra::Prospetto(ContBase *conta,
                                      ProspettoParam &parametri,
                                      IPreferiti *preferiti,
                                      QString &nomePreferito,
                                      IParametriEditor *applica,
                                      QWidget *genitore)
{
    if (!conta)
        return false;
    // The pages write at once and a new subdivision resets the views: the
    // dialog works on a copy.
    ProspettoParam copia(parametri);
    // The kinds are tested in order, so a file that passed both tests would get the double-entry
    // dialog. A file that passes neither goes on to the base class method, with the caller's
    // record and not the copy.
    if (conta->IsContDoppia()) {
        DlgDoppiabaseProspetto dialogo(conta, &copia, genitore);
        return EseguiSuCopia(dialogo, copia, parametri, preferiti, nomePreferito, applica);
    }
    if (conta->GetContCassa()) {
        DlgContCassaProspetto dialogo(conta, &copia, genitore);
        return EseguiSuCopia(dialogo, copia, parametri, preferiti, nomePreferito, applica);
    }
    return IDialoghiConta::Prospetto(conta, parametri, preferiti, nomePreferito, applica, genitore);
}

// The dialog takes the list by reference and nothing is copied here, so a caller that wants to
// discard changes on Cancel must pass a working list of its own.
bool DialoghiContaFinestra::StampaColonne(ContBase *conta,
                                          ListaColonneReport &lista,
                                          const QString &gruppo,
                                          QWidget *genitore)
{
    if (!conta)
        return false;
    DlgDoppiabaseStampaColonne dialogo(conta, lista, gruppo, genitore);
    return dialogo.exec() == QDialog::Accepted;
}

// The copy is made after the null check and before the dialog, which takes its address.
// EseguiSuCopia then brings back the record and, if a store was given, the name of the chosen
// composition.
bool DialoghiContaFinestra::RiassuntoIva(ContBase *conta,
                                         RiassuntoIva_Parametri &parametri,
                                         IPreferiti *preferiti,
                                         QString &nomePreferito,
                                         IParametriEditor *applica,
                                         QWidget *genitore)
{
    if (!conta)
        return false;
    RiassuntoIva_Parametri copia(parametri);
    DlgRiassuntoIva dialogo(conta, &copia, genitore);
    return EseguiSuCopia(dialogo, copia, parametri, preferiti, nomePreferito, applica);
}

bool DialoghiContaFinestra::SingleEntryJournal(ContBase *conta,
                                               SingleEntryJournal_Param &parametri,
                                               IPreferiti *preferiti,
                                               QString &nomePreferito,
                                               IParametriEditor *applica,
                                               QWidget *genitore)
{
    if (!conta)
        return false;
    SingleEntryJournal_Param copia(parametri);
    DlgSingleEntryJournal dialogo(conta, &copia, genitore);
    return EseguiSuCopia(dialogo, copia, parametri, preferiti, nomePreferito, applica);
}

// Both results are read from the dialog after OK. testoOrdine is output only, so its earlier value
// does not preselect a column, whereas periodo also supplies the starting period.
bool DialoghiContaFinestra::GiornalePerPeriodo(ContBase *conta,
                                               DatiSelezionaPeriodo &periodo,
                                               QString &testoOrdine,
                                               QWidget *genitore)
{
    if (!conta)
        return false;
    DlgGiornalePerPeriodo dialogo(conta, periodo, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    periodo = dialogo.GetPeriodo();
    testoOrdine = dialogo.GetValoreSelezionato();
    return true;
}

// periodoContabile is const and only informs the dialog; the edited period comes back in periodo
// after OK.
bool DialoghiContaFinestra::IvaCh(const QString &helpId,
                                  DatiSelezionaPeriodo &periodo,
                                  const DatiSelezionaPeriodo &periodoContabile,
                                  QWidget *genitore)
{
    DlgIvaCh dialogo(periodo, periodoContabile, helpId, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    periodo = dialogo.GetPeriodo();
    return true;
}

// disabilitate is a plain pointer despite the [4] in its declaration, so the compiler does not
// check its length: the caller must pass an array of at least four values, and not null.
bool DialoghiContaFinestra::IvaChASaldo(const QString &helpId,
                                        ResocontoIvaChASaldoParam &parametri,
                                        const DatiSelezionaPeriodo &periodoContabile,
                                        const bool disabilitate[4],
                                        QWidget *genitore)
{
    DlgIvaChASaldo dialogo(helpId, parametri, periodoContabile, genitore);
    // The index in the array is also the index of the rate on the page. With {false, true, false,
    // false} only DisabilitaAliquota(1) is called. This is done before exec, so the user finds
    // those rates already disabled.
    for (int i = 0; i < 4; ++i) {
        if (disabilitate[i])
            dialogo.PaginaAliquote()->DisabilitaAliquota(i);
    }
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = dialogo.GetParametri();
    return true;
}

bool DialoghiContaFinestra::OpzioniEsporta(ContBase *conta,
                                           ConvertTo_Parametri_ContaBase &parametri,
                                           IPreferiti *preferiti,
                                           QString &nomePreferito,
                                           QWidget *genitore)
{
    // An account without its folder is refused like a null one, before any dialog is built.
    if (!conta || !conta->GetCartella())
        return false;
    // The period page writes at once: the dialog works on a copy.
    ConvertTo_Parametri_ContaBase copia(parametri);
    std::unique_ptr<DlgConvertToContaBaseComune> dialogo;
    // The format is read from the caller's record, and the copy just made holds the same value. A
    // new format needs its own case here and a dialog derived from DlgConvertToContaBaseComune.
    switch (parametri.tipoEsportazione) {
    case ConvertTo_Parametri::FORMATO_HTML:
        dialogo = std::make_unique<DlgConvertToHtmlContaBase>(conta, &copia, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_XML:
        dialogo = std::make_unique<DlgConvertToXmlContaBase>(conta, &copia, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_EXCEL:
        dialogo = std::make_unique<DlgConvertToExcelContaBase>(conta, &copia, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_PDF:
        dialogo = std::make_unique<DlgConvertToPdfContaBase>(conta, &copia, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_JCSV:
        dialogo = std::make_unique<DlgConvertToJCsvContaBase>(conta, &copia, genitore);
        break;
    // An unknown format ends as Cancel. Leaving here also guarantees that dialogo is set when it
    // is dereferenced below.
    default:
        return false;
    }
    // The null last argument means that no editor is told of applied changes during an export.
    if (!EseguiSuCopia(*dialogo, copia, parametri, preferiti, nomePreferito, nullptr))
        return false;
    // Must follow EseguiSuCopia: that call assigns the whole copy to parametri and would overwrite
    // a page index stored earlier. The index is saved only after OK.
    parametri.lastPage = dialogo->IndiceTabCorrente();
    return true;
}

// The unnamed first parameter belongs to the interface; the dialog works from the options and the
// categorie flag alone.
bool DialoghiContaFinestra::DlgImportaConti(ContBase *,
                                            ImportaConti_Parametri &parametri,
                                            bool categorie,
                                            QWidget *genitore)
{
    ::DlgImportaConti dialogo(parametri, categorie, genitore);
    return EseguiEPrendi(dialogo, parametri);
}

bool DialoghiContaFinestra::DlgImportaCambi(ContBase *,
                                            ImportaCambi_Parametri &parametri,
                                            const QStringList &date,
                                            QWidget *genitore)
{
    // The list is built in the same order as date, one entry for each date and without removing
    // duplicates; an empty date list gives an empty list. It is declared before the dialog, so it
    // outlives it.
    ListaContCampo voci;
    for (const QString &data : date) {
        ContCampo voce;
        // Field 1 keeps the date exactly as received, including the empty string, while field 3
        // holds the text to read. For the list "" and one date, the first entry has an empty field
        // 1 and the translated text for current rates in field 3; the second has the date in field
        // 1 and its long-year form in field 3.
        voce.SetValore(1, data);
        voce.SetValore(3,
                       data.isEmpty() ? QCoreApplication::translate("DlgImportaCambi",
                                                                    "Current exchange rates")
                                      : CStringNumero::ConvSNumToDateLongYear(data));
        voci.Aggiungi(voce);
    }
    ::DlgImportaCambi dialogo(parametri, voci, genitore);
    return EseguiEPrendi(dialogo, parametri);
}

// As with the other imports that use EseguiEPrendi, parametri supplies the initial options and is
// replaced as a whole after OK.
bool DialoghiContaFinestra::DlgImportaCodIva(ContBase *,
                                             ImportaCodIva_Parametri &parametri,
                                             QWidget *genitore)
{
    ::DlgImportaCodIva dialogo(parametri, genitore);
    return EseguiEPrendi(dialogo, parametri);
}

bool DialoghiContaFinestra::DlgImportaTuttoConverti(ContBase *destinazione,
                                                    Param_ImportaTutto &parametri,
                                                    const QString &sorgente,
                                                    const QString &destinazioneFile,
                                                    const KorPairModel *colonne[4],
                                                    QWidget *genitore)
{
    ::DlgImportaTuttoConverti dialogo(
        destinazione, parametri, sorgente, destinazioneFile, genitore);
    // Position i in colonne is converted to the dialog's Lista value i, so the caller's array must
    // follow the order of that enumeration. Both the array and its single elements may be null:
    // with models at 0 and 2 only, lists 1 and 3 keep what the dialog gave them.
    for (int i = 0; i < 4; ++i) {
        if (colonne && colonne[i])
            dialogo.GetListaColonne(::DlgImportaTuttoConverti::Lista(i))->korSetPairs(*colonne[i]);
    }
    // Called once, after the loop has filled the lists and before exec, so that the update works
    // on the final columns. A list changed after this point would need another call.
    dialogo.CmAggiornaListaColonneAlias();
    return EseguiEPrendi(dialogo, parametri);
}
