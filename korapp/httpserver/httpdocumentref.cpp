/*
 * Holds a document for the length of one request and releases it through reset, which the
 * destructor and move assignment also use.
 */
#include "korapp/httpserver/httpdocumentref.h"

#include "base/document/korcartella.h"
#include "base/document/rilasciousocartella.h"
#include "base/services/tipofile.h"

#include <utility>

HttpDocumentRef::~HttpDocumentRef()
{
    reset(nullptr);
}

// The source is left without a document, so its destructor releases nothing.
HttpDocumentRef::HttpDocumentRef(HttpDocumentRef &&altro) noexcept
    : m_cartella(std::exchange(altro.m_cartella, nullptr))
    , m_nome(std::move(altro.m_nome))
{}

HttpDocumentRef &HttpDocumentRef::operator=(HttpDocumentRef &&altro) noexcept
{
    if (this != &altro) {
        reset(std::exchange(altro.m_cartella, nullptr));
        m_nome = std::move(altro.m_nome);
    }
    return *this;
}

QString HttpDocumentRef::fileName() const
{
    if (!m_cartella)
        return m_nome;
    return TipoFile::EstraiNomeFile(m_cartella->GetNomeFile());
}

void HttpDocumentRef::reset(KorCartella *cartella)
{
    // The new pointer is stored before the former document is released, so the object never points
    // to a released one.
    KorCartella *prima = std::exchange(m_cartella, cartella);
    // A document opened only for this request closes here; its use never
    // adds it to the recent files.
    if (prima)
        RilasciaUsoCartella(prima, false);
}
