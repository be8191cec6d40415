#include "base/document/idialoghitabelle.h"

#include "base/services/senzautente.h"

namespace {
// The pointer is not owned, so whoever installs the dialogs must call Set with null before
// destroying them.
IDialoghiTabelle *s_dialoghiTabelle = nullptr;
}

IDialoghiTabelle::~IDialoghiTabelle() = default;

IDialoghiTabelle *IDialoghiTabelle::Get()
{
    static DialoghiTabelleNulli nulli;
    // The choice is made at each call, and SenzaUtente::Attivo() overrides even installed dialogs.
    // Ask again for each dialog: a kept pointer would miss a later change of either.
    return s_dialoghiTabelle && !SenzaUtente::Attivo() ? s_dialoghiTabelle : &nulli;
}

void IDialoghiTabelle::Set(IDialoghiTabelle *dialoghi)
{
    s_dialoghiTabelle = dialoghi;
}

bool IDialoghiTabelle::DlgHtmlEditorModifica(KorCartella *, int, QString &, QWidget *)
{
    return false;
}

void IDialoghiTabelle::DlgHtmlEditorVisualizza(KorCartella *, int, const QString &, QWidget *) {}

bool IDialoghiTabelle::KorImageEditorModifica(QPixmap &, QByteArray &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::SceltaListaMultipla(const QString &titolo,
                                           const QString &helpId,
                                           const QList<QPair<QString, QString>> &valori,
                                           bool mostraTesto,
                                           QStringList &selezionati)
{
    // An answerer without a multiple choice falls back to its single-choice box, so callers must
    // cope with a box that does not offer several entries.
    return SceltaLista(titolo, helpId, valori, mostraTesto, selezionati);
}

bool IDialoghiTabelle::StileRiga(int &, const QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::DefTabStampa(DefStruTabStampa &, bool &, const QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::ListaCampi(KDTabDati *, Vista &, int, const QString &, bool, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::EstraiRighe(
    KorCartella *, EstraiRighe_Parametri &, bool, IPreferiti *, QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::OrdinaRighe(
    KorCartella *, EstraiRighe_Parametri &, bool, IPreferiti *, QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::OpzioniEsporta(
    KorCartella *, ConvertTo_Parametri &, bool, IPreferiti *, QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::DatiTabExport(DefStrutDatiExport &, const QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::DatiTabImport(DefStrutDatiExport &, const QString &, QWidget *)
{
    return false;
}

// False here means that no window was opened, not that the user cancelled.
bool IDialoghiTabelle::FindAndReplace(const StruFindReplace &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::Stampante(QPrinter &, bool, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::ImpostazioniProgramma(ImpostazioniBase &, bool, QWidget *)
{
    return false;
}

// The list stays as it was here, whereas an installed dialog may change it even on Cancel.
bool IDialoghiTabelle::FilesList(QStringList &, QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::SceltaCartella(const QString &, QString &, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::ProprietaFile(KorCartella *, ParametriCartella &, int, QWidget *)
{
    return false;
}

bool IDialoghiTabelle::DlgSaveAndDisplay(QString &, bool &, const QString &, const QString &, QWidget *)
{
    return false;
}
