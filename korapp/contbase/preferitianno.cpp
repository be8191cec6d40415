/*
 * Rewrites period, text and year elements inside stored compositions and saves the list only after
 * a change. Applica walks the compositions by name and hands each parameter element to
 * ApplicaRecord, which finds its targets with TrovaElemento and edits them with AzzeraPeriodo or
 * ImpostaTesto. Copies of a QDomElement share one node, so edits made on the by-value arguments
 * reach the caller's tree.
 */
#include "korapp/contbase/preferitianno.h"

#include "base/document/listapreferiti.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "system/cstringtesto.h"

#include <QDomDocument>
#include <QDomNode>
#include <QTextStream>

namespace {

QString TestoNodo(const QDomNode &nodo)
{
    QString testo;
    QTextStream flusso(&testo);
    nodo.save(flusso, 1);
    return testo;
}

} // namespace

QDomElement PreferitiAnno::TrovaElemento(const QDomElement &record, const QString &percorso)
{
    QDomElement elemento = record;
    const QStringList passi = percorso.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &passo : passi) {
        if (elemento.isNull())
            break;
        // Takes the first child of that name; later ones with the same name are not reached.
        elemento = elemento.firstChildElement(passo);
    }
    // A path without steps, such as "" or "/", gives null instead of the record itself, which
    // would otherwise be emptied as a whole.
    return passi.isEmpty() ? QDomElement() : elemento;
}

bool PreferitiAnno::AzzeraPeriodo(QDomElement contenitore)
{
    if (contenitore.isNull())
        return false;
    // Taken before the content goes, because the node is edited in place; an equal text afterwards
    // means the default period was already there.
    const QString prima = TestoNodo(contenitore);
    while (!contenitore.firstChild().isNull())
        contenitore.removeChild(contenitore.firstChild());
    DatiSelezionaPeriodo periodo;
    periodo.Inizializza();
    const QDomElement dati = periodo.ScriviXml();
    if (!dati.isNull())
        contenitore.appendChild(contenitore.ownerDocument().importNode(dati, true));
    return TestoNodo(contenitore) != prima;
}

bool PreferitiAnno::ImpostaTesto(QDomElement elemento, const QString &testo)
{
    if (elemento.isNull())
        return false;
    // Only a plain text content counts as equal; anything else is rewritten.
    const QDomNode primo = elemento.firstChild();
    // text() also joins the text of nested elements, so equal text alone does not prove plain
    // content.
    const bool soloTesto = primo.isNull() || (primo.isText() && primo.nextSibling().isNull());
    if (soloTesto && elemento.text() == testo)
        return false;
    while (!elemento.firstChild().isNull())
        elemento.removeChild(elemento.firstChild());
    if (!testo.isEmpty())
        elemento.appendChild(elemento.ownerDocument().createTextNode(testo));
    return true;
}

bool PreferitiAnno::ApplicaRecord(QDomElement record) const
{
    if (record.isNull())
        return false;
    bool cambiato = false;
    // The |= operator runs each edit even after an earlier one reported a change; a
    // short-circuiting || would skip the rest.
    for (const QString &percorso : periodi)
        cambiato |= AzzeraPeriodo(TrovaElemento(record, percorso));
    for (const QString &percorso : testiDaSvuotare)
        cambiato |= ImpostaTesto(TrovaElemento(record, percorso), QString());
    if (!annoVecchio.isEmpty() && !annoNuovo.isEmpty()) {
        for (const QString &percorso : testiAnno) {
            QDomElement elemento = TrovaElemento(record, percorso);
            if (elemento.isNull())
                continue;
            const QString testo = elemento.text();
            const QString nuovo = CStringTesto::ReplaceFirst(testo, annoVecchio, annoNuovo);
            // With 2024 to 2025, "2024 and 2024" becomes "2025 and 2024". Unchanged text is not
            // passed on, so nested markup without the old year is not flattened.
            if (nuovo != testo)
                cambiato |= ImpostaTesto(elemento, nuovo);
        }
    }
    return cambiato;
}

bool PreferitiAnno::Applica(KorCartella *documento, const QString &id) const
{
    if (!documento)
        return false;
    ListaPreferiti lista(documento, id);
    if (lista.NumeroPreferiti() == 0)
        return false;
    bool cambiato = false;
    for (const QString &nome : lista.GetNomiPreferiti()) {
        const QDomNode parametri = lista.GetParametri(nome);
        if (parametri.isElement())
            cambiato |= ApplicaRecord(parametri.toElement());
    }
    return cambiato && lista.ScriviInCartella(documento, id);
}
