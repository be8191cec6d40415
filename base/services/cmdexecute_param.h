#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class KDTabDati;
class KorCartella;

// One external command on its way to the code that runs it: the "-key=value"
// arguments (keys lower case), the standard arguments, the positional tokens,
// the document and table it acts on and the result. Copies share the texts,
// map and list until one is written.
class CmdExecute_param
{
public:
    // For the program's command line: no document, mode 1, program level.
    CmdExecute_param();
    // For a command on a document and table (either may be null).
    CmdExecute_param(KorCartella *documento, KDTabDati *tabella);
    virtual ~CmdExecute_param();

    CmdExecute_param(const CmdExecute_param &) = default;
    CmdExecute_param &operator=(const CmdExecute_param &) = default;

    // The code padded to three digits, ": " and the message.
    QString GetTestoRisultato() const;

    QMap<QString, QString> argomenti;
    KorCartella *documento = nullptr; // not owned
    KDTabDati *tabella = nullptr;     // not owned

    QString cmd;
    QString cmd_file;
    QString cmd_pw;
    QString cmd_table;
    QString cmd_column;
    QString cmd_row;
    QString cmd_p1;
    QString cmd_p2;
    QString cmd_p3;
    QString log_file;
    QString cmd_op;
    QString cmd_names; // raw form
    QString testo1;    // meaning given by the command runner
    QString testo2;

    int modo = 0;            // 1 for the program's command line
    int codiceRisultato = 0; // 0 = no error
    QString messaggioRisultato;

    bool livelloProgramma = false;
    bool flag2 = false;
    bool esciDopoComando = false; // "cmd_exit" is "1"
    bool flag4 = true;
    bool flag5 = false;

    QStringList argomentiPosizionali; // the tokens not starting with "-"
};
