#include "platform/table/table.h"

#include "tests/support/raises.h"

namespace {

using testing::ElementsAre;

Table Credores() {
    Table table({{"Codigo", FieldType::Integer}, {"NOME", FieldType::Text, 5}, {"VALOR", FieldType::Money}});
    table.AppendValues({1, "bia", 10});
    table.AppendValues({2, "Caio", 9.5_brl});
    table.AppendValues({3, Value(), 10});
    table.AppendValues({4, "Bia", 10});
    table.AppendValues({5, "Bia", Value()});
    return table;
}

std::vector<int> Codigos(const Table& table) {
    std::vector<int> codigos;
    for (const Row& row : table)
        codigos.push_back(row.Int("CODIGO"));
    return codigos;
}

TEST(TableTest, ValuesTakeTheTypeAndWidthOfTheirField) {
    Table table = Credores();
    Row& row = table.Append({{"codigo", "007"}, {"Nome", "Conceição"}});
    EXPECT_EQ(row[0], 7);
    EXPECT_EQ(row["NOME"], "Conce");
    EXPECT_TRUE(row.IsNull("VALOR"));

    row.Set({{"CODIGO", " "}, {"NOME", ""}, {"VALOR", 0.1 + 0.2}});
    EXPECT_TRUE(row.IsNull("CODIGO"));
    EXPECT_FALSE(row.IsNull("NOME"));
    EXPECT_EQ(row.Text("VALOR"), "0,3");
}

TEST(TableTest, MistakesAreRefusedAndAddNoRow) {
    Table table = Credores();
    EXPECT_THAT([&] { table.Append({{"NOME", "Davi"}, {"VALOR", "dez"}}); }, test::Raises("VALOR"));
    EXPECT_THAT([&] { table.Append({{"CPF", "1"}}); }, test::Raises("CPF"));
    EXPECT_THAT([&] { table.AppendValues({6, "Davi"}); }, test::Raises("2 valores para 3 campos"));
    EXPECT_THAT([&] { table.AddField({"nome"}); }, test::Raises("repetido"));
    EXPECT_EQ(table.RowCount(), 5);
}

TEST(TableTest, SortsStablyOnSeveralFieldsWithNullsFirst) {
    const auto sorted = [](const std::vector<SortKey>& keys) {
        Table table = Credores();
        table.Sort(keys);
        return Codigos(table);
    };
    EXPECT_THAT(sorted({"NOME"}), ElementsAre(3, 4, 5, 2, 1));
    EXPECT_THAT(sorted({IgnoringCase("NOME")}), ElementsAre(3, 1, 4, 5, 2));
    EXPECT_THAT(sorted({Descending("VALOR")}), ElementsAre(1, 3, 4, 2, 5));
    EXPECT_THAT(sorted({Descending("VALOR"), "NOME"}), ElementsAre(3, 4, 1, 2, 5));
}

TEST(TableTest, LocatesValuesAsTheyWouldBeStored) {
    Table table = Credores();
    table.Append({{"NOME", "Conceição"}});
    EXPECT_EQ(table.Locate({{"NOME", "Bia"}, {"VALOR", "10"}}), 3);
    EXPECT_EQ(table.Locate({{"NOME", "BIA"}}, Qt::CaseInsensitive), 0);
    EXPECT_EQ(table.Locate({{"VALOR", Value()}}), 4);
    EXPECT_EQ(table.Locate({{"NOME", "Conceição"}}), 5);
    EXPECT_EQ(table.Find({{"VALOR", 0}}), nullptr);
}

TEST(TableTest, CopiesAreIndependentAndMatchFieldsByName) {
    Table table = Credores();
    Table dez = table.Where([](const Row& row) { return row.Money("VALOR") == 10_brl; });
    dez.AddField({"MARCADO", FieldType::Boolean});
    dez[0].Set("CODIGO", 9);
    table.RemoveIf([](const Row& row) { return row.Text("NOME") == "Bia"; });
    EXPECT_THAT(Codigos(dez), ElementsAre(9, 3, 4));
    EXPECT_THAT(Codigos(table), ElementsAre(1, 2, 3));

    Table other({{"nome", FieldType::Text, 2}, {"CODIGO"}});
    EXPECT_EQ(other.AppendCopy(table[1]), other.NewRow({{"NOME", "Ca"}, {"CODIGO", "2"}}));
}

} // namespace
