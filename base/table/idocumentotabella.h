#pragma once

class KDTabDati;
class KorAction;
class KorCartella;
class MarksDefinition;

// What a data unit needs of the document that holds it. The document implements it, so the
// tables reach their document without depending on its code.
class IDocumentoTabella
{
public:
    virtual ~IDocumentoTabella() = default;

    // The document itself, handed on to the code above the tables.
    virtual KorCartella *GetCartella() = 0;
    // False also clears the modified flag of every unit.
    virtual void SetModificata(bool modificata) = 0;
    // Null until the application object is set.
    virtual KorAction *GetApplicazione() const = 0;
    // The linked settings table, else the unit with the settings id (before linking).
    virtual KDTabDati *TabellaImpostazioni() const = 0;
    // The row marks' catalogue; setting it returns whether the stored text changed and leaves
    // marking the document modified to the caller.
    virtual const MarksDefinition &GetMarksDefinition() const = 0;
    virtual bool SetMarksDefinition(const MarksDefinition &marks) = 0;
    // Rows the table deletes from now on fill the undo history's deleted-rows buffer.
    virtual void ImpostaTabellaCancellazione(KDTabDati *tabella) = 0;
};
