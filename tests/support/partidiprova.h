#pragma once

#include "system/lavoroparallelo.h"

// For its life the splits run on that many threads, in parts of one item
// when there are more than one, then as the machine gives them again.
class PartiDiProva
{
public:
    explicit PartiDiProva(int thread)
    {
        LavoroParallelo::threadDiProva = thread;
        LavoroParallelo::minimoDiProva = thread > 1 ? 1 : 0;
    }
    ~PartiDiProva()
    {
        LavoroParallelo::threadDiProva = 0;
        LavoroParallelo::minimoDiProva = 0;
    }
    PartiDiProva(const PartiDiProva &) = delete;
    PartiDiProva &operator=(const PartiDiProva &) = delete;
};
