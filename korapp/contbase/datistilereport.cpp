#include "korapp/contbase/datistilereport.h"

DatiStileReport::~DatiStileReport() = default;
