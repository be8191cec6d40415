#include "korapp/doppiaba/contdoppia.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"

ContDoppia::ContDoppia(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : ContBase(cartella, parametri)
{
    ImpostaTipoContabilita(TIPO_DOPPIA, parametri.tipoFile);
}

ContDoppia::~ContDoppia() = default;
