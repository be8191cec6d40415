// The data-analysis dialog over a table of translation rows, driven as a
// user drives it: cells clicked, the filter menu's entries, the search field
// typed into, the buttons pressed, the table copied to the clipboard.
#include "testunit/tools/dlganalizzadati.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"
#include "ui_dlganalizzadati.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Records each text prompt and answers it with the given text, or cancels.
class DialoghiTesto : public DialoghiNulli
{
public:
    // The text goes both ways: it arrives as the proposal and leaves as the answer. The proposal
    // is recorded before it is overwritten, and a cancelled prompt leaves it untouched.
    bool getText(const QString &etichetta, QString &testo) override
    {
        domande << etichetta;
        proposte << testo;
        if (!accetta)
            return false;
        testo = risposta;
        return true;
    }
    QStringList domande;
    QStringList proposte;
    // Prompts are cancelled unless a test asks otherwise, so a prompt nobody expected adds no
    // filter.
    bool accetta = false;
    QString risposta;
};

// File, Context, Source, Source comment, Translation, Translation comment, status.
QStandardItemModel *Traduzioni(const QList<QStringList> &righe)
{
    // The model has no parent and belongs to the caller, who must delete it; the fixture keeps it
    // in a unique_ptr. The items belong to the model once appended.
    auto *modello = new QStandardItemModel;
    modello->setHorizontalHeaderLabels({"File",
                                        "Context",
                                        "Source",
                                        "Source comment",
                                        "Translation",
                                        "Translation comment",
                                        "Translation status"});
    for (const QStringList &riga : righe) {
        QList<QStandardItem *> celle;
        for (const QString &testo : riga)
            celle << new QStandardItem(testo);
        modello->appendRow(celle);
    }
    return modello;
}

// Reads the rows in the order of the given model. With the model of the table view this is what
// the user sees, after filtering and grouping.
QStringList Colonna(const QAbstractItemModel *modello, int colonna)
{
    QStringList testi;
    for (int r = 0; r < modello->rowCount(); ++r)
        testi << modello->index(r, colonna).data().toString();
    return testi;
}

QStringList Descrizioni(DlgAnalizzaDati &dialogo)
{
    return Colonna(dialogo.GetUi()->listViewFiltri->model(), 0);
}

// The text must match exactly, including the trailing dots of entries that open a prompt. Submenus
// are not searched, and nullptr tells the caller that there is no such entry.
QAction *Voce(QMenu *menu, const QString &testo)
{
    for (QAction *azione : menu->actions())
        if (azione->text() == testo)
            return azione;
    return nullptr;
}

