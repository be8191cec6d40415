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

IDialoghiTest *IDialoghiTest::Get()
{
    static DialoghiTestNulli nulli;
    return s_dialoghiTest ? s_dialoghiTest : &nulli;
}

void IDialoghiTest::Set(IDialoghiTest *dialoghi)
{
    s_dialoghiTest = dialoghi;
}
