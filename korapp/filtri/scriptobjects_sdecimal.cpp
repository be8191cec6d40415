#include "korapp/filtri/scriptobjects_sdecimal.h"

#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace ScriptObjects {

SDecimal::SDecimal(QObject *parent)
    : QObject(parent)
{}

int SDecimal::sign(const QString &importo) const
{
    return CStringNumero::ConvToDecimal(importo).GetSign();
}

QString SDecimal::abs(const QString &importo) const
{
    return CStringNumero::ConvToDecimal(importo).Abs().GetAsQString();
}

} // namespace ScriptObjects
