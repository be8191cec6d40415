#pragma once

#include <QString>

// What a verification of the transaction lock and the transaction check
// found; read by the lock command, the accounting check and the file
// information.
struct StatoBlocco
{
    bool erroriTrovati = false; // a transaction row has errors
    bool bloccoUsato = false;   // a lock date is set
    bool bloccoValido = true;   // the chain verified
    QString dataBlocco;         // the active lock date
    // The last lock number that verified; -1 once numbers are compared and
    // none passed yet, -2 before.
    int ultimoNumero = -2;
    // Date, running amount and chained hash of the row with the highest number.
    QString ultimaData;
    QString ultimoImporto;
    QString ultimoHashProgressivo;
};
