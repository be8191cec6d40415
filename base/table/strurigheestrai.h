#pragma once

#include <QCoreApplication>
#include <QString>

// One condition that a row list tests row by row: the value of field
// campoChiave against testoConfronto by the comparison code tipoConfronto.
class StruRigheEstrai
{
    Q_DECLARE_TR_FUNCTIONS(StruRigheEstrai)

public:
    // Comparison codes; any other code is false.
    enum {
        Uguale = 1,
        Diverso = 2,
        Maggiore = 3,
        Minore = 4,
        MaggioreUguale = 5,
        MinoreUguale = 6,
        Contiene = 7,
        NonContiene = 8,
        Vuoto = 9,
        NonVuoto = 10,
        IniziaCon = 11,
        FinisceCon = 12,
        SempreVero = 13
    };

    StruRigheEstrai() = default;

    bool CondizioneVera(const QString &valore) const;

    // The test fields of any record that carries them under the same names.
    template<class Condizione>
    static StruRigheEstrai DaCondizione(const Condizione &c)
    {
        StruRigheEstrai s;
        s.campoChiave = c.campoChiave;
        s.tipoConfronto = c.tipoConfronto;
        s.invertResult = c.invertResult;
        s.testoConfronto = c.testoConfronto;
        s.findCaseInsenstive = c.findCaseInsenstive;
        s.findWord = c.findWord;
        s.confrontoNumerico = c.confrontoNumerico;
        return s;
    }

    // Texts of the select-rows dialog for the codes 1..12; empty for others.
    static QString GetTestoConfronto(int codice);
    // Operators numbered from 0: "And", "Or", "Not".
    static QString GetTestoOperatore(int codice);

    QString descrizione; // carried with the condition, not tested
    int campoChiave = 0;
    int tipoConfronto = 0;
    bool invertResult = false;
    QString testoConfronto;
    bool findCaseInsenstive = false;
    bool findWord = false;
    bool confrontoNumerico = false;
    bool flagAggiuntivo = false; // not read by the test
    bool tutteLeRighe = false;   // the row lists keep every row without testing
    bool copiaSelezione = false; // read by the table's extraction, not by the test
};
