#include "korapp/doppiaba/contdoppia.h"

#include "system/carrotonda.h"

bool ContDoppia::Verifica_CiSonoSbilanci_Apertura()
{
    return false;
}

bool ContDoppia::Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(const CArrotonda &,
                                                                     const CArrotonda &)
{
    return false;
}

bool ContDoppia::Verifica_CiSonoSbilanci()
{
    return false;
}

bool ContDoppia::Verifica_CiSonoDifferenzeCambio()
{
    return false;
}

QString ContDoppia::GetUtileBilancio()
{
    return QString();
}
