#pragma once

#include <QString>

class LangModule;
class TextDef;

// The four texts of a column or table taken from a definition text of the
// form "Name;Header;Description". The XML name comes from the untranslated
// source, so it is the same in every language.
class ColumnTexts
{
public:
    ColumnTexts() = default;
    ColumnTexts(const QString &nome,
                const QString &nomeXML,
                const QString &intestazione,
                const QString &descrizione)
        : nome(nome)
        , nomeXML(nomeXML)
        , intestazione(intestazione)
        , descrizione(descrizione)
    {}
    // A null module translates into the program language.
    ColumnTexts(const TextDef &definizione, const LangModule *modulo);

    QString nome;
    QString nomeXML;
    QString intestazione;
    QString descrizione;
};
