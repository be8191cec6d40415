// The desktop answers of the table-structure dialogs.
#include "base/table/estrairighe_parametri.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/structure/dlgdeftabstampa.h"
#include "ui/structure/dlgestrai.h"
#include "ui/structure/dlglistacampi.h"
#include "ui/structure/dlglistatabelle.h"
#include "ui/structure/dlgnuovocampo.h"

// The current style seeds the dialog and is replaced only on acceptance. An empty title leaves the
// dialog with the window title it gave itself.
bool DialoghiTabelleFinestra::StileRiga(int &stile, const QString &titolo, QWidget *genitore)
{
    DlgStileRiga dialogo(stile, genitore);
    if (!titolo.isEmpty())
        dialogo.setWindowTitle(titolo);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    stile = dialogo.GetStileSelezionato();
    return true;
}

// The definition and the black-and-white flag belong together: this method assigns both after
// acceptance, or neither.
bool DialoghiTabelleFinestra::DefTabStampa(DefStruTabStampa &definizione,
                                           bool &stampaBiancoNero,
                                           const QString &nomeVista,
                                           QWidget *genitore)
{
    DlgDefTabStampa dialogo(definizione, stampaBiancoNero, nomeVista, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    definizione = dialogo.GetDefStruTabStampa();
    stampaBiancoNero = dialogo.GetStampaBiancoNero();
    return true;
}

// The first argument is unnamed because the dialog is built from the view alone. The accepted view
// replaces the caller's as a whole.
bool DialoghiTabelleFinestra::ListaCampi(KDTabDati *,
                                         Vista &vista,
                                         int rigaIniziale,
                                         const QString &titolo,
                                         bool nascondiModifica,
                                         QWidget *genitore)
{
    DlgListaCampi dialogo(vista, rigaIniziale, titolo, genitore);
    // Has to come before exec, which blocks until the dialog is closed.
    dialogo.NascondiPulsantiModifica(nascondiModifica);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    vista = dialogo.GetVista();
    return true;
}

// On acceptance the caller's map is replaced, not merged, so entries it held before the call are
// gone. On a cancel it keeps them.
bool DialoghiTabelleFinestra::ListaTabelle(KorAction *applicazione,
                                           int idTabella,
                                           int nrVista,
                                           QWidget *genitore,
                                           QMap<int, StruTabelleModificate> &modificate)
{
    DlgListaTabelle dialogo(applicazione, idTabella, nrVista, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    modificate = dialogo.GetTabelleModificate();
    return true;
}

namespace {

// The common run of the extract and sort dialogs. A template lets both pass through it by the
// names of their methods, whatever base classes they have. The selection switch and the favourites
// tab must be set up before exec.
template<class Dialogo>
bool EseguiRighe(Dialogo &dialogo,
                 EstraiRighe_Parametri &parametri,
                 bool selezione,
                 IPreferiti *preferiti,
                 QString &nomePreferito)
{
    dialogo.AbilitaSelezione(selezione);
    // A null preferiti means no favourites tab; nomePreferito is then neither read nor written,
    // here or after the dialog.
    if (preferiti)
        dialogo.AggiungiTabPreferito(preferiti, nomePreferito, &parametri);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    if (preferiti)
        nomePreferito = dialogo.NomePreferito();
    return true;
}

} // namespace

// The dialog receives the address of the caller's parameters, and nothing is copied back here
// after it closes. A change to EseguiRighe also affects OrdinaRighe.
bool DialoghiTabelleFinestra::EstraiRighe(KorCartella *cartella,
                                          EstraiRighe_Parametri &parametri,
                                          bool selezione,
                                          IPreferiti *preferiti,
                                          QString &nomePreferito,
                                          QWidget *genitore)
{
    DlgEstrai dialogo(cartella, &parametri, genitore);
    return EseguiRighe(dialogo, parametri, selezione, preferiti, nomePreferito);
}

// Differs from EstraiRighe only in the dialog class; the rules for the favourites and the result
// are the same.
bool DialoghiTabelleFinestra::OrdinaRighe(KorCartella *cartella,
                                          EstraiRighe_Parametri &parametri,
                                          bool selezione,
                                          IPreferiti *preferiti,
                                          QString &nomePreferito,
                                          QWidget *genitore)
{
    DlgOrdinaRighe dialogo(cartella, &parametri, genitore);
    return EseguiRighe(dialogo, parametri, selezione, preferiti, nomePreferito);
}
