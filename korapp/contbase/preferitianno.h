#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

class KorCartella;

// Edits the stored compositions of one id in a document directly in their
// XML, for the new-year and clearing commands: every element not named here
// keeps its stored form. Paths are child element names joined by "/",
// starting at a composition's record element (the first child of its
// "parametri"), e.g. "periodo" or "paramContiPeriodo/SuddivisioneSerie_Parametri/periodo".
class PreferitiAnno
{
public:
    // Elements holding a period selection; their content becomes the
    // default period. A missing element is left missing.
    QStringList periodi;
    // Text elements that are emptied.
    QStringList testiDaSvuotare;
    // Text elements in which the first occurrence of annoVecchio becomes
    // annoNuovo; nothing happens while either text is empty.
    QStringList testiAnno;
    QString annoVecchio;
    QString annoNuovo;

    // Applies the edits to every composition of the id and writes the store
    // back only when something changed; true when it was written.
    bool Applica(KorCartella *documento, const QString &id) const;
    // The same on one record element; true when it changed.
    bool ApplicaRecord(QDomElement record) const;

    // The element at the path below the record element; null when a step is missing.
    static QDomElement TrovaElemento(const QDomElement &record, const QString &percorso);
    // Replaces the holder's content with the default period; true when it changed.
    static bool AzzeraPeriodo(QDomElement contenitore);
    // The element's text replaced; true when it changed.
    static bool ImpostaTesto(QDomElement elemento, const QString &testo);

    // Paths of the period selection in the record of each composition id.
    static QString PercorsoPeriodo() { return QStringLiteral("periodo"); }
    static QString PercorsoPeriodoSerie()
    {
        return QStringLiteral("paramContiPeriodo/SuddivisioneSerie_Parametri/periodo");
    }
};
