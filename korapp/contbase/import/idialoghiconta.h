#pragma once

class CD_RiportaSaldi_Parametri;
class CD_RiprendiCassa_Parametri;
class ContDoppia;
class ClientiFornitori_Parametri;
class ContBase;
class DatiBaseConta;
class ParametriCartella;
class ConvertTo_Parametri_ContaBase;
class DatiSelezionaPeriodo;
class IParametriEditor;
class IPreferiti;
class Parametri_CalcolaDiffCambio;
class Parametri_ControllaConta;
class ProspettoParam;
class ResocontoIvaChASaldoParam;
class RiassuntoIva_Parametri;
class SchedaConto_Parametri;
class SingleEntryJournal_Param;
struct StatoBlocco;
class ImportaCambi_Parametri;
class ImportaCodIva_Parametri;
class ImportaConti_Parametri;
class ImportaMov_Parametri;
class KorPairModel;
class ListaContCampo;
class StampaEstratti_Parametri;
class StampaFatture_Parametri;
class Richiami_Parametri;
class StampaRichiami_Parametri;
class ListaColonneReport;
class Param_ImportaTutto;
class QString;
class QStringList;
class QWidget;
class ReportBilancioOpzioni;
class ReportBilancioPerGruppi_Parametri;
class ReportSempliceOpzioni;
class ReportSezioniDoppiaGruppi;
class ReportSezioniSempliceGruppi;

// The accounting dialogs that importers and commands ask through. Each edits
// the record it is given and answers true when the user accepted; Cancel
// leaves the record as it was. The window layer installs the real dialogs;
// until then, and in tests that install none, every dialog answers Cancel.
class IDialoghiConta
{
public:
    virtual ~IDialoghiConta();

    // The options of a transactions import, edited in place; true when
    // accepted. escludiAbilitato enables the exclude-duplicates choice.
    virtual bool ImportaMovimenti(ContBase *destinazione,
                                  ImportaMov_Parametri &parametri,
                                  bool mostraContoDestinazione,
                                  bool conFatture,
                                  bool escludiAbilitato,
                                  QWidget *genitore);
    // The options of an accounts import; categorie hides the opening balance.
    virtual bool DlgImportaConti(ContBase *destinazione,
                                 ImportaConti_Parametri &parametri,
                                 bool categorie,
                                 QWidget *genitore);
    // date: the internal dates of the source's rates, sorted, "" for the
    // current rates.
    virtual bool DlgImportaCambi(ContBase *destinazione,
                                 ImportaCambi_Parametri &parametri,
                                 const QStringList &date,
                                 QWidget *genitore);
    virtual bool DlgImportaCodIva(ContBase *destinazione,
                                  ImportaCodIva_Parametri &parametri,
                                  QWidget *genitore);
    // The options of a cash-book take-over; conti lists the destination
    // accounts, documenti the proposed document numbers.
    virtual bool DlgDoppiaRiprendiCassa(ContBase *destinazione,
                                        CD_RiprendiCassa_Parametri &parametri,
                                        const KorPairModel &conti,
                                        const KorPairModel &documenti,
                                        QWidget *genitore);
    // The options of merging another file; the four lists offer the match
    // columns of the source accounts and categories, then of the target's.
    virtual bool DlgImportaTuttoConverti(ContBase *destinazione,
                                         Param_ImportaTutto &parametri,
                                         const QString &sorgente,
                                         const QString &destinazioneFile,
                                         const KorPairModel *colonne[4],
                                         QWidget *genitore);

