#include "base/services/idialoghitest.h"

namespace {

class DialoghiTestNulli : public IDialoghiTest
{
public:
    QMessageBox::StandardButton TestFatalError(const QString &) override
    {
        return QMessageBox::Ignore;
    }
};

IDialoghiTest *s_dialoghiTest = nullptr;

} // namespace

IDialoghiTest::~IDialoghiTest() = default;

bool IDialoghiTest::EditTestParam(TestParam &)
{
    return false;
}

bool IDialoghiTest::GetTestCompare(TestCompareScelta &)
{
    return false;
}

void IDialoghiTest::AnalizzaDati(QAbstractItemModel *,
                                 const QStringList &,
                                 const QList<QList<FiltroAnalizzaDati>> &)
{}

bool IDialoghiTest::GetApplicaScript(QString &, QString &)
{
    return false;
}

IDialoghiTest *IDialoghiTest::Get()
{
    static DialoghiTestNulli nulli;
    return s_dialoghiTest ? s_dialoghiTest : &nulli;
}

void IDialoghiTest::Set(IDialoghiTest *dialoghi)
{
    s_dialoghiTest = dialoghi;
}
