#pragma once

#include "korapp/contbase/import/idialoghiconta.h"

#include <functional>
#include <utility>

class ContBase;
class ListaColonneReport;
class QString;
class QWidget;

// An accounting answerer whose column picker ("&Add..." of the column list)
// is the given function, installed for the object's life.
class AggiuntaProva : public IDialoghiConta
{
public:
    using Aggiungi =
        std::function<bool(ContBase *, ListaColonneReport &, const QString &, QWidget *)>;

    explicit AggiuntaProva(Aggiungi aggiungi)
        : m_aggiungi(std::move(aggiungi))
        , m_precedente(IDialoghiConta::Get())
    {
        IDialoghiConta::Set(this);
    }
    ~AggiuntaProva() override { IDialoghiConta::Set(m_precedente); }

    bool StampaColonne(ContBase *conta,
                       ListaColonneReport &lista,
                       const QString &gruppo,
                       QWidget *genitore) override
    {
        return m_aggiungi(conta, lista, gruppo, genitore);
    }

private:
    Aggiungi m_aggiungi;
    IDialoghiConta *m_precedente;
};
