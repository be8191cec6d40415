#pragma once

#include "korapp/contbase/import/idialoghiconta.h"

// The dialogs that exist: the check options in DlgControllaConta, the export
// options in the accounting export dialog of the record's format, the
// transactions import options in DlgImportaMov and the cash-book take-over in
// DlgDoppiaRiprendiCassa. The others answer Cancel until their dialogs land.
class DialoghiContaFinestra : public IDialoghiConta
{
public:
    bool ControllaConta(ContBase *conta,
                        Parametri_ControllaConta &parametri,
                        QWidget *genitore) override;
    // The accounting export dialog of the record's format on a copy, taken
    // over on OK.
    bool OpzioniEsporta(ContBase *conta,
                        ConvertTo_Parametri_ContaBase &parametri,
                        IPreferiti *preferiti,
                        QString &nomePreferito,
                        QWidget *genitore) override;
    // DlgDoppiaBaseImpostazioniBase for a double-entry file, else
    // DlgContBaseImpostazioniBase.
    bool ProprietaConta(ContBase *conta,
                        ParametriCartella &parametri,
                        DatiBaseConta &dati,
                        int tabIndex,
                        int &paginaCorrente,
                        QWidget *genitore) override;
    bool ImportaMovimenti(ContBase *destinazione,
                          ImportaMov_Parametri &parametri,
                          bool mostraContoDestinazione,
                          bool conFatture,
                          bool escludiAbilitato,
                          QWidget *genitore) override;
    bool DlgDoppiaRiprendiCassa(ContBase *destinazione,
                                CD_RiprendiCassa_Parametri &parametri,
                                const KorPairModel &conti,
                                const KorPairModel &documenti,
                                QWidget *genitore) override;
    bool ContaCopia(ContBase *conta,
                    bool &mantieniAperture,
                    bool &mantieniRegistrazioni,
                    bool &mantieniRicorrenti,
                    QWidget *genitore) override;
    bool RiportaSaldi(ContDoppia *doppia,
                      CD_RiportaSaldi_Parametri &parametri,
                      const QString &importo,
                      QWidget *genitore) override;
    bool CreaDifferenzeCambio(ContDoppia *doppia,
                              Parametri_CalcolaDiffCambio &parametri,
                              QWidget *genitore) override;
    // DlgBloccaRegistrazioni and DlgSbloccaRegistrazioni.
    bool BloccaRegistrazioni(ContBase *conta,
                             const StatoBlocco &stato,
                             const QString &dataProposta,
                             QString &data,
                             QString &password,
                             QWidget *genitore) override;
    bool SbloccaRegistrazioni(ContBase *conta,
                              const StatoBlocco &stato,
                              QString &data,
                              QWidget *genitore) override;
    // DlgImpostazioniClientiFornitori on a copy, taken over on OK.
    bool ImpostazioniClientiFornitori(ContBase *conta,
                                      ClientiFornitori_Parametri &parametri,
                                      QWidget *genitore) override;
    // DlgSchedaClientiFornitori on the record itself.
    bool SchedaClientiFornitori(ContBase *conta,
                                ClientiFornitori_Parametri &parametri,
                                QWidget *genitore) override;
    // DlgStampaEstratti and DlgStampaFatture on the record itself.
    bool StampaEstratti(ContBase *conta,
                        StampaEstratti_Parametri &parametri,
                        ListaContCampo &clienti,
                        QWidget *genitore) override;
    bool
    StampaFatture(ContBase *conta, StampaFatture_Parametri &parametri, QWidget *genitore) override;
    // DlgRichiami and DlgStampaRichiami on the records themselves.
    bool Richiami(ContBase *conta,
                  Richiami_Parametri &richiami,
                  ClientiFornitori_Parametri &clienti,
                  int &paginaCorrente,
                  QWidget *genitore) override;
    bool StampaRichiami(ContBase *conta,
                        StampaRichiami_Parametri &parametri,
                        ListaContCampo &clienti,
                        QWidget *genitore) override;
    // DlgSchedaConto on a copy, taken over on OK; modo 1 without options.
    bool SchedaConto(ContBase *conta,
                     SchedaConto_Parametri &parametri,
                     int modo,
                     IPreferiti *preferiti,
                     QString &nomePreferito,
                     IParametriEditor *applica,
                     QWidget *genitore) override;
    // DlgRiassuntoIva on a copy, taken over on OK.
    bool RiassuntoIva(ContBase *conta,
                      RiassuntoIva_Parametri &parametri,
                      IPreferiti *preferiti,
                      QString &nomePreferito,
                      IParametriEditor *applica,
                      QWidget *genitore) override;
    // DlgGiornalePerPeriodo: on OK its period and its sort column.
    bool GiornalePerPeriodo(ContBase *conta,
                            DatiSelezionaPeriodo &periodo,
                            QString &testoOrdine,
                            QWidget *genitore) override;
    // DlgIvaCh and DlgIvaChASaldo on copies, taken over on OK.
    bool IvaCh(const QString &helpId,
               DatiSelezionaPeriodo &periodo,
               const DatiSelezionaPeriodo &periodoContabile,
               QWidget *genitore) override;
    bool IvaChASaldo(const QString &helpId,
                     ResocontoIvaChASaldoParam &parametri,
                     const DatiSelezionaPeriodo &periodoContabile,
                     const bool disabilitate[4],
                     QWidget *genitore) override;
    // On a copy: DlgDoppiabaseProspetto for a double-entry file,
    // DlgContCassaProspetto for an income and expense file or a cash book;
    // Cancel for the other kinds.
    bool Prospetto(ContBase *conta,
                   ProspettoParam &parametri,
                   IPreferiti *preferiti,
                   QString &nomePreferito,
                   IParametriEditor *applica,
                   QWidget *genitore) override;
    // DlgDoppiabaseStampaColonne on the caller's working list.
    bool StampaColonne(ContBase *conta,
                       ListaColonneReport &lista,
                       const QString &gruppo,
                       QWidget *genitore) override;

