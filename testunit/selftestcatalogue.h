#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;

// The self-test classes of the program: each with its name, its suite
// ("UNITTEST" or "GUITEST") and a factory of its test object.
class SelfTestCatalogue
{
public:
    using Fabbrica = std::function<QObject *()>;

    struct Voce
    {
        QString name;
        QString suite;
        Fabbrica factory;
    };

    // A class registered again under the same name replaces the first.
    static void Register(const QString &name, const QString &suite, const Fabbrica &factory);
    static void Unregister(const QString &name);
    static QList<Voce> Entries();
};
