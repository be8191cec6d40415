/*
 * Calls the window manager by method name through Qt's meta-object and checks that the window it
 * returns is the one kept for that document.
 */
#include "ui/kdwindowmangager.h"

#include "base/document/korcartella.h"

#include <QMdiArea>
#include <QMetaObject>
#include <QWidget>

#include <gtest/gtest.h>

// The layers below the user interface reach the document windows by method name.
TEST(KDWindowMangager, the_document_window_is_shown_through_its_method_name)
{
    QMdiArea area;
    KDWindowMangager finestre(&area);
    KorCartella cartella;
    ASSERT_GE(finestre.metaObject()->indexOfMethod("showKorWindow(KorCartella*)"), 0);
    QWidget *finestra = nullptr;
    // The direct connection runs the method at once, in this thread. The return value is ready
    // only because of that.
    ASSERT_TRUE(QMetaObject::invokeMethod(&finestre,
                                          "showKorWindow",
                                          Qt::DirectConnection,
                                          Q_RETURN_ARG(QWidget *, finestra),
                                          Q_ARG(KorCartella *, &cartella)));
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra, finestre.GetKorWindow(&cartella));
}