class AnalizzaDati : public ::testing::Test
{
protected:
    // The rows are chosen to overlap: "Totale" in three letter cases, "Conti" both as a context
    // and as a source, "iniziale" at the end of one text and at the start of another. The dialog
    // gets a bare pointer to the model, so modello must stay declared before dialogo, to be built
    // first and destroyed last.
    AnalizzaDati()
        : modello(Traduzioni({{"a.ts", "Conti", "Totale", "", "Total", "", ""},
                              {"a.ts", "Conti", "totale", "", "", "", "unfinished"},
                              {"a.ts", "Conti", "TOTALE", "", "TOTAL", "", ""},
                              {"a.ts", "Saldi", "Conto", "", "Account", "", ""},
                              {"a.ts", "Saldi", "Conti", "", "Accounts", "", "unfinished"},
                              {"b.ts", "Saldi", "Saldo iniziale", "", "Opening", "", ""},
                              {"b.ts", "Errori", "iniziale anno", "", "Year start", "", ""},
                              {"b.ts", "Errori", "error text", "", "err", "", ""}}))
        , dialogo(modello.get())
    {
        ToolMgr::SetDialoghi(&dialoghi);
        dialogo.show();
        // The clicks aim at the rectangles of the cells, which are settled only once the window is
        // really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    }
    // The body runs before the members are destroyed, so ToolMgr lets go of dialoghi while it
    // still exists.
    ~AnalizzaDati() override { ToolMgr::SetDialoghi(nullptr); }

    QTableView *Tabella() { return dialogo.GetUi()->tableView; }
    // Clicks the cells of the shown table, the later ones with Ctrl held.
    void Seleziona(const QList<QPair<int, int>> &celle)
    {
        // The first click without Ctrl drops the previous selection and each later one adds to it.
        // Ctrl toggles, so a cell given twice would end up unselected.
        Qt::KeyboardModifiers modificatori = Qt::NoModifier;
        for (const auto &[riga, colonna] : celle) {
            // The positions count the rows shown now, not those of the source model, so they have
            // to be looked up again after each filter.
            const QRect rettangolo =
                Tabella()->visualRect(Tabella()->model()->index(riga, colonna));
            QTest::mouseClick(
                Tabella()->viewport(), Qt::LeftButton, modificatori, rettangolo.center());
            modificatori = Qt::ControlModifier;
        }
    }
    // The row of the shown table whose source cell reads the text.
    int Riga(const QString &sorgente) { return Colonna(Tabella()->model(), 2).indexOf(sorgente); }
    // The ASSERT leaves only this helper and the calling test goes on. An entry that prompts
    // returns at once, because dialoghi answers without opening a window.
    void Scegli(const QString &voce)
    {
        QAction *azione = Voce(dialogo.GetMenuFiltri(), voce);
        ASSERT_NE(azione, nullptr) << voce.toStdString();
        azione->trigger();
    }

    DialoghiTesto dialoghi;
    std::unique_ptr<QStandardItemModel> modello;
    DlgAnalizzaDati dialogo;
};

TEST_F(AnalizzaDati, hiding_two_selected_texts_hides_every_letter_case_of_them)
{
    Seleziona({{Riga("Totale"), 2}, {Riga("totale"), 2}});
    Scegli("Nascondi uguali");
    // Only two of the three spellings were selected, yet "TOTALE" is gone as well; five of the
    // eight rows remain.
    EXPECT_EQ(Colonna(Tabella()->model(), 2),
              QStringList({"Conto", "Conti", "Saldo iniziale", "iniziale anno", "error text"}));
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Nascondi 'Source' 'Totale' o 'totale'"});
}

// The prompt and its proposal from the selected texts; a cancelled prompt
// adds nothing, an accepted one filters by the trimmed answer.
TEST_F(AnalizzaDati, the_text_entries_propose_the_common_part_of_the_selection)
{
    struct Caso
    {
        QString voce;
        QStringList selezione;
        QString domanda;
        QString proposta;
    };
    // The entries for the beginning propose the common start: "Conto" and "Conti" give "Cont",
    // "Saldo iniziale" and "Conto" give nothing. Those for contained text propose the longest
    // common piece. "Totale" and "totale" give "otale", so the proposal heeds letter case although
    // the filters do not.
    const QList<Caso> casi = {
        {"Visualizza iniziano per...",
         {"Conto", "Conti"},
         "Visualizze stringhe che iniziano per:",
         "Cont"},
        {"Visualizza contengono...",
         {"Saldo iniziale", "iniziale anno"},
         "Visualizze stringhe che contengono:",
         "iniziale"},
        {"Nascondi iniziano per...",
         {"Saldo iniziale", "Conto"},
         "Nascondi stringhe che iniziano per:",
         ""},
        {"Nascondi contengono...",
         {"Totale", "totale"},
         "Nascondi stringhe che contengono:",
         "otale"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.voce.toStdString());
        // The prompts pile up in dialoghi, so they are cleared for each case; the one-element
        // lists below then also prove that exactly one prompt came up.
        dialoghi.domande.clear();
        dialoghi.proposte.clear();
        QList<QPair<int, int>> celle;
        for (const QString &testo : caso.selezione)
            celle.append({Riga(testo), 2});
        Seleziona(celle);
        Scegli(caso.voce);
        EXPECT_EQ(dialoghi.domande, QStringList{caso.domanda});
        EXPECT_EQ(dialoghi.proposte, QStringList{caso.proposta});
        // No filter after a cancelled prompt also means that the next case finds all its rows in
        // the table.
        EXPECT_TRUE(dialogo.GetFiltri().isEmpty());
    }

    dialoghi.accetta = true;
    dialoghi.risposta = "  Cont ";
    Seleziona({{Riga("Conto"), 2}, {Riga("Conti"), 2}});
    Scegli("Visualizza iniziano per...");
    // The first three rows have "Conti" as their context but stay hidden, since the filter looks
    // only at the column of the selected cells.
    EXPECT_EQ(Colonna(Tabella()->model(), 2), QStringList({"Conto", "Conti"}));
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Visualizza 'Source' inizia per 'Cont'"});
}

TEST_F(AnalizzaDati, the_search_waits_for_the_pause_and_an_empty_field_shows_all_rows)
{
    QLineEdit *cerca = dialogo.GetUi()->lineEditTestoFiltro;
    // The capital D shows that letter case does not count: "salD" must find "Saldi" and "Saldo".
    QTest::keyClicks(cerca, "salD");
    // Nothing is filtered while the user may still be typing.
    EXPECT_EQ(Tabella()->model()->rowCount(), 8);
    EXPECT_TRUE(dialogo.GetTimerRicerca().isActive());
    // Read right after the last key, so the pause must be at least this long. A stopped timer
    // would give -1 and fail as well.
    EXPECT_GE(dialogo.GetTimerRicerca().remainingTime(), 250);
    // qWaitFor() keeps the event loop running, without which the timer could not fire; the 5
    // seconds are only an upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Tabella()->model()->rowCount() != 8; }, 5000));
    // Any cell of the row: "Saldi" in the context also matches.
    EXPECT_EQ(Colonna(Tabella()->model(), 2), QStringList({"Conto", "Conti", "Saldo iniziale"}));
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Visualizza '*' contiene 'salD'"});

    // A further search replaces the last one.
    QTest::keyClick(cerca, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cerca, Qt::Key_Backspace);
    // Waits for the timer and not for the row count, so the checks run after the pause has ended,
    // whatever the search did to the table.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo.GetTimerRicerca().isActive(); }, 5000));
    EXPECT_EQ(Tabella()->model()->rowCount(), 8);
    // The empty search remains in the list as a filter that every row passes; a single line shows
    // that it took the place of 'salD' and was not added to it.
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Visualizza '*' contiene ''"});
}

TEST_F(AnalizzaDati, remove_last_while_grouped_only_ungroups)
{
    // The selected cell lies in the Context column, so that is the column filtered. The cancelled
    // prompt leaves the selection as it is, and the second choice below uses it without another
    // click.
    Seleziona({{Riga("error text"), 1}});
    Scegli("Visualizza contengono...");
    ASSERT_TRUE(dialogo.GetFiltri().isEmpty()); // cancelled
    dialoghi.accetta = true;
    dialoghi.risposta = "err";
    Scegli("Visualizza contengono...");
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Visualizza 'Context' contiene 'err'"});
    // "err" finds the two rows with the context "Errori".
    ASSERT_EQ(Tabella()->model()->rowCount(), 2);

    // The column of the selected cell, here File, is the one grouped by. Both remaining rows read
    // "b.ts" and fold into one.
    Seleziona({{0, 0}});
    Scegli("Raggruppa");
    EXPECT_TRUE(dialogo.IsRaggruppato());
    EXPECT_EQ(Descrizioni(dialogo),
              QStringList({"Visualizza 'Context' contiene 'err'", "Raggruppato"}));
    // One row per distinct file of the filtered rows, "*" elsewhere.
    EXPECT_EQ(Colonna(Tabella()->model(), 0), QStringList{"b.ts"});
    EXPECT_EQ(Colonna(Tabella()->model(), 2), QStringList{"*"});

    // The grouping came last and goes first: one press brings both rows back and leaves the filter
    // in place.
    QTest::mouseClick(dialogo.GetUi()->btnAnnulla, Qt::LeftButton);
    EXPECT_FALSE(dialogo.IsRaggruppato());
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Visualizza 'Context' contiene 'err'"});
    EXPECT_EQ(Tabella()->model()->rowCount(), 2);
}

TEST_F(AnalizzaDati, remove_last_makes_the_cell_of_the_filter_current_again)
{
    Seleziona({{Riga("Conto"), 2}});
    Scegli("Nascondi uguali");
    Seleziona({{Riga("Saldo iniziale"), 1}});
    Scegli("Visualizza uguali");
    // The second filter keeps the context "Saldi", which has three rows; "Conto" is one of them
    // but is still hidden by the first filter, so two are left.
    ASSERT_EQ(Colonna(Tabella()->model(), 2), QStringList({"Conti", "Saldo iniziale"}));
    // Moves the current cell elsewhere, so that its return to the filtered cell can only come from
    // the button.
    Seleziona({{Riga("Conti"), 3}});

    QTest::mouseClick(dialogo.GetUi()->btnAnnulla, Qt::LeftButton);
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Nascondi 'Source' 'Conto'"});
    // The row is recognised by its source text in column 2, because its position changes when the
    // filter goes; the column is checked apart and must be 1, where the filter was made.
    EXPECT_EQ(Tabella()->currentIndex().siblingAtColumn(2).data().toString(), "Saldo iniziale");
    EXPECT_EQ(Tabella()->currentIndex().column(), 1);

    QTest::mouseClick(dialogo.GetUi()->btnRipristina, Qt::LeftButton);
    EXPECT_TRUE(Descrizioni(dialogo).isEmpty());
    EXPECT_EQ(Tabella()->model()->rowCount(), 8);
}

TEST_F(AnalizzaDati, a_double_clicked_predefined_set_replaces_the_filters)
{
    FiltroAnalizzaDati nonTerminate;
    nonTerminate.azione = FiltroAnalizzaDati::Visualizza;
    nonTerminate.valori = QStringList{"unfinished"};
    // Columns count from 0, so 6 is "Translation status".
    nonTerminate.colonna = 6;
    dialogo.AggiungiFiltroPredefinito("Non terminate", {nonTerminate});
    // An ordinary filter that the predefined set has to push out. "Conto" is not unfinished and
    // would be missing from the rows either way, so it is the single description below that proves
    // the replacement.
    Seleziona({{Riga("Conto"), 2}});
    Scegli("Nascondi uguali");

    QListView *lista = dialogo.GetUi()->listViewFiltriPredefiniti;
    const QPoint punto = lista->visualRect(lista->model()->index(0, 0)).center();
    // An item view takes a double click as such only on the item pressed last, so the plain click
    // has to come first.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    EXPECT_EQ(Colonna(Tabella()->model(), 2), QStringList({"totale", "Conti"}));
    EXPECT_EQ(Descrizioni(dialogo), QStringList{"Visualizza 'Translation status' 'unfinished'"});
}

// A right click opens the filter entries with "Copia", which copies the
// selected cells' texts one per line.
TEST_F(AnalizzaDati, the_context_menu_copies_the_selection)
{
    // The cells lie in different columns: the second is the translation of "Saldo iniziale", hence
    // "Opening" in the copied text.
    Seleziona({{Riga("Conto"), 2}, {Riga("Saldo iniziale"), 4}});
    const QPoint punto = Tabella()->visualRect(Tabella()->model()->index(Riga("Conto"), 2)).center();
    // The mouse clicks of QTest go straight to the widget and bring no context menu event with
    // them, so the event is made by hand, with the position both in the viewport and on the
    // screen.
    QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, Tabella()->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(Tabella()->viewport(), &evento);
    QMenu *menu = nullptr;
    // The dialog may hold several menus, such as the one for the filters; the one just opened is
    // the one that is visible. The check works because opening the menu does not block
    // sendEvent().
    for (QMenu *candidato : dialogo.findChildren<QMenu *>())
        if (candidato->isVisible())
            menu = candidato;
    ASSERT_NE(menu, nullptr);
    // Separators have no text of their own, so they are written as "-" and their places are
    // compared too.
    QStringList voci;
    for (QAction *azione : menu->actions())
        voci << (azione->isSeparator() ? QStringLiteral("-") : azione->text());
    EXPECT_EQ(voci,
              QStringList({"Visualizza uguali",
                           "Visualizza contengono...",
                           "Visualizza iniziano per...",
                           "-",
                           "Nascondi uguali",
                           "Nascondi contengono...",
                           "Nascondi iniziano per...",
                           "-",
                           "Raggruppa",
                           "Espandi",
                           "Espandi tutti",
                           "-",
                           "Copia"}));
    Voce(menu, "Copia")->trigger();
    // Triggering an action from code does not close the menu, and an open popup would keep the
    // mouse and keyboard to itself.
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), "Conto\nOpening");
}