    // "Check Accounting" on the check options.
    virtual bool ControllaConta(ContBase *conta, Parametri_ControllaConta &parametri, QWidget *genitore);
    // The account cards settings; modo 0 with compositions, 1 a plain dialog.
    // A non-null preferiti adds the composition page over that store, showing
    // nomePreferito and returning the name the user left; a non-null applica
    // receives ModificheApplicate on Apply.
    virtual bool SchedaConto(ContBase *conta,
                             SchedaConto_Parametri &parametri,
                             int modo,
                             IPreferiti *preferiti,
                             QString &nomePreferito,
                             IParametriEditor *applica,
                             QWidget *genitore);
    // The VAT summary settings.
    virtual bool RiassuntoIva(ContBase *conta,
                              RiassuntoIva_Parametri &parametri,
                              IPreferiti *preferiti,
                              QString &nomePreferito,
                              IParametriEditor *applica,
                              QWidget *genitore);
    // The journal's period and the sort column, as the number text of its
    // data field, in testoOrdine.
    virtual bool GiornalePerPeriodo(ContBase *conta,
                                    DatiSelezionaPeriodo &periodo,
                                    QString &testoOrdine,
                                    QWidget *genitore);
    // The Swiss VAT return by the effective method: its period, within the
    // accounting period; helpId names the help topic.
    virtual bool IvaCh(const QString &helpId,
                       DatiSelezionaPeriodo &periodo,
                       const DatiSelezionaPeriodo &periodoContabile,
                       QWidget *genitore);
    // The flat-rate return: the four rates and the period; disabilitate
    // names the rates ("321", "331", "320", "330") the user cannot edit.
    virtual bool IvaChASaldo(const QString &helpId,
                             ResocontoIvaChASaldoParam &parametri,
                             const DatiSelezionaPeriodo &periodoContabile,
                             const bool disabilitate[4],
                             QWidget *genitore);
    // The accounting report settings of the file's kind.
    virtual bool Prospetto(ContBase *conta,
                           ProspettoParam &parametri,
                           IPreferiti *preferiti,
                           QString &nomePreferito,
                           IParametriEditor *applica,
                           QWidget *genitore);
    // The options of a whole accounting file export in the record's format.
    virtual bool OpzioniEsporta(ContBase *conta,
                                ConvertTo_Parametri_ContaBase &parametri,
                                IPreferiti *preferiti,
                                QString &nomePreferito,
                                QWidget *genitore);
    // "File and accounting properties" on copies of the document's base data
    // and of the accounting settings, opened at page tabIndex (-2 "Other");
    // when accepted, paginaCorrente is the page the user left it on.
    virtual bool ProprietaConta(ContBase *conta,
                                ParametriCartella &parametri,
                                DatiBaseConta &dati,
                                int tabIndex,
                                int &paginaCorrente,
                                QWidget *genitore);
    // The customers' or suppliers' settings (General and Advanced pages) on
    // the record, a copy of the document's.
    virtual bool ImpostazioniClientiFornitori(ContBase *conta,
                                              ClientiFornitori_Parametri &parametri,
                                              QWidget *genitore);
    // Which invoices the card of customers or suppliers shows, on the
    // document's own record.
    virtual bool SchedaClientiFornitori(ContBase *conta,
                                        ClientiFornitori_Parametri &parametri,
                                        QWidget *genitore);
    // "Print statements" on the record, with the customer accounts offered.
    virtual bool StampaEstratti(ContBase *conta,
                                StampaEstratti_Parametri &parametri,
                                ListaContCampo &clienti,
                                QWidget *genitore);
    // "Print invoices" on the record.
    virtual bool
    StampaFatture(ContBase *conta, StampaFatture_Parametri &parametri, QWidget *genitore);
    // "Payment Reminders" on the letters' record and on clienti, a copy of
    // the customers' settings; when accepted, paginaCorrente is the page the
    // user left it on.
    virtual bool Richiami(ContBase *conta,
                          Richiami_Parametri &richiami,
                          ClientiFornitori_Parametri &clienti,
                          int &paginaCorrente,
                          QWidget *genitore);
    // "Print payment reminders" on the record, with the customer accounts
    // offered.
    virtual bool StampaRichiami(ContBase *conta,
                                StampaRichiami_Parametri &parametri,
                                ListaContCampo &clienti,
                                QWidget *genitore);

