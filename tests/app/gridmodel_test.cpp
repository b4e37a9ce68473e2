// The texts behind a results grid: the grid's own addressing, the headings offered to
// the headers, and long fills made in one change.
#include "ui/gridmodel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qm;

namespace {

// A grid of `rows` x `cols` whose cell (r, c) reads "r,c".
void fill(GridModel& model, int rows, int cols) {
    model.setRowCount(rows);
    model.setColumnCount(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            model.setText(r, c, QString("%1,%2").arg(r).arg(c));
}

QString header(const GridModel& model, int section, Qt::Orientation orientation) {
    return model.headerData(section, orientation).toString();
}

struct HeadingCase {
    std::string name;
    int fixedRows;
    int fixedCols;
    QStringList rowHeadings;
    QString column1; // what the header above column 1 shows
    QString row2;    // what the header beside row 2 shows
};

class Headings : public testing::TestWithParam<HeadingCase> {};

TEST_P(Headings, TheHeadersShowTheFixedCellsOrTheGivenList) {
    const HeadingCase& c = GetParam();
    GridModel model;
    fill(model, 4, 3);
    model.setFixedRows(c.fixedRows);
    model.setFixedCols(c.fixedCols);
    if (!c.rowHeadings.isEmpty())
        model.setRowHeadings(c.rowHeadings);
    EXPECT_EQ(header(model, 1, Qt::Horizontal), c.column1);
    EXPECT_EQ(header(model, 2, Qt::Vertical), c.row2);
    // The headings stay cells of the grid, addressed as before.
    EXPECT_EQ(model.text(0, 1), "0,1");
    EXPECT_EQ(model.index(2, 1).data().toString(), "2,1");
}

INSTANTIATE_TEST_SUITE_P(
    GridModel, Headings,
    testing::Values(HeadingCase{"NoHeadings", 0, 0, {}, "", ""},
                    HeadingCase{"OneHeadingRow", 1, 0, {}, "0,1", ""},
                    HeadingCase{"TwoHeadingRowsStack", 2, 0, {}, "0,1\n1,1", ""},
                    HeadingCase{"NamingColumn", 1, 1, {}, "0,1", "2,0"},
                    HeadingCase{"TwoNamingColumns", 1, 2, {}, "0,1", "2,0 2,1"},
                    HeadingCase{"ListedRowHeadings", 1, 0, {"", "one", "two"}, "0,1", "two"},
                    HeadingCase{"ListBeforeNamingColumn", 1, 1, {"a", "b", "c"}, "0,1", "c"},
                    HeadingCase{"RowPastTheList", 1, 0, {"", "one"}, "0,1", ""}),
    [](const testing::TestParamInfo<HeadingCase>& info) { return info.param.name; });

// How many of each change a view hears of.
struct Heard {
    int inserted = 0;
    int removed = 0;
    int changed = 0;
    int headings = 0;

    explicit Heard(GridModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { ++inserted; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this] { ++removed; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this] { ++changed; });
        QObject::connect(&model, &QAbstractItemModel::headerDataChanged, [this] { ++headings; });
    }
};

struct FillCase {
    std::string name;
    bool sourced; // read through a source rather than handed over
    int rowsBefore;
    int rowsGiven;
    int inserted;
    int removed;
    int changed;
};

class Fills : public testing::TestWithParam<FillCase> {};

TEST_P(Fills, ReplaceTheRowsInOneChange) {
    const FillCase& c = GetParam();
    GridModel model;
    fill(model, c.rowsBefore, 2);
    model.setFixedRows(1);
    model.setFixedCols(1);
    std::vector<Record> rows;
    for (int r = 0; r < c.rowsGiven; ++r)
        rows.push_back({"n" + std::to_string(r), "v" + std::to_string(r)});
    const Heard heard(model);
    if (c.sourced)
        model.setSourcedRows(1, c.rowsGiven, [&rows](int row, std::span<std::string_view> texts) {
            for (std::size_t col = 0; col < texts.size(); ++col)
                texts[col] = rows[static_cast<std::size_t>(row - 1)][col];
        });
    else
        model.setRows(1, rows);
    EXPECT_EQ(model.rowCount(), 1 + c.rowsGiven);
    EXPECT_EQ(heard.inserted, c.inserted);
    EXPECT_EQ(heard.removed, c.removed);
    EXPECT_EQ(heard.changed, c.changed);
    // Rows kept in place name their rows anew through one heading change.
    EXPECT_EQ(heard.headings, c.changed);
    EXPECT_EQ(model.text(0, 1), "0,1");
    for (int r = 0; r < c.rowsGiven; ++r) {
        EXPECT_EQ(model.text(1 + r, 1), QString("v%1").arg(r));
        EXPECT_EQ(header(model, 1 + r, Qt::Vertical), QString("n%1").arg(r));
    }
}

INSTANTIATE_TEST_SUITE_P(GridModel, Fills,
                         testing::Values(FillCase{"IntoAnEmptyGrid", false, 1, 3, 1, 0, 0},
                                         FillCase{"OverAsManyRows", false, 4, 3, 0, 0, 1},
                                         FillCase{"LongerThanBefore", false, 3, 5, 1, 0, 1},
                                         FillCase{"ShorterThanBefore", false, 6, 2, 0, 1, 1},
                                         FillCase{"Emptied", false, 5, 0, 0, 1, 0},
                                         FillCase{"SourcedIntoAnEmptyGrid", true, 1, 3, 1, 0, 0},
                                         FillCase{"SourcedOverAsManyRows", true, 4, 3, 0, 0, 1},
                                         FillCase{"SourcedLonger", true, 3, 5, 1, 0, 1},
                                         FillCase{"SourcedShorter", true, 6, 2, 0, 1, 1},
                                         FillCase{"SourcedNone", true, 5, 0, 0, 1, 0}),
                         [](const testing::TestParamInfo<FillCase>& info) {
                             return info.param.name;
                         });

// Sourced rows are read where their owner keeps them, until the grid must change them:
// then it keeps its own copy, and the owner's rows may go.
TEST(GridModel, SourcedRowsAreCopiedOnlyWhenChanged) {
    GridModel model;
    model.setColumnCount(2);
    model.setFixedRows(1);
    model.setText(0, 1, "heading");
    auto owned = std::make_unique<std::vector<Record>>(
        std::vector<Record>{{"a", "long text"}, {"b", "x"}, {"c", "yy"}});
    int reads = 0;
    model.setSourcedRows(1, 3, [&owned, &reads](int row, std::span<std::string_view> texts) {
        ++reads;
        for (std::size_t col = 0; col < texts.size(); ++col)
            texts[col] = (*owned)[static_cast<std::size_t>(row - 1)][col];
    });
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.text(2, 0), "b");
    EXPECT_EQ(model.index(3, 1).data().toString(), "yy");
    EXPECT_EQ(model.longestTexts(2)[1], QStringList({"long text", "yy"}));
    EXPECT_EQ(model.text(0, 1), "heading");
    // A heading is the grid's own: setting it reads none of the owner's rows.
    const int readsBefore = reads;
    model.setText(0, 1, "new heading");
    EXPECT_EQ(reads, readsBefore);
    EXPECT_EQ(model.text(0, 1), "new heading");

