#pragma once

#include "testunit/selftestcatalogue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class ITestLogger;
class MainTestFileLogger;
class TestSuiteAddResultLogger;

// Runs the catalogue's self-test classes through Qt Test into a results
// folder, and compares the results with a reference run when one is given.
class SelfTestRunner
{
public:
    struct Opzioni
    {
        QString inputFolder;     // the suites' test-data folder
        QString outputFolder;    // where the results go
        QString subDirectory;    // below outputFolder and the reference, when set
        QString filter;          // class names split at ","; "!" before a name excludes it
        QString testName;        // one test function only, when set
        QString referenceFolder; // the results to compare with, when set
        QString differencesFile; // default: test_differences.txt in the results folder
        bool askOnError = true;
        // The test options of the run dialogs; DONT_ASK_TO_CONTINUE_IN_CASE_OF_ERRORS
        // turns asking off.
        QStringList testOptions;
        bool groupOneSided = false;
        // The classes run with en_US as the default locale, whose collation
        // the text comparisons expect; off leaves the default as it is.
        bool fixedLocale = true;
        // The web server's port for the run, restored after it: 0 takes a
        // free loopback port, -1 leaves the server's setting as it is.
        int httpPort = -1;
    };

    explicit SelfTestRunner(const Opzioni &opzioni);

    // False when the run could not start or its results could not be
    // compared (GetErrorText tells why); failed tests still give true.
    bool Run();

    // The classes the filter takes, in catalogue order; a filter without a
    // name to include leaves out the classes that run only when named.
    static QList<SelfTestCatalogue::Voce> Select(const QString &filter);

    static constexpr const char *kDontAskToContinue = "DONT_ASK_TO_CONTINUE_IN_CASE_OF_ERRORS";
    // The test option that lets self-tests show dialogs to a person.
    static constexpr const char *kInteractive = "INTERACTIVE";

    // Whether the run in progress has the test option (letter case ignored);
    // false outside a run.
    static bool HasRunOption(const QString &name);

    QString GetErrorText() const { return m_errore; }
    // The classes ran (whatever the comparison gave after them).
    bool HasRun() const { return m_eseguita; }
    QString GetResultsFolder() const { return m_cartellaRisultati; }
    int GetPassed() const { return m_passati; }
    int GetFailed() const { return m_falliti; }
    int GetSkipped() const { return m_saltati; }
    int GetDifferences() const { return m_differenze; }
    bool HasFatalError() const { return m_erroreFatale; }
    bool HasDoubleKeys() const { return m_chiaviDoppie; }
    bool WasAborted() const { return m_interrotta; }
    // No failure, fatal error, duplicate key or difference.
    bool IsSuccess() const;
    // "<n> passed, <m> failed, <s> skipped, <k> differences".
    QString GetSummary() const;

private:
    void EseguiClasse(const SelfTestCatalogue::Voce &voce, MainTestFileLogger &principale);
    // A function the class reported itself (relay) gets no second verdict line.
    void LeggiRapporto(const QString &rapporto,
                       const QString &prefisso,
                       ITestLogger &logClasse,
                       MainTestFileLogger &principale,
                       const TestSuiteAddResultLogger &relay);
    bool Confronta();
    // Sets the web server's port of the run; false with the error set.
    bool ImpostaPortaHttp();
    void RipristinaPortaHttp();

    Opzioni m_opzioni;
    QString m_cartellaRisultati;
    QString m_errore;
    // The classes a filtered run runs, as "SUITE/Class"; empty for the whole set.
    QStringList m_classiEseguite;
    int m_passati = 0;
    int m_falliti = 0;
    int m_saltati = 0;
    int m_differenze = 0;
    bool m_erroreFatale = false;
    bool m_chiaviDoppie = false;
    bool m_interrotta = false;
    bool m_portaImpostata = false;
    QVariant m_portaPrima;
    bool m_eseguita = false;
};
