#pragma once

#include "base/table/infomessaggio.h"
#include "korapp/xbrl/xbrlschema.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class ContXbrlProsp;

// Writes the main script of an export extension that creates an XBRL
// instance from an accounting file, and its resource package files.
class XbrlToJavascript : public QObject
{
    Q_OBJECT

public:
    explicit XbrlToJavascript(ContXbrlProsp *application);

    bool GenerateScript(QString &out);
    // The resource collection file, the batch and the shell script beside
    // the script.
    bool GeneratePackage(const QString &scriptPath);
    QList<InfoMessaggio> GetMessages() const { return messages; }

    QStringList GetParamValues(const QString &key1, const QString &key2, const QString &key3) const;
    bool FindConcept(const QString &key, XbrlConcept &concept) const;
    QString GetGroupDescription(const QString &group) const;
    QString LoadExternalFile(const QString &name);

    static QString Indent(int n) { return QString(n * 2, QLatin1Char(' ')); }
    // The text as a single-quoted JavaScript string literal, escaped.
    static QString Quote(const QString &text);
    // True for a decimal number such as "1", "-1.0" or ".5".
    static bool IsDecimal(const QString &text);
    // The text as XML character data or attribute value.
    static QString XmlEscape(const QString &text);

private:
    void BuildConceptMap();
    QString WriteLicenseFiles();
    QString WriteHeader();
    QString WriteScriptFiles();
    QString WriteNamespaceFunctions();
    QString WriteSchemaRefs(const QMap<int, QString> &paths);
    QString WriteNamespaces(const QMap<QString, QString> &namespaces);
    QString WriteFactVariables(const QMap<QString, QPair<QString, QString>> &variables);
    QString WriteTaxonomy();
    QString WriteRoleElements(const QString &role);
    QString WriteAccounts();
    QString WriteSumFunctions();
    QString WriteLevelSum(const QString &role, int level);
    QStringList SortedRoles() const;
    bool WriteTextFile(const QString &file, const QString &text);
    void AddMessage(const QString &text);

    ContXbrlProsp *application = nullptr;
    QList<InfoMessaggio> messages;
    QSet<QString> roles;
    QMap<QString, XbrlConcept> conceptMap;
};
