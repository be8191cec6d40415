#include "ui/korapp/companions/idialoghiapplicazioni.h"

#include "base/document/formatoetichette.h"
#include "ui/korapp/companions/dlgcopiaemail.h"
#include "ui/korapp/companions/dlgritornolibri.h"
#include "ui/korapp/reportpages/dlgrubricaformatietichette.h"

namespace {
IDialoghiApplicazioni *s_dialoghi = nullptr;
}

IDialoghiApplicazioni::~IDialoghiApplicazioni() = default;

void IDialoghiApplicazioni::RitornoLibri(FBiblio *, QWidget *) {}

bool IDialoghiApplicazioni::CopiaEmail(QString &, bool &, QWidget *)
{
    return false;
}

bool IDialoghiApplicazioni::FormatiEtichette(FormatoEtichette &, QWidget *)
{
    return false;
}

IDialoghiApplicazioni *IDialoghiApplicazioni::Get()
{
    static IDialoghiApplicazioni nulli;
    return s_dialoghi ? s_dialoghi : &nulli;
}

void IDialoghiApplicazioni::Set(IDialoghiApplicazioni *dialoghi)
{
    s_dialoghi = dialoghi;
}

void DialoghiApplicazioniFinestra::RitornoLibri(FBiblio *applicazione, QWidget *genitore)
{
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

bool DialoghiApplicazioniFinestra::FormatiEtichette(FormatoEtichette &formato, QWidget *genitore)
{
    FormatoEtichette copia(formato);
    DlgRubricaFormatiEtichette dialogo(&copia, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    formato = copia;
    return true;
}
