#pragma once

#include "base/table/parametridlgxml.h"

#include <QCoreApplication>
#include <QString>

class StruRigheEstrai;

// One condition of a row extraction: the value of field campoChiave tested
// against testoConfronto, and how its rows join those of the conditions before it.
class EstraiRighe_Condizione : public ParametriDlgXML
{
    Q_DECLARE_TR_FUNCTIONS(EstraiRighe_Condizione)

public:
    // Operators joining a condition to the result before it.
    enum { OperatoreNessuno = 0, OperatoreAnd = 1, OperatoreOr = 2, OperatoreNot = 3 };

    EstraiRighe_Condizione() = default;
    EstraiRighe_Condizione(const EstraiRighe_Condizione &) = default;
    EstraiRighe_Condizione &operator=(const EstraiRighe_Condizione &) = default;
    ~EstraiRighe_Condizione() override;

    static QString NomeElemento() { return QStringLiteral("EstraiRighe_Condizione"); }

    // The same test as StruRigheEstrai::CondizioneVera.
    bool CondizioneVera(const QString &valore) const;
    // The row-list form of the condition; the last flag comes from the extraction.
    StruRigheEstrai GetStruRigheEstrai(bool copiaSelezione = false) const;

    // Texts of the extraction dialog; empty for codes without one.
    static QString GetTestoConfronto(int codice);
    static QString GetTestoOperatore(int codice);

    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    int campoChiave = 0;
    int tipoConfronto = 0;
    int tipoOperatore = OperatoreNessuno;
    QString testoConfronto; // internal text form of the column's type
    bool invertResult = false;
    bool findCaseInsenstive = true;
    bool findWord = false;
    bool confrontoNumerico = false;
};
