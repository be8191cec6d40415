#include "base/document/campietichette.h"

#include "system/cdecimal.h"
#include "system/xmlserialiser.h"

#include <QDomElement>

#include <cmath>

namespace CampiEtichette {

void ScriviDouble(const QString &nome, double valore, const QDomNode &parent)
{
    XmlSerialiser::DecimalToXml(nome, CDecimal(QString::number(valore, 'g', 15)), parent);
}

void LeggiDouble(const QDomNode &parent, const QString &nome, double &valore)
{
    const QDomElement elemento = parent.firstChildElement(nome);
    if (elemento.isNull())
        return;
    const QString testo = elemento.text().trimmed();
    if (testo.isEmpty()) {
        valore = 0.0;
        return;
    }
    if (!CDecimal::IsStringNumberValid(testo))
        return;
    const double letto = CDecimal(testo).GetAsDouble();
    if (std::isfinite(letto))
        valore = letto;
}

} // namespace CampiEtichette
