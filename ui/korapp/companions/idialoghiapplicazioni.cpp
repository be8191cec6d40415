/*
 * Routes the companion windows' dialogs through one replaceable object, so a window asks Get() and
 * need not know whether a real dialog will open. The base class methods are the cancelling
 * versions, while DialoghiApplicazioniFinestra builds each dialog on the stack, runs it modally
 * and turns its outcome into a bool. Results travel back through the reference arguments, which
 * are meaningful to the caller when the method returns true. The shared state is the single
 * pointer s_dialoghi, written by Set and read by Get.
 */
#include "ui/korapp/companions/idialoghiapplicazioni.h"

#include "base/document/formatoetichette.h"
#include "base/document/strustampaetichette.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/korapp/companions/addressbook/dlgcopiaemail.h"
#include "ui/korapp/companions/library/dlgritornolibri.h"
#include "ui/korapp/reportpages/dlgrubricaformatietichette.h"
#include "ui/korapp/reportpages/dlgrubricastampa.h"
#include "ui/structure/tabestrai.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace {
// Null means that no dialogs are installed, and Get then falls back to the cancelling object.
IDialoghiApplicazioni *s_dialoghi = nullptr;
}

IDialoghiApplicazioni::~IDialoghiApplicazioni() = default;

void IDialoghiApplicazioni::RitornoLibri(FBiblio *, QWidget *) {}

// Like the other cancelling versions, it returns false and leaves the reference arguments as they
// came.
bool IDialoghiApplicazioni::CopiaEmail(QString &, bool &, QWidget *)
{
    return false;
}

bool IDialoghiApplicazioni::FormatiEtichette(FormatoEtichette &, IPreferiti *, QString &, QWidget *)
{
    return false;
}

bool IDialoghiApplicazioni::StampaEtichette(KorAction *,
                                            StruStampaEtichette &,
                                            const Vista &,
                                            int,
                                            IPreferiti *,
                                            QString &,
                                            int &,
                                            IParametriEditor *,
                                            QWidget *)
{
    return false;
}

bool IDialoghiApplicazioni::DataAmmortamento(QDate &, bool &, QWidget *)
{
    return false;
}

bool IDialoghiApplicazioni::SoloPeriodo(const QString &, QDate &, QDate &, QWidget *)
{
    return false;
}

IDialoghiApplicazioni *IDialoghiApplicazioni::Get()
{
    // The base class is concrete so that it can serve as this fallback, which is built on the
    // first call and lives until the program ends.
    static IDialoghiApplicazioni nulli;
    return s_dialoghi ? s_dialoghi : &nulli;
}

void IDialoghiApplicazioni::Set(IDialoghiApplicazioni *dialoghi)
{
    // Just the address is kept, so an installed object must outlive its use, or Set(nullptr) must
    // be called before it is destroyed.
    s_dialoghi = dialoghi;
}

void DialoghiApplicazioniFinestra::RitornoLibri(FBiblio *applicazione, QWidget *genitore)
{
    // The return dialog has nothing to list without a library application, so none is opened.
    if (!applicazione)
        return;
    DlgRitornoLibri dialogo(applicazione, genitore);
    dialogo.exec();
}

bool DialoghiApplicazioniFinestra::CopiaEmail(QString &separatore,
                                              bool &soloSelezionate,
                                              QWidget *genitore)
{
    DlgCopiaEmail dialogo(separatore, soloSelezionate, genitore);
    return dialogo.exec() == QDialog::Accepted;
}

bool DialoghiApplicazioniFinestra::FormatiEtichette(FormatoEtichette &formato,
                                                    IPreferiti *preferiti,
                                                    QString &nome,
                                                    QWidget *genitore)
{
    // The dialog and its composition page both work on this copy, so the caller's format stays
    // intact until OK.
    FormatoEtichette copia(formato);
    DlgRubricaFormatiEtichette dialogo(&copia, genitore);
    if (preferiti)
        dialogo.AggiungiTabPreferito(preferiti, nome, &copia);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    formato = copia;
    // The name is read back only with a store, because without one no composition page was added.
    if (preferiti)
        nome = dialogo.NomePreferito();
    return true;
}

bool DialoghiApplicazioniFinestra::StampaEtichette(KorAction *applicazione,
                                                   StruStampaEtichette &parametri,
                                                   const Vista &listaCampi,
                                                   int idTabella,
                                                   IPreferiti *preferiti,
                                                   QString &nome,
                                                   int &pagina,
                                                   IParametriEditor *editor,
                                                   QWidget *genitore)
{
    // Unlike FormatiEtichette, the dialog gets the caller's own record, so whatever it writes
    // there is not rolled back here on cancel.
    DlgRubricaStampa dialogo(applicazione, &parametri, listaCampi, idTabella, genitore);
    if (TabEstraiFiltra *filtra = dialogo.PaginaFiltra())
        filtra->MostraSelezione(false);
    if (preferiti) {
        dialogo.AggiungiTabPreferito(preferiti, nome, &parametri);
        // The connection ends with the dialog, which is a local object, so the editor can be
        // reused for a later dialog without piling up signals.
        if (editor)
            QObject::connect(&dialogo,
                             &DlgTabBase::applicaClicked,
                             editor,
                             &IParametriEditor::ModificheApplicate);
    }
    // Chosen after the composition page has been added, so that the index can also refer to that
    // page.
    dialogo.ImpostaTabCorrente(pagina);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    pagina = dialogo.IndiceTabCorrente();
    if (preferiti)
        nome = dialogo.NomePreferito();
    return true;
}

bool DialoghiApplicazioniFinestra::DataAmmortamento(QDate &data, bool &mensile, QWidget *)
{
    // The date prompt offers no monthly choice, so the flag is false whatever the caller passed,
    // even after a cancel.
    mensile = false;
    return ToolMgr::GetDialoghi()->getDate(
        QCoreApplication::translate("FAssetsBaseWindow", "Insert date"), data, QDate(), QDate());
}

bool DialoghiApplicazioniFinestra::SoloPeriodo(const QString &titolo,
                                               QDate &inizio,
                                               QDate &fine,
                                               QWidget *genitore)
{
    // The layout, the editors and the buttons are children of this local dialog and are destroyed
    // with it, so nothing needs deleting on either return.
    QDialog dialogo(genitore);
    dialogo.setWindowTitle(titolo);
    auto *layout = new QFormLayout(&dialogo);
    auto *da = new QDateEdit(inizio, &dialogo);
    auto *a = new QDateEdit(fine, &dialogo);
    da->setCalendarPopup(true);
    a->setCalendarPopup(true);
    layout->addRow(QCoreApplication::translate("DlgSoloPeriodo", "From"), da);
    layout->addRow(QCoreApplication::translate("DlgSoloPeriodo", "To"), a);
    auto *bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    layout->addRow(bottoni);
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(bottoni, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // The dates are copied out after OK alone, so a cancel keeps the proposed period.
    inizio = da->date();
    fine = a->date();
    return true;
}
