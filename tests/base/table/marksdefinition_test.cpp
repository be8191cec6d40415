/*
 * Checks a catalogue of text marks, each with an id, an optional foreground and background colour
 * and a description, that is saved as JSON. Marks enter by adding, by merging another catalogue or
 * by loading, and the ids handed out depend on the highest id seen so far. A new, reset or
 * unsuccessfully loaded catalogue holds just the empty mark 0. The tests compare the saved text
 * exactly, and follow the modified flag, which removing a mark sets and loading clears.
 */
#include "base/table/marksdefinition.h"

#include "tests/support/qstringprinter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A null pointer stands for "no colour" and gives an invalid QColor. A text that is not a colour,
// such as "bad", gives an invalid one too.
MarksDetails Mark(const char *fore, const char *background, const char *descrizione = "")
{
    return MarksDetails(fore ? QColor(QString::fromUtf8(fore)) : QColor(),
                        background ? QColor(QString::fromUtf8(background)) : QColor(),
                        QString::fromUtf8(descrizione));
}

TEST(MarksDefinition, new_catalogue_saves_only_the_empty_mark)
{
    const MarksDefinition marks;
    EXPECT_EQ(marks.getMarks().keys(), QList<int>({0}));
    EXPECT_EQ(marks.getMaxId(), 0);
    EXPECT_FALSE(marks.isModified());
    // Colours that are not set are left out of the JSON, whereas the description is written even
    // when empty. The keys stand in alphabetical order, as Qt's JSON objects sort them.
    EXPECT_EQ(marks.saveToJson(),
              QStringLiteral("{\n"
                             "    \"tags\": [\n"
                             "        {\n"
                             "            \"description\": \"\",\n"
                             "            \"id\": 0\n"
                             "        }\n"
                             "    ]\n"
                             "}\n"));
}

TEST(MarksDefinition, json_round_trip_is_exact)
{
    MarksDefinition marks;
    // Ids are given in the order of adding, starting at 1, because 0 belongs to the empty mark.
    EXPECT_EQ(marks.addMark(Mark("#ff0000", nullptr, "Red text")), 1);
    EXPECT_EQ(marks.addMark(Mark(nullptr, "#00FF80", "Green")), 2);
    EXPECT_EQ(marks.addMark(Mark("#010203", "#a0b0c0", "Both")), 3);
    const QString json = marks.saveToJson();
    // Colours are written in lower case whatever the input was: #00FF80 comes out as #00ff80.
    EXPECT_EQ(json,
              QStringLiteral("{\n"
                             "    \"tags\": [\n"
                             "        {\n"
                             "            \"description\": \"\",\n"
                             "            \"id\": 0\n"
                             "        },\n"
                             "        {\n"
                             "            \"description\": \"Red text\",\n"
                             "            \"foreColor\": \"#ff0000\",\n"
                             "            \"id\": 1\n"
                             "        },\n"
                             "        {\n"
                             "            \"backgroundColor\": \"#00ff80\",\n"
                             "            \"description\": \"Green\",\n"
                             "            \"id\": 2\n"
                             "        },\n"
                             "        {\n"
                             "            \"backgroundColor\": \"#a0b0c0\",\n"
                             "            \"description\": \"Both\",\n"
                             "            \"foreColor\": \"#010203\",\n"
                             "            \"id\": 3\n"
                             "        }\n"
                             "    ]\n"
                             "}\n"));

    MarksDefinition letti;
    letti.loadFromJson(json);
    // Saving what was just loaded must give the same text again, byte for byte, so that an
    // unchanged catalogue does not look different.
    EXPECT_EQ(letti.saveToJson(), json);
    EXPECT_EQ(letti.getMaxId(), 3);
    const MarksDetails verde = letti.getMark(2);
    EXPECT_EQ(verde.getColor(MarksDetails::backgroundColor), QColor(0, 255, 128));
    EXPECT_FALSE(verde.getColor(MarksDetails::foreColor).isValid());
    // The second argument is returned when the mark has no such colour.
    EXPECT_EQ(verde.getColor(MarksDetails::foreColor, Qt::black), QColor(Qt::black));
    EXPECT_EQ(verde.description, QStringLiteral("Green"));
    EXPECT_EQ(letti.getMark(3).getColor(MarksDetails::foreColor), QColor(1, 2, 3));
}

