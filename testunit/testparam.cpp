/*
 * Loads and saves the parameters of a test run through QSettings and edits its options, which are
 * held in one string of names joined by ";". The option methods split that string when they need
 * the parts and join them again after a change, so testOptions is the single copy of the options.
 * WriteSettings also updates the two histories, so it changes the object as well as the settings.
 */
#include "testunit/testparam.h"

#include <QSettings>

void TestParam::ReadSettings(QSettings &settings)
{
    // A key that the settings do not hold gives an empty list or text, and false for the flags, so
    // a first run starts with blank parameters.
    compareFilesHistory = settings.value(QStringLiteral("CompareFilesHistory")).toStringList();
    testFilterHistory = settings.value(QStringLiteral("TestFilterHistory")).toStringList();
    testDir = settings.value(QStringLiteral("TestDir")).toString();
    testSubdir = settings.value(QStringLiteral("TestSubdir")).toString();
    testFilter = settings.value(QStringLiteral("TestFilter")).toString();
    testOptions = settings.value(QStringLiteral("TestOptions")).toString();
    testName = settings.value(QStringLiteral("TestName")).toString();
    compareResults = settings.value(QStringLiteral("CompareResults"), false).toBool();
    compareFile = settings.value(QStringLiteral("CompareFile")).toString();
    compareOnlyTestedKeys = settings.value(QStringLiteral("CompareOnlyTestedKeys"), false).toBool();
    compareGroupMainKeys = settings.value(QStringLiteral("CompareGroupMainKeys"), false).toBool();
}

void TestParam::WriteSettings(QSettings &settings)
{
    // The histories are brought up to date before they are stored; after the setValue calls, the
    // current texts would reach the settings only at the next save.
    AddToHistory(testFilterHistory, testFilter);
    AddToHistory(compareFilesHistory, compareFile);
    settings.setValue(QStringLiteral("CompareFilesHistory"), compareFilesHistory);
    settings.setValue(QStringLiteral("TestFilterHistory"), testFilterHistory);
    settings.setValue(QStringLiteral("TestDir"), testDir);
    settings.setValue(QStringLiteral("TestSubdir"), testSubdir);
    settings.setValue(QStringLiteral("TestFilter"), testFilter);
    settings.setValue(QStringLiteral("TestOptions"), testOptions);
    settings.setValue(QStringLiteral("TestName"), testName);
    settings.setValue(QStringLiteral("CompareResults"), compareResults);
    settings.setValue(QStringLiteral("CompareFile"), compareFile);
    settings.setValue(QStringLiteral("CompareOnlyTestedKeys"), compareOnlyTestedKeys);
    settings.setValue(QStringLiteral("CompareGroupMainKeys"), compareGroupMainKeys);
}

bool TestParam::HasOption(const QString &name) const
{
    return testOptions.split(QLatin1Char(';')).contains(name, Qt::CaseInsensitive);
}

void TestParam::SetOption(const QString &name, bool on)
{
    QStringList parti = testOptions.split(QLatin1Char(';'));
    // Removing the name before appending it avoids repeats: switching on B in "A;B;C" gives
    // "A;C;B".
    parti.removeAll(name);
    if (on)
        parti.append(name);
    testOptions = parti.join(QLatin1Char(';'));
}

QString TestParam::GetOtherOptions() const
{
    QStringList parti = testOptions.split(QLatin1Char(';'));
    parti.removeAll(QLatin1String(kDontAskToContinue));
    parti.removeAll(QLatin1String(kLeaveFilesWithErrorsOpen));
    return parti.join(QLatin1Char(';'));
}

void TestParam::SetOtherOptions(const QString &text)
{
    QStringList parti;
    // HasOption reads testOptions, so the known options must be collected before the string is
    // replaced below.
    for (const char *nota : {kDontAskToContinue, kLeaveFilesWithErrorsOpen})
        if (HasOption(QLatin1String(nota)))
            parti.append(QLatin1String(nota));
    parti.append(text.split(QLatin1Char(';')));
    testOptions = parti.join(QLatin1Char(';'));
}

void TestParam::ResetOptions()
{
    testOptions.clear();
    SetOption(QLatin1String(kDontAskToContinue), true);
}

void TestParam::AddToHistory(QStringList &list, const QString &text)
{
    if (text.isEmpty())
        return;
    // A text already in the list moves to the front. With eight entries, a new text makes nine and
    // the oldest is dropped; a repeated one goes from eight to seven and back, so nothing is lost.
    list.removeAll(text);
    list.prepend(text);
    if (list.size() > kMaxHistory)
        list.removeLast();
}
