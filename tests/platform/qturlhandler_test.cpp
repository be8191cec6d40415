/*
 * Checks that the handler turns URLs into signals and that its single instance can be deleted
 * along with its parent and then made anew. Each test ends with Rilascia, so that the next one
 * does not start from its instance.
 */
#include "platform/qturlhandler.h"

#include "tests/support/qstringprinter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

TEST(qtUrlHandler, FileUrlsBecomeOpenFileAlsoWhenMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qtUrlHandler *handler = qtUrlHandler::Instance();
    EXPECT_EQ(qtUrlHandler::Instance(), handler);
    // The spy records only what is emitted after it is built, so it must precede the call.
    QSignalSpy opened(handler, &qtUrlHandler::openFile);
    const QString missing = dir.filePath(QStringLiteral("missing.ac2"));
    handler->files(QUrl::fromLocalFile(missing));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), missing);

    QSignalSpy custom(handler, &qtUrlHandler::openCustom);
    handler->custom(QUrl(QStringLiteral("korvel://open?x=1")));
    ASSERT_EQ(custom.count(), 1);
    EXPECT_EQ(custom.at(0).at(0).toUrl(), QUrl(QStringLiteral("korvel://open?x=1")));
    qtUrlHandler::Rilascia();
}

TEST(qtUrlHandler, DeletedByItsParentIsForgotten)
{
    auto parent = new QObject;
    qtUrlHandler *first = qtUrlHandler::Instance(parent);
    EXPECT_EQ(first->parent(), parent);
    delete parent;
    QObject other;
    qtUrlHandler *second = qtUrlHandler::Instance(&other);
    // The parent is compared rather than the two pointers, since a new object may reuse the freed
    // address.
    EXPECT_EQ(second->parent(), &other);
    qtUrlHandler::Rilascia();
}