    // The accounting imports' options, each dialog on a copy taken over on
    // OK. The rates' dates are listed in local form, "" as the current rates.
    bool DlgImportaConti(ContBase *destinazione,
                         ImportaConti_Parametri &parametri,
                         bool categorie,
                         QWidget *genitore) override;
    bool DlgImportaCambi(ContBase *destinazione,
                         ImportaCambi_Parametri &parametri,
                         const QStringList &date,
                         QWidget *genitore) override;
    bool DlgImportaCodIva(ContBase *destinazione,
                          ImportaCodIva_Parametri &parametri,
                          QWidget *genitore) override;
    bool DlgImportaTuttoConverti(ContBase *destinazione,
                                 Param_ImportaTutto &parametri,
                                 const QString &sorgente,
                                 const QString &destinazioneFile,
                                 const KorPairModel *colonne[4],
                                 QWidget *genitore) override;
    // DlgSingleEntryJournal on a copy, taken over on OK.
    bool SingleEntryJournal(ContBase *conta,
                            SingleEntryJournal_Param &parametri,
                            IPreferiti *preferiti,
                            QString &nomePreferito,
                            IParametriEditor *applica,
                            QWidget *genitore) override;
    // DlgDoppiabaseStampa, DlgDoppiabaseStampa_2JC, DlgReportSemplice and
    // DlgReportSempliceGruppi on the creator's record.
    bool StampaBilancio(ContBase *conta,
                        ReportBilancioOpzioni &parametri,
                        IPreferiti *preferiti,
                        QString &nomePreferito,
                        IParametriEditor *applica,
                        QWidget *genitore) override;
    bool StampaBilancioGruppi(ContBase *conta,
                              ReportBilancioPerGruppi_Parametri &parametri,
                              ReportSezioniDoppiaGruppi &sezioni,
                              IPreferiti *preferiti,
                              QString &nomePreferito,
                              IParametriEditor *applica,
                              QWidget *genitore) override;
    bool StampaSemplice(ContBase *conta,
                        ReportSempliceOpzioni &parametri,
                        IPreferiti *preferiti,
                        QString &nomePreferito,
                        IParametriEditor *applica,
                        QWidget *genitore) override;
    bool StampaSempliceGruppi(ContBase *conta,
                              ReportBilancioPerGruppi_Parametri &parametri,
                              ReportSezioniSempliceGruppi &sezioni,
                              IPreferiti *preferiti,
                              QString &nomePreferito,
                              IParametriEditor *applica,
                              QWidget *genitore) override;
};