    model.setText(2, 1, "changed");
    owned.reset();
    EXPECT_EQ(model.text(1, 1), "long text");
    EXPECT_EQ(model.text(2, 1), "changed");
    EXPECT_EQ(model.text(3, 0), "c");
    model.setRowCount(5);
    EXPECT_EQ(model.text(4, 0), "");
    EXPECT_EQ(model.text(3, 1), "yy");
}

TEST(GridModel, ARowHeadingSizeIsOfferedToTheHeader) {
    GridModel model;
    fill(model, 3, 2);
    model.setFixedCols(1);
    EXPECT_FALSE(model.headerData(1, Qt::Vertical, Qt::SizeHintRole).isValid());
    const Heard heard(model);
    model.setRowHeadingSize(QSize(80, 20));
    EXPECT_EQ(heard.headings, 1);
    EXPECT_EQ(model.headerData(2, Qt::Vertical, Qt::SizeHintRole).toSize(), QSize(80, 20));
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::SizeHintRole).isValid());
    EXPECT_EQ(header(model, 2, Qt::Vertical), "2,0");
}

TEST(GridModel, ShortRowsArePaddedAndLongOnesCut) {
    GridModel model;
    model.setColumnCount(3);
    model.setRows(0, {{"a"}, {"b", "c", "d", "e"}});
    EXPECT_EQ(model.text(0, 0), "a");
    EXPECT_EQ(model.text(0, 2), "");
    EXPECT_EQ(model.text(1, 2), "d");
    EXPECT_EQ(model.text(1, 3), "");
    EXPECT_EQ(model.columnCount(), 3);
}

TEST(GridModel, ATextPastTheEndGrowsTheGrid) {
    GridModel model;
    model.setText(2, 4, "far");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.text(2, 4), "far");
    EXPECT_EQ(model.text(0, 0), "");
    EXPECT_EQ(model.text(9, 9), "");
}

TEST(GridModel, TextsKeepEveryCharacter) {
    GridModel model;
    const QString text = QString::fromUtf8("\xc3\x98 12 \xc2\xb5m \xe2\x80\x93 Ti-6Al-4V");
    model.setText(1, 1, text);
    model.setRows(2, {{"", "\xc2\xb0"}});
    EXPECT_EQ(model.text(1, 1), text);
    EXPECT_EQ(model.index(1, 1).data().toString(), text);
    EXPECT_EQ(model.text(2, 1), QString::fromUtf8("\xc2\xb0"));
}

TEST(GridModel, AlignmentHoldsForCellsMadeLater) {
    GridModel model;
    model.setColumnAlignment(1, Qt::AlignCenter);
    model.setText(3, 1, "x");
    EXPECT_EQ(model.index(3, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(model.index(3, 0).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
}

TEST(GridModel, TheLongestTextsOfAColumnSkipTheHeadings) {
    GridModel model;
    model.setColumnCount(2);
    model.setRows(0,
                  {{"", "A very long heading"}, {"", "ab"}, {"", "abcd"}, {"", "a"}, {"", "abc"}});
    model.setFixedRows(1);
    EXPECT_EQ(model.longestTexts(2), (std::vector<QStringList>{{"", ""}, {"abcd", "abc"}}));
    EXPECT_EQ(model.longestTexts(9)[1], QStringList({"abcd", "abc", "ab", "a"}));
    EXPECT_EQ(model.longestTexts(0), std::vector<QStringList>(2));
}

} // namespace
