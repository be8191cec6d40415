#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The parameters of a self-test run, kept in the program settings (the
// caller positions the settings object at its group).
class TestParam
{
public:
    static constexpr const char *kDontAskToContinue = "DONT_ASK_TO_CONTINUE_IN_CASE_OF_ERRORS";
    static constexpr const char *kLeaveFilesWithErrorsOpen = "LEAVE_FILES_WITH_ERRORS_OPEN";
    static constexpr int kMaxHistory = 8;

    void ReadSettings(QSettings &settings);
    // Puts the filter and the compare folder into their histories first.
    void WriteSettings(QSettings &settings);

    // Options are names split at ";"; HasOption ignores the letter case.
    bool HasOption(const QString &name) const;
    void SetOption(const QString &name, bool on);
    // The options other than the two known ones.
    QString GetOtherOptions() const;
    // The known options that are set, then the given text.
    void SetOtherOptions(const QString &text);
    // Only DONT_ASK_TO_CONTINUE_IN_CASE_OF_ERRORS.
    void ResetOptions();

    // Newest first, no repeats, at most kMaxHistory; an empty text is not kept.
    static void AddToHistory(QStringList &list, const QString &text);
    const QStringList &GetCompareFilesHistory() const { return compareFilesHistory; }
    const QStringList &GetTestFilterHistory() const { return testFilterHistory; }

    QStringList compareFilesHistory;
    QStringList testFilterHistory;
    QString testDir;
    QString testSubdir;
    QString testFilter;
    QString testOptions;
    QString testName;
    bool compareResults = false;
    QString compareFile;
    bool compareOnlyTestedKeys = false;
    bool compareGroupMainKeys = false;
};