TEST(MarksDefinition, load_reads_ids_as_given_and_continues_after_the_highest)
{
    MarksDefinition marks;
    // Sets the modified flag first, so that the check after loading proves it is cleared.
    marks.removeMark(0);
    ASSERT_TRUE(marks.isModified());
    marks.loadFromJson(QStringLiteral(
        R"({"tags":[{"id":7,"foreColor":"#112233","description":"seven"},)"
        R"({"id":2,"backgroundColor":"#445566"},{"foreColor":"#778899","description":"no id"}]})"));
    EXPECT_FALSE(marks.isModified());
    EXPECT_EQ(marks.getMarks().keys(), QList<int>({0, 2, 7}));
    // An element without "id" replaces the empty mark 0.
    EXPECT_EQ(marks.getMark(0).description, QStringLiteral("no id"));
    EXPECT_EQ(marks.getMark(2).description, QString());
    EXPECT_EQ(marks.getMaxId(), 7);
    // Ids go on after the highest one read, 7, and do not fill the gaps below it.
    EXPECT_EQ(marks.addMark(Mark("#000001", nullptr)), 8);
}

// The highest id is the largest 32-bit int, so adding 1 would overflow. The new mark gets the
// lowest free id instead: 0 and 1 are taken, which gives 2, and the mark with the largest id is
// kept.
TEST(MarksDefinition, a_read_highest_possible_id_does_not_overflow_the_next_one)
{
    MarksDefinition marks;
    marks.loadFromJson(QStringLiteral(
        R"({"tags":[{"id":0},{"id":1,"foreColor":"#000001"},{"id":2147483647,"foreColor":"#112233"}]})"));
    ASSERT_EQ(marks.getMaxId(), 2147483647);

    const int id = marks.addMark(Mark("#445566", nullptr));

    EXPECT_EQ(id, 2);
    EXPECT_TRUE(marks.getMark(id).sameColors(Mark("#445566", nullptr)));
    EXPECT_TRUE(marks.getMark(2147483647).sameColors(Mark("#112233", nullptr)));
    EXPECT_EQ(marks.getMarks().size(), 4);
}

TEST(MarksDefinition, malformed_json_leaves_only_the_empty_mark)
{
    MarksDefinition marks;
    marks.addMark(Mark("#ff0000", nullptr));
    // Plain text, an empty text and JSON that breaks off. The first round also shows that a failed
    // load discards the marks held before.
    for (const QString &testo :
         {QStringLiteral("not json"), QString(), QStringLiteral("{\"tags\":[")}) {
        marks.loadFromJson(testo);
        EXPECT_EQ(marks.getMarks().keys(), QList<int>({0})) << testo.toStdString();
        EXPECT_EQ(marks.getMaxId(), 0);
    }
}

TEST(MarksDefinition, unparsable_colour_name_gives_a_mark_without_colour)
{
    MarksDefinition marks;
    // The bad colour does not cost the mark its place: id 4 is kept without a colour, and no
    // colour is written for it later.
    marks.loadFromJson(QStringLiteral(R"({"tags":[{"id":4,"foreColor":"nocolour"}]})"));
    ASSERT_TRUE(marks.hasMark(4));
    EXPECT_FALSE(marks.getMark(4).hasColor());
    EXPECT_FALSE(marks.getMark(4).toJson().contains(QStringLiteral("foreColor")));
}

TEST(MarksDefinition, add_mark_reuses_same_colours_and_refuses_no_colour)
{
    MarksDefinition marks;
    // A mark without a valid colour is not stored. The result is 0, the id of the empty mark, and
    // the highest id does not move.
    EXPECT_EQ(marks.addMark(MarksDetails()), 0);
    EXPECT_EQ(marks.addMark(Mark("bad", "bad")), 0);
    EXPECT_EQ(marks.getMaxId(), 0);
    marks.addMark(Mark("#ff0000", nullptr));
    marks.addMark(Mark(nullptr, "#ff0000"));
    EXPECT_EQ(marks.addMark(Mark("#00ff00", "#0000ff", "third")), 3);
    // The colours alone decide whether a mark exists already. The known id 3 comes back and the
    // stored description "third" wins over the new text.
    EXPECT_EQ(marks.addMark(Mark("#00ff00", "#0000ff", "another text")), 3);
    EXPECT_EQ(marks.getMark(3).description, QStringLiteral("third"));
    // Foreground red is not background red.
    EXPECT_EQ(marks.addMark(Mark(nullptr, "#ff0000")), 2);
    EXPECT_EQ(marks.addMark(Mark("#00ff00", nullptr)), 4);
    // Adding does not set the flag, even when new marks were stored.
    EXPECT_FALSE(marks.isModified());
}

TEST(MarksDefinition, add_marks_merges_another_catalogue)
{
    MarksDefinition nostro;
    nostro.addMark(Mark("#ff0000", nullptr, "red"));
    MarksDefinition altro;
    altro.addMark(Mark("#00ff00", nullptr, "green"));
    altro.addMark(Mark("#ff0000", nullptr, "red too"));
    // Merging adds by colour, not by id. Green has id 1 in the other catalogue and gets 2 here,
    // while red is found under id 1 and keeps its description.
    nostro.addMarks(altro);
    EXPECT_EQ(nostro.getMarks().keys(), QList<int>({0, 1, 2}));
    EXPECT_EQ(nostro.getMark(2).description, QStringLiteral("green"));
}

TEST(MarksDefinition, remove_set_and_get_mark)
{
    MarksDefinition marks;
    marks.addMark(Mark("#ff0000", nullptr, "red"));
    // Records each markDeleted signal from here on, along with the id it carries.
    QSignalSpy cancellati(&marks, &MarksDefinition::markDeleted);

    // Removing an unknown id emits no signal and leaves the flag unset.
    marks.removeMark(5);
    EXPECT_EQ(cancellati.count(), 0);
    EXPECT_FALSE(marks.isModified());

    // Replaces both colours and the description of an existing mark. The invalid foreground clears
    // the red it had.
    marks.setMark(1, QColor(), QColor(Qt::blue), QStringLiteral("blue"));
    EXPECT_FALSE(marks.getMark(1).getColor(MarksDetails::foreColor).isValid());
    EXPECT_EQ(marks.getMark(1).getColor(MarksDetails::backgroundColor), QColor(Qt::blue));
    EXPECT_EQ(marks.getMark(1).description, QStringLiteral("blue"));
    // An unknown id is ignored; setMark does not create marks.
    marks.setMark(9, Qt::red, Qt::red, QStringLiteral("none"));
    EXPECT_FALSE(marks.hasMark(9));
    EXPECT_FALSE(marks.isModified());

    marks.removeMark(1);
    ASSERT_EQ(cancellati.count(), 1);
    EXPECT_EQ(cancellati.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(marks.isModified());
    EXPECT_FALSE(marks.hasMark(1));
    // Asking for a mark that is gone gives one without colours.
    EXPECT_FALSE(marks.getMark(1).hasColor());

    const MarksDefinition copia(marks);
    EXPECT_TRUE(copia.isModified());
    // A copy takes over the modified flag and the highest id. The latter stays 1 after mark 1 was
    // removed, so it is not worked out from the marks present.
    EXPECT_EQ(copia.getMaxId(), 1);
    MarksDefinition assegnata;
    assegnata = copia;
    EXPECT_EQ(assegnata.saveToJson(), marks.saveToJson());
    // Resetting also takes the highest id back to 0.
    assegnata.reset();
    EXPECT_EQ(assegnata.getMaxId(), 0);
}

TEST(MarksDefinition, same_colors_ignores_the_description)
{
    EXPECT_TRUE(Mark("#ff0000", nullptr, "a").sameColors(Mark("#ff0000", nullptr, "b")));
    // Two missing colours count as equal, whether never set or not readable.
    EXPECT_TRUE(MarksDetails().sameColors(Mark("bad", nullptr)));
    // Both colours have to agree: the same foreground is not enough when one mark also has a
    // background.
    EXPECT_FALSE(Mark("#ff0000", nullptr).sameColors(Mark("#ff0000", "#ffffff")));
}

} // namespace