class CopiaTabella : public ::testing::Test
{
protected:
    // Reads formats of the application's own as plain text. A missing format gives an empty
    // string, which then fails the comparison with a number.
    QString Testo(const QMimeData &dati, const char *formato)
    {
        return QString::fromLatin1(dati.data(QString::fromLatin1(formato)));
    }
};

TEST_F(CopiaTabella, two_columns_and_one_row_give_tab_separated_lines)
{
    std::unique_ptr<QStandardItemModel> modello(new QStandardItemModel);
    modello->setHorizontalHeaderLabels({"h1", "h2"});
    modello->appendRow({new QStandardItem("c1"), new QStandardItem("c2")});
    DlgAnalizzaDati dialogo(modello.get());
    dialogo.show();
    QTest::mouseClick(dialogo.GetUi()->btnCopyToClipboard, Qt::LeftButton);
    // The clipboard owns this object and replaces it at the next copy, which is why the second
    // dialog's data is fetched again below instead of being read through this pointer.
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    ASSERT_NE(dati, nullptr);
    // The headers form the first line, and there is no line break after the last row.
    EXPECT_EQ(dati->text(), "h1\th2\nc1\tc2");
    EXPECT_EQ(dati->html(),
              "<html><body><table><tr><td>h1</td><td>h2</td></tr>"
              "<tr><td>c1</td><td>c2</td></tr></table></body></html>");
    EXPECT_EQ(Testo(*dati, "korAppPid"), QString::number(QCoreApplication::applicationPid()));

    // The table id tells dialogs apart by a counter, never by an address.
    DlgAnalizzaDati altro(modello.get());
    // The difference of exactly 1 holds only while no other dialog is created between these two.
    EXPECT_EQ(altro.GetTableId(), dialogo.GetTableId() + 1);
    QTest::mouseClick(altro.GetUi()->btnCopyToClipboard, Qt::LeftButton);
    EXPECT_EQ(Testo(*QApplication::clipboard()->mimeData(), "korTableId"),
              QString::number(altro.GetTableId()));
}

