#pragma once

#include "base/table/infomessaggio.h"
#include "korapp/xbrl/xbrlschema.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class ContXbrlProsp;
class KDTabDati;
class TipoRiga;

// Shared reading of an XBRL prospectus document's tables by the converters.
namespace XbrlTabelle {

// The values of the script-parameter rows matching key1 exactly, and key2 and
// key3 when they are not empty, in table order.
QStringList ParamValues(const ContXbrlProsp *app,
                        const QString &key1,
                        const QString &key2,
                        const QString &key3);
// Language to label column (1090, 1100, 1110, 1120) from the info rows.
QMap<QString, int> LanguageColumns(const ContXbrlProsp *app);
// The concept of a concepts-table row, classification left empty.
XbrlConcept ConceptFromRow(const TipoRiga &riga);
// The text without apostrophes.
QString SenzaApostrofi(const QString &testo);

} // namespace XbrlTabelle

// Turns the calculation trees of an XBRL prospectus into the Accounts table
// of a double-entry accounting file.
class XbrlToAc2 : public QObject
{
    Q_OBJECT

public:
    explicit XbrlToAc2(ContXbrlProsp *application);

    // Table id 140 into an accounts table of id 100; false otherwise, and
    // when a parameter the conversion needs is missing (a message names it).
    bool Convert(int tableId, KDTabDati *accounts);
    QList<InfoMessaggio> GetMessages() const { return messages; }

    bool FindConcept(const QString &key, XbrlConcept &concept) const;
    QString GetConceptName(const QString &key) const;
    QStringList GetParamValues(const QString &key1, const QString &key2, const QString &key3) const;
    QString GroupToName(const QString &code, const QString &role) const;

    QString language = QStringLiteral("en");

private:
    void BuildConceptMap();
    bool ConvertCalculation(KDTabDati *accounts);
    void ConvertRole(KDTabDati *accounts, const QString &role);
    void AddMessage(const QString &testo);

    ContXbrlProsp *application = nullptr;
    QList<InfoMessaggio> messages;
    QMap<QString, XbrlConcept> conceptMap;
};
