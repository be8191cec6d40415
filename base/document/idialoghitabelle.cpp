#include "base/document/idialoghitabelle.h"

namespace {
IDialoghiTabelle *s_dialoghiTabelle = nullptr;
}

IDialoghiTabelle::~IDialoghiTabelle() = default;

IDialoghiTabelle *IDialoghiTabelle::Get()
{
    static DialoghiTabelleNulli nulli;
    return s_dialoghiTabelle ? s_dialoghiTabelle : &nulli;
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
    return SceltaLista(titolo, helpId, valori, mostraTesto, selezionati);
}
