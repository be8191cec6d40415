#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class KDTabDati;
class KorCartella;

// One external command on its way to the code that runs it: the "-key=value"
// parameters (keys lower case, values as given), the known keys copied into
// fields, the documents named on the program's command line, and the result
// the command runner writes back.
class CmdExecute_param
{
public:
    // For the program's command line: no document.
    CmdExecute_param();
    // For a command on a document and table (either may be null).
    CmdExecute_param(KorCartella *documento, KDTabDati *tabella);
    virtual ~CmdExecute_param();

    CmdExecute_param(const CmdExecute_param &) = default;
    CmdExecute_param &operator=(const CmdExecute_param &) = default;

    // The program's arguments after its path: each one beginning with "-" is a
    // parameter, every other non-empty one a file to open.
    void LeggiArgomentiProgramma(const QStringList &argomentiProgramma);
    // One command string of blank-separated tokens; double quotes group blanks
    // into a token and are dropped, \" inside them is a literal quote. Tabs
    // and line breaks count as blanks.
    void LeggiDaStringa(const QString &testo);
    // Numbered tokens: one leading "-" dropped, split at the first "=", key
    // lower-cased; a later token replaces an earlier one with the same key.
    void LeggiArgomenti(const QStringList &token);
    // Copies the known keys into their fields.
    void LeggiParametri();

    bool HasComando() const { return !cmd.isEmpty(); }
    KDTabDati *GetTabDati() const { return tabella; }

    // Stores the code and "NNN: COMMAND ERROR:" followed by the code's message.
    void SetErrore(int codice,
                   const QString &argomento1 = QString(),
                   const QString &argomento2 = QString());
    // The message of a result code with %1 filled; empty for unknown codes.
    static QString GetTestoErrore(int codice,
                                  const QString &argomento1 = QString(),
                                  const QString &argomento2 = QString());

    QMap<QString, QString> argomenti;
    KorCartella *documento = nullptr; // not owned
    KDTabDati *tabella = nullptr;     // not owned

    QString cmd_file;
    QString cmd_table;
    QString cmd_column;
    QString cmd_row;
    QString cmd_pw;
    QString cmd_p1;
    QString cmd_p2;
    QString cmd_p3;
    QString log_file;
    QString cmd;
    QString cmd_op;
    QString risposta;

    bool usaNomiXml = true; // option letter A of "cmd_names"
    int codiceErrore = 0;   // 0 = no error; the exit status of the program's command
    QString testoErrore;
    bool daRigaComando = false;
    bool esci = false; // "cmd_exit" is "1"
    bool conUndo = true;
    bool gestito = false;

    QStringList fileDaAprire;
};

// Upper-case letter in the options: the flag goes on; lower-case: off (lower
// case wins when both occur); neither leaves it. The position of the
// lower-case letter, or -1.
int LeggiFlagOpzione(const QString &opzioni, QChar lettera, bool &flag);
