#pragma once

#include "testunit/testmemlogger.h"

#include <QString>
#include <QStringList>

// Compares the result files of a run with those of a reference run: files
// are paired by their path below the two folders. A reference file missing
// from the run counts each of its result keys as a difference.
class TestRunComparer
{
public:
    struct Opzioni
    {
        QString referenceFolder;
        QString runFolder;
        // With onlySubDirectory, only the files below this sub-directory of both folders.
        QString subDirectory;
        bool onlySubDirectory = false;
        // Keys found on one side only go into groups of their own.
        bool groupOneSided = false;
        // When set, the classes of the run ("SUITE/Class"): the reference's
        // results of other classes are left out of the comparison.
        QStringList classes;
    };

    explicit TestRunComparer(const Opzioni &opzioni);

    // False when a folder cannot be read (GetErrorText tells which).
    bool Compare();
    QString GetErrorText() const { return m_errore; }
    // The differing keys, those of error lines included.
    int GetDifferenceCount() const;
    const TestMemLogger &GetDifferences() const { return m_differenze; }
    const TestMemLogger &GetErrors() const { return m_errori; }
    const TestMemLogger &GetDoubleKeys() const { return m_doppie; }

    // The difference file and the list of the files that differ; false when
    // one cannot be written.
    bool WriteDifferences(const QString &fileName) const;
    bool WriteNames(const QString &fileName) const;

    // The files of a run that hold results: none of the run's companions,
    // data logs or comparison outputs.
    static bool IsResultFile(const QString &relativePath);

    // Whether a result key or a file's path belongs to one of the classes;
    // true for every one without classes.
    static bool InClasses(const QStringList &classes, const QString &keyOrPath);

private:
    Opzioni m_opzioni;
    QString m_errore;
    TestMemLogger m_differenze;
    TestMemLogger m_errori;
    TestMemLogger m_doppie;
};
