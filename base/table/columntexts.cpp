/*
 * Splits a translated definition text into name, header and description, and takes the XML name
 * from the source text.
 */
#include "base/table/columntexts.h"

#include "system/cstringtesto.h"
#include "system/textdef.h"

#include <QStringList>

ColumnTexts::ColumnTexts(const TextDef &definizione, const LangModule *modulo)
{
    const QStringList parti = definizione.GetText(modulo).split(QLatin1Char(';'));
    const QString nomeTradotto = parti.value(0);
    QString intestazioneTradotta = parti.value(1);
    // A missing part reads as empty, so a text with only a name uses it as header too.
    if (intestazioneTradotta.isEmpty())
        intestazioneTradotta = nomeTradotto;

    nome = CStringTesto::GetValidIdName(nomeTradotto);
    intestazione = intestazioneTradotta;
    descrizione = parti.value(2);
    nomeXML = CStringTesto::GetValidIdName(
        CStringTesto::GetToken(definizione.GetSourceText(), 0, QLatin1Char(';')));
}