    // "Accounting copy options": what a copy of the file keeps, all false
    // until the user checks them.
    virtual bool ContaCopia(ContBase *conta,
                            bool &mantieniAperture,
                            bool &mantieniRegistrazioni,
                            bool &mantieniRicorrenti,
                            QWidget *genitore);
    // "Carry forward new balances" on the record; importo is the profit or
    // loss to allocate, internal number text.
    virtual bool RiportaSaldi(ContDoppia *doppia,
                              CD_RiportaSaldi_Parametri &parametri,
                              const QString &importo,
                              QWidget *genitore);
    // "Create transactions for exchange rate variation": date, document
    // number and use of the historical rates.
    virtual bool CreaDifferenzeCambio(ContDoppia *doppia,
                                      Parametri_CalcolaDiffCambio &parametri,
                                      QWidget *genitore);
    // "Lock transactions" over the lock state: dataProposta is shown when
    // there is no last lock; data comes in as the date to propose (empty:
    // none) and goes out as the chosen one, password as the typed one.
    virtual bool BloccaRegistrazioni(ContBase *conta,
                                     const StatoBlocco &stato,
                                     const QString &dataProposta,
                                     QString &data,
                                     QString &password,
                                     QWidget *genitore);
    // "Unlock transactions": data is the date the lock is kept up to
    // (empty: every lock removed).
    virtual bool SbloccaRegistrazioni(ContBase *conta,
                                      const StatoBlocco &stato,
                                      QString &data,
                                      QWidget *genitore);

    // "Single entry journal" on the record; preferiti and applica as for
    // SchedaConto.
    virtual bool SingleEntryJournal(ContBase *conta,
                                    SingleEntryJournal_Param &parametri,
                                    IPreferiti *preferiti,
                                    QString &nomePreferito,
                                    IParametriEditor *applica,
                                    QWidget *genitore);

    // "Print Columns": which columns of the group ("BALANCE", "PL" or
    // "NOTES") the working list holds; Ok adds the ticked and removes the
    // unticked ones, Cancel leaves the list as it was.
    virtual bool StampaColonne(ContBase *conta,
                               ListaColonneReport &lista,
                               const QString &gruppo,
                               QWidget *genitore);

    // The balance sheets and statements, on the report creator's own record
    // (and section report): the pages write at once, the creator puts the
    // record back on Cancel. A non-null preferiti adds the composition page
    // over that store, showing nomePreferito and returning the name the user
    // left; a non-null applica receives ModificheApplicate on Apply.
    virtual bool StampaBilancio(ContBase *conta,
                                ReportBilancioOpzioni &parametri,
                                IPreferiti *preferiti,
                                QString &nomePreferito,
                                IParametriEditor *applica,
                                QWidget *genitore);
    virtual bool StampaBilancioGruppi(ContBase *conta,
                                      ReportBilancioPerGruppi_Parametri &parametri,
                                      ReportSezioniDoppiaGruppi &sezioni,
                                      IPreferiti *preferiti,
                                      QString &nomePreferito,
                                      IParametriEditor *applica,
                                      QWidget *genitore);
    virtual bool StampaSemplice(ContBase *conta,
                                ReportSempliceOpzioni &parametri,
                                IPreferiti *preferiti,
                                QString &nomePreferito,
                                IParametriEditor *applica,
                                QWidget *genitore);
    virtual bool StampaSempliceGruppi(ContBase *conta,
                                      ReportBilancioPerGruppi_Parametri &parametri,
                                      ReportSezioniSempliceGruppi &sezioni,
                                      IPreferiti *preferiti,
                                      QString &nomePreferito,
                                      IParametriEditor *applica,
                                      QWidget *genitore);

    // The installed dialogs, else the null answerer (never null).
    static IDialoghiConta *Get();
    // Not owned; null goes back to the null answerer.
    static void Set(IDialoghiConta *dialoghi);
};

// Answers Cancel to every dialog.
class DialoghiContaNulli : public IDialoghiConta
{
};
