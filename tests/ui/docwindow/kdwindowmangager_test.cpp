#include "ui/docwindow/kdwindowmangager.h"

#include "base/document/korcartella.h"

#include <QMdiArea>
#include <QMetaObject>
#include <QWidget>

#include <gtest/gtest.h>

// The layers below the user interface reach the document windows by method
// name; a document that no document manager holds gets no window.
TEST(KDWindowMangager, the_method_name_answers_and_an_unheld_document_gets_no_window)
{
    QMdiArea area;
    KDWindowMangager finestre(&area);
    KorCartella cartella;
    ASSERT_GE(finestre.metaObject()->indexOfMethod("showKorWindow(KorCartella*)"), 0);
    QWidget *finestra = &area;
    ASSERT_TRUE(QMetaObject::invokeMethod(&finestre,
                                          "showKorWindow",
                                          Qt::DirectConnection,
                                          Q_RETURN_ARG(QWidget *, finestra),
                                          Q_ARG(KorCartella *, &cartella)));
    EXPECT_EQ(finestra, nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}
