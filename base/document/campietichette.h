#pragma once

#include <QDomNode>
#include <QString>

// Helpers the two label records share for their stored forms.
namespace CampiEtichette {

// A decimal number element; a zero writes an empty element.
void ScriviDouble(const QString &nome, double valore, const QDomNode &parent);
// An empty element reads as 0; a missing one or a text that is no number
// leaves the value alone.
void LeggiDouble(const QDomNode &parent, const QString &nome, double &valore);
// A value below 1 takes the default.
inline void Correggi(int &valore, int predefinito)
{
    if (valore < 1)
        valore = predefinito;
}

} // namespace CampiEtichette
