/*
 * Gives the accounting code one access point for its dialogs, and default bodies that show nothing
 * and return false. Set installs an implementation, and Get returns it or, when there is none or
 * SenzaUtente is active, a built-in substitute. Callers can therefore ask for a dialog without
 * first checking whether a user interface exists.
 */
#include "korapp/contbase/import/idialoghiconta.h"

#include "base/services/senzautente.h"

namespace {
// Not owned: nothing here deletes it. Whoever installs an object must keep it alive until it is
// replaced or reset with Set(nullptr).
IDialoghiConta *s_dialoghi = nullptr;
}

IDialoghiConta::~IDialoghiConta() = default;

// Never returns null, so the result can be used directly. With an object installed and SenzaUtente
// inactive the caller gets that object; in the other cases it gets the substitute.
IDialoghiConta *IDialoghiConta::Get()
{
    // Built at the first call and kept until the program ends, so the returned address stays
    // valid.
    static DialoghiContaNulli nulli;
    // The mode is asked at each call, so a change applies at once without calling Set again. A
    // pointer kept from an earlier call would miss it, so fetch it anew for each dialog.
    return s_dialoghi && !SenzaUtente::Attivo() ? s_dialoghi : &nulli;
}

// Replaces the previous object without deleting it; null goes back to the substitute. The pointer
// is a plain static without a lock, so it should be set before other threads call Get.
void IDialoghiConta::Set(IDialoghiConta *dialoghi)
{
    s_dialoghi = dialoghi;
}

// As in the bodies that follow, the parameters are unnamed because none is used: whatever the
// caller passes by reference keeps its value, and null pointers do no harm here.
bool IDialoghiConta::ImportaMovimenti(ContBase *, ImportaMov_Parametri &, bool, bool, bool, QWidget *)
{
    return false;
}

bool IDialoghiConta::DlgImportaConti(ContBase *, ImportaConti_Parametri &, bool, QWidget *)
{
    return false;
}

bool IDialoghiConta::DlgImportaCambi(ContBase *, ImportaCambi_Parametri &, const QStringList &, QWidget *)
{
    return false;
}

bool IDialoghiConta::DlgImportaCodIva(ContBase *, ImportaCodIva_Parametri &, QWidget *)
{
    return false;
}

bool IDialoghiConta::DlgDoppiaRiprendiCassa(
    ContBase *, CD_RiprendiCassa_Parametri &, const KorPairModel &, const KorPairModel &, QWidget *)
{
    return false;
}

// The 4 is only a hint to the reader: an array parameter is a pointer in C++, so the compiler
// doesn't check its length. An implementation relies on the caller to pass four entries.
bool IDialoghiConta::DlgImportaTuttoConverti(
    ContBase *, Param_ImportaTutto &, const QString &, const QString &, const KorPairModel *[4], QWidget *)
{
    return false;
}

bool IDialoghiConta::ControllaConta(ContBase *, Parametri_ControllaConta &, QWidget *)
{
    return false;
}

bool IDialoghiConta::SchedaConto(
    ContBase *, SchedaConto_Parametri &, int, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::RiassuntoIva(
    ContBase *, RiassuntoIva_Parametri &, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::SingleEntryJournal(
    ContBase *, SingleEntryJournal_Param &, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::GiornalePerPeriodo(ContBase *, DatiSelezionaPeriodo &, QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::IvaCh(const QString &,
                           DatiSelezionaPeriodo &,
                           const DatiSelezionaPeriodo &,
                           QWidget *)
{
    return false;
}

// The bool array is likewise passed as a pointer, with its length unchecked.
bool IDialoghiConta::IvaChASaldo(const QString &,
                                 ResocontoIvaChASaldoParam &,
                                 const DatiSelezionaPeriodo &,
                                 const bool[4],
                                 QWidget *)
{
    return false;
}

bool IDialoghiConta::Prospetto(
    ContBase *, ProspettoParam &, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::OpzioniEsporta(
    ContBase *, ConvertTo_Parametri_ContaBase &, IPreferiti *, QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::ProprietaConta(
    ContBase *, ParametriCartella &, DatiBaseConta &, int, int &, QWidget *)
{
    return false;
}

// The three flags keep the values they had before the call, so the caller must initialise them.
bool IDialoghiConta::ContaCopia(ContBase *, bool &, bool &, bool &, QWidget *)
{
    return false;
}

bool IDialoghiConta::ImpostazioniClientiFornitori(ContBase *, ClientiFornitori_Parametri &, QWidget *)
{
    return false;
}

bool IDialoghiConta::RiportaSaldi(ContDoppia *, CD_RiportaSaldi_Parametri &, const QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::CreaDifferenzeCambio(ContDoppia *, Parametri_CalcolaDiffCambio &, QWidget *)
{
    return false;
}

// Both non-const texts stay as they were, so after false they hold the caller's own values and not
// a user's choice.
bool IDialoghiConta::BloccaRegistrazioni(
    ContBase *, const StatoBlocco &, const QString &, QString &, QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::SbloccaRegistrazioni(ContBase *, const StatoBlocco &, QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::SchedaClientiFornitori(ContBase *, ClientiFornitori_Parametri &, QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaEstratti(ContBase *,
                                    StampaEstratti_Parametri &,
                                    ListaContCampo &,
                                    QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaFatture(ContBase *, StampaFatture_Parametri &, QWidget *)
{
    return false;
}

// The int is left unwritten too; a caller that reads it after false needs to have set it first.
bool IDialoghiConta::Richiami(
    ContBase *, Richiami_Parametri &, ClientiFornitori_Parametri &, int &, QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaRichiami(ContBase *,
                                    StampaRichiami_Parametri &,
                                    ListaContCampo &,
                                    QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaColonne(ContBase *, ListaColonneReport &, const QString &, QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaBilancio(
    ContBase *, ReportBilancioOpzioni &, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaBilancioGruppi(ContBase *,
                                          ReportBilancioPerGruppi_Parametri &,
                                          ReportSezioniDoppiaGruppi &,
                                          IPreferiti *,
                                          QString &,
                                          IParametriEditor *,
                                          QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaSemplice(
    ContBase *, ReportSempliceOpzioni &, IPreferiti *, QString &, IParametriEditor *, QWidget *)
{
    return false;
}

bool IDialoghiConta::StampaSempliceGruppi(ContBase *,
                                          ReportBilancioPerGruppi_Parametri &,
                                          ReportSezioniSempliceGruppi &,
                                          IPreferiti *,
                                          QString &,
                                          IParametriEditor *,
                                          QWidget *)
{
    return false;
}

bool IDialoghiConta::IvaItaliaDatiContribuente(ContBase *, DatiContribuente &, int &, QWidget *)
{
    return false;
}

bool IDialoghiConta::IvaItaliaClientiFornitori(
    ContDoppia *, ReportIvaItalia_Parametri &, bool, int &, QWidget *)
{
    return false;
}

// A new dialog method added to this class should follow the same pattern: touch no argument and
// return false.
bool IDialoghiConta::IvaItaliaRegistri(ContDoppia *, ReportIvaItalia_Parametri &, int &, QWidget *)
{
    return false;
}