// Markup, braces, backslashes and characters beyond Latin-1, inside and
// beyond the basic plane, must not break the HTML or the RTF.
TEST_F(CopiaTabella, special_characters_keep_html_and_rtf_well_formed)
{
    std::unique_ptr<QStandardItemModel> modello(new QStandardItemModel);
    // The headers are copied as cells too, so they also need escaping: the first one for HTML, the
    // second for RTF.
    modello->setHorizontalHeaderLabels({"<b>", "{x}"});
    modello->appendRow({new QStandardItem("a < b & c"), new QStandardItem("10 \u20ac")});
    modello->appendRow({new QStandardItem("c:\\dir {"),
                        new QStandardItem(QString::fromUtf8("x \xf0\x9f\x98\x80 \xc3\xa9"))});
    DlgAnalizzaDati dialogo(modello.get());
    QTest::mouseClick(dialogo.GetUi()->btnCopyToClipboard, Qt::LeftButton);
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    ASSERT_NE(dati, nullptr);

    QTemporaryDir cartella;
    QFile file(cartella.filePath("copia.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dati->html().toUtf8());
    // Closing writes out what is still buffered, so xmllint reads the complete text.
    file.close();
    QProcess xmllint;
    xmllint.start("xmllint", {"--html", "--noout", file.fileName()});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0);
    // Needs xmllint on the machine. Its complaints go to standard error, so silence there is
    // required besides the exit code 0.
    EXPECT_EQ(QString::fromUtf8(xmllint.readAllStandardError()), "");
    EXPECT_TRUE(dati->html().contains("<td>a &lt; b &amp; c</td>"));

    const QByteArray rtf = dati->data("text/rtf");
    // Every brace of the cells is escaped: none is left unescaped.
    int aperte = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        if (rtf.at(i) == '\\') {
            ++i;
            continue;
        }
        if (rtf.at(i) == '{')
            ++aperte;
        else if (rtf.at(i) == '}')
            --aperte;
        // Checked at each step, because a closing brace before its opening one would still give 0
        // at the end.
        EXPECT_GE(aperte, 0);
    }
    EXPECT_EQ(aperte, 0);
    // RTF writes a UTF-16 unit as a signed 16-bit decimal, followed by a "?" for readers that do
    // not know it. U+20AC is 8364 and fits; a unit above 32767 has 65536 taken off, so the first
    // half of the emoji is 55357 - 65536 = -10179.
    EXPECT_TRUE(rtf.contains("\\intbl 10 \\u8364? \\cell \n")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\intbl \\{x\\} \\cell \n")) << rtf.constData();
    // The backslash of the path is doubled and the lone brace gets one of its own, so neither can
    // start a control word or a group.
    EXPECT_TRUE(rtf.contains("\\intbl c:\\\\dir \\{ \\cell \n")) << rtf.constData();
    // U+1F600 as its two UTF-16 halves, signed; é stays a Latin-1 byte.
    EXPECT_TRUE(rtf.contains("\\intbl x \\u-10179?\\u-8704? \xe9 \\cell \n")) << rtf.constData();
}

} // namespace
