#pragma once

#include "base/convert/convertertobase.h"

#include <utility>

// A test writer registered for a format while it lives; the writer
// registered before comes back afterwards.
class FormatoProva
{
public:
    FormatoProva(int formato, const ConverterToBase::Fabbrica &fabbrica)
        : m_formato(formato)
        , m_precedente(ConverterToBase::RegistraFormato(formato, fabbrica))
    {}
    ~FormatoProva() { ConverterToBase::RegistraFormato(m_formato, m_precedente); }
    FormatoProva(const FormatoProva &) = delete;
    FormatoProva &operator=(const FormatoProva &) = delete;

private:
    int m_formato;
    ConverterToBase::Fabbrica m_precedente;
};
