/*
 * Feeds small CSV and XML texts to the two table readers and checks what lookups return, above all
 * for missing, repeated and malformed data. Errors are collected through TakeErrors instead of
 * stopping the load.
 */
#include "framework/tables/JxCSVLoader.h"
#include "framework/tables/XMLParserIf.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using TableReaders = EngineTest;

TEST_F(TableReaders, ACellReadsEveryWayAndAMissingOneAsMinusOne) {
    // The note line has no numeric id and gives no key. The last row has five cells for six
    // columns, so beyond is missing, whereas empty is there without content.
    WriteContent("Data/t.csv", "id,word,empty,real,big,beyond\r\n"
                               "a note\r\n"
                               "10001,\"a\\bc\",,2.5,5000000000\r\n");
    JxCSVLoader table;
    table.Load("Data/t");
    table.Load("Data/absent", 0, true);

    EXPECT_THAT(table.GetKeys(), ElementsAre(10001));
    EXPECT_EQ(table.GetDataStr(10001, "word"), "abc");
    EXPECT_EQ(table.GetDataStr(10001, "empty"), "");
    EXPECT_EQ(table.GetDataFloat(10001, "real"), 2.5f);
    EXPECT_EQ(table.GetDataLong(10001, "big"), 5'000'000'000);
    // A cell that exists but does not hold an int reads as 0, even 2.5 and 5000000000. The -1 is
    // left for a missing cell, column or row.
    for (const char* noInteger : {"word", "empty", "real", "big"})
        EXPECT_EQ(table.GetDataInt(10001, noInteger), 0) << noInteger;
    for (const auto [id, column] : {std::pair{10001, "beyond"}, {10001, "unknown"}, {99999, "word"}}) {
        EXPECT_EQ(table.GetDataInt(id, column), -1);
        EXPECT_EQ(table.GetDataStr(id, column), std::nullopt);
    }
}

TEST_F(TableReaders, QuotesProtectACommaInTheHeaderOnly) {
    WriteContent("Data/t.csv", "id,\"a,b\",c\n1,\"x,y\",z\n");
    JxCSVLoader table;
    table.Load("Data/t");
    // The header name keeps its quotes. The row is split at each comma into 1, x, y and z, so the
    // y lands under c.
    EXPECT_EQ(table.GetDataStr(1, "\"a,b\""), "x");
    EXPECT_EQ(table.GetDataStr(1, "c"), "y");
}

TEST_F(TableReaders, AnAddedFileUsesTheFirstHeaderAndRepeatsAreReported) {
    WriteContent("Data/first.csv", "id,power,power\n1,10,11\n");
    WriteContent("Data/second.csv", "5,other\n2,20\n1,30\n");
    JxCSVLoader table;
    table.Load("Data/first");
    table.Load("Data/second", 0, true);

    // The first line of the added file is skipped as a header although it starts with a number.
    // The repeated id is listed again, but lookups stay with the first row and the first power
    // column.
    EXPECT_THAT(table.GetKeys(), ElementsAre(1, 2, 1));
    EXPECT_EQ(table.GetDataInt(1, "power"), 10);
    EXPECT_EQ(table.GetDataInt(2, "power"), 20);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Table Load Error\n File = Data/first \n Colume = 2"),
                                          StartsWith("Table Add Error\n File = Data/second \n Line = 2")));
}

TEST_F(TableReaders, XmlElementsAreFoundByTheirUpperCasePath) {
    XMLParserIf xml;
    xml.Parse(R"(<root><shop>text<gem price="12 //* a remark" name="ruby"/><gem price="99"/></shop></root>)");
    EXPECT_THAT(TakeErrors(), ElementsAre("XMLParserIf.SearchElement - Redundant key : SHOP/GEM"));
    EXPECT_EQ(xml.GetElement("ROOT"), xml.GetRootElement());
    EXPECT_EQ(xml.GetAttributeSTRING("SHOP/GEM", "price"), "12 ");
    EXPECT_EQ(xml.GetAttributeINT("SHOP/GEM", "price"), 12);
    EXPECT_EQ(xml.GetAttributeINT("SHOP/GEM", "weight"), -2147483647);
    EXPECT_THROW(xml.GetAttributeINT("SHOP/GEM", "name"), std::invalid_argument);

    xml.Parse("no element");
    EXPECT_EQ(xml.GetElement("SHOP"), nullptr);
}

} // namespace
} // namespace kv
