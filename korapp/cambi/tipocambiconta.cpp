/*
 * Resets a check result so that one object can serve several rows.
 */
#include "korapp/cambi/tipocambiconta.h"

TipoCambiConta::~TipoCambiConta() = default;

void TipoCambiConta::Init(int rigaVerificata)
{
    stato = 0;
    riga = rigaVerificata;
    senzaCambioApertura = false;
    cambioDoppio = false;
    moltiplicatoreDiverso = false;
}
