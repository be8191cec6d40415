#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class IFileProvider;
class IFilter;
class KorCartella;
class WaitToolGuard;
class WaitToolPausa;

// What the application, progress, console, cursor and script-parameter
// objects of both engines share.
namespace ScriptApplicationCore {

QString Versione();
QString Serial();
QString Locale();
bool IsBeta();
bool IsExperimental();

// A message of the app scriptId, not tied to a document, id "scriptId::idMsg".
void AddMessage(const QString &scriptId, const QString &msg, const QString &idMsg);
void ClearMessages();
void ShowMessages(bool show);

// The documents a script opened, by the name it gave.
class DocumentiAperti
{
public:
    // The document of the name, with one use held for the caller (who gives
    // it back with KorCartMgr::RilasciaCartella once its document object
    // holds its own); null when refused, cancelled or not opened. A name the
    // user did not pick in the file dialog opens only inside the provider's
    // allowed folders, links followed.
    KorCartella *Apri(IFileProvider *provider,
                      const QString &fileName,
                      const QString &password,
                      const QString &title);

private:
    QMap<QString, QPointer<KorCartella>> m_aperti;
};

// Nested levels of the program's wait tool, the last one innermost.
class Progressi
{
public:
    Progressi();
    ~Progressi();

    void pause();
    void resume();
    void start(int stepsMax);
    bool step(int steps);
    void finish();

private:
    std::vector<std::unique_ptr<WaitToolGuard>> m_livelli;
    std::unique_ptr<WaitToolPausa> m_pausa;
};

enum class LivelloConsole { Log, Debug, Warn, Critical, Cout, Cerr };
void Console(LivelloConsole livello, const QString &msg);

// Where the cursor stood when the app started.
struct Cursore
{
    QString tableName;
    int rowNr = -1;
    QString columnName;
    int selectionTop = -1;
    int selectionBottom = -1;

    void Imposta(const QString &tabella, int riga, const QString &colonna)
    {
        tableName = tabella;
        rowNr = riga;
        columnName = colonna;
        selectionTop = riga;
        selectionBottom = riga;
    }
    void ImpostaSelezione(int inizio, int fine)
    {
        selectionTop = inizio;
        selectionBottom = fine;
    }
};

QString ParamValue(const IFilter *filtro, const QString &nome);
QStringList ParamValues(const IFilter *filtro, const QString &nome);
QString ParamLocaleValue(const IFilter *filtro, const QString &nome);

} // namespace ScriptApplicationCore
