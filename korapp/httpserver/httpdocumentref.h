#pragma once

#include <QString>

class KorCartella;

// A document found by name for one request. Owns one use of the document in
// the document manager and gives it back when it ends; lives on the handler's
// stack and is never stored.
class HttpDocumentRef
{
public:
    HttpDocumentRef() = default;
    explicit HttpDocumentRef(const QString &nome)
        : m_nome(nome)
    {}
    ~HttpDocumentRef();

    HttpDocumentRef(const HttpDocumentRef &) = delete;
    HttpDocumentRef &operator=(const HttpDocumentRef &) = delete;
    HttpDocumentRef(HttpDocumentRef &&altro) noexcept;
    HttpDocumentRef &operator=(HttpDocumentRef &&altro) noexcept;

    KorCartella *cartella() const { return m_cartella; }
    explicit operator bool() const { return m_cartella != nullptr; }
    // The name that was asked for.
    const QString &nome() const { return m_nome; }
    // The held document's file name with its extension and without folder;
    // the requested name when no document is held.
    QString fileName() const;

    // Takes over a use the caller already holds; the former document's use
    // is given back.
    void reset(KorCartella *cartella);

private:
    KorCartella *m_cartella = nullptr;
    QString m_nome;
};
