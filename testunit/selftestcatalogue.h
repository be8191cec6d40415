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

    // A class that runs only when named: a timing test that needs its
    // machine, or an endurance test that takes hours.
    enum Esecuzione { SEMPRE, SU_RICHIESTA };

    struct Voce
    {
        QString name;
        QString suite;
        Fabbrica factory;
        Esecuzione esecuzione = SEMPRE;
    };

    // A class registered again under the same name replaces the first.
    static void Register(const QString &name,
                         const QString &suite,
                         const Fabbrica &factory,
                         Esecuzione esecuzione = SEMPRE);
    static void Unregister(const QString &name);
    static QList<Voce> Entries();
};
