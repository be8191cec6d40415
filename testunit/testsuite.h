#pragma once

#include <QObject>
#include <QString>

// A test suite, "UNITTEST" or "GUITEST", with its test-data folder. Test data
// names such as "unittest/x.ac2" are joined to GetTestDir() as they are.
class TestSuite : public QObject
{
    Q_OBJECT
public:
    TestSuite(const QString &name, QObject *parent = nullptr);

    static TestSuite *UnitTest();
    static TestSuite *GuiTest();
    // Deletes both suites; the next call creates a fresh one with an empty folder.
    static void DeleteSuites();

    QString GetName() const { return m_name; }
    QString GetTestDir() const { return m_testDir; }
    void SetTestDir(const QString &dir) { m_testDir = dir; }

private:
    QString m_name;
    QString m_testDir;
};
