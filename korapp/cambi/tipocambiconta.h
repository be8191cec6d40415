#pragma once

// The result of checking one exchange-rate row (StoricoCambi::Cambio_VerificaRiga).
class TipoCambiConta
{
public:
    TipoCambiConta() = default;
    virtual ~TipoCambiConta();
    TipoCambiConta(const TipoCambiConta &) = default;
    TipoCambiConta &operator=(const TipoCambiConta &) = default;

    // State 0, the row index stored, the flags cleared.
    virtual void Init(int riga);

    int stato = 0; // 0 correct, 1 warning, 2 error
    int riga = 0;
    // A dated row without an undated row of the same currency and reference.
    bool senzaCambioApertura = false;
    // Another row has the same currency, reference and date.
    bool cambioDoppio = false;
    // A dated row's multiplier text differs from that of its undated row.
    bool moltiplicatoreDiverso = false;
};
