#include "db/connection/KDO_SQLNames.h"

#include "core/messages/EKolvexError.h"

#include <gtest/gtest.h>

namespace KDO_SQLNames_test {
namespace {

TEST(SQLNamesTest, ColumnAndOrderListsHoldNamesOnly)
{
    struct Row {
        const char* list;
        bool asColumns;
        bool asOrder;
    };
    const Row rows[] = {
        {"ID", true, true},
        {"GRP, ID", true, true},
        {"  GRP ,ID  ", true, true},
        {"T.ID, GEO.T.GRP", true, true},
        {"*", true, false},
        {"T.*, ID", true, false},
        {"MAX(INVID)", true, true},
        {"Count(ID) AS VCNT", true, false},
        {"COUNT (*)", true, true},
        {"sum( T.VAL ) AS S, MIN(VAL)", true, false},
        {"sum( T.VAL ), MIN(VAL) DESC", false, true},
        {"ID DESC, GRP asc", false, true},
        {"ID AS X", true, false},
        {"", false, false},
        {"ID,", false, false},
        {"ID) || ('x'", false, false},
        {"ID || 'x'", false, false},
        {"ID; DROP TABLE T", false, false},
        {"ID FROM T UNION SELECT PASSWORD", false, false},
        {"ID X", false, false},
        {"ID AS", false, false},
        {"* AS X", false, false},
        {"T.*.ID", false, false},
        {"1ID", false, false},
        {"LOWER(ID)", false, false},
        {"MAX(ID, GRP)", false, false},
        {"MAX(ID", false, false},
        {"(SELECT GRP FROM T)", false, false},
        {"ID -- comment", false, false},
        {"\"ID\"", false, false},
        {"T..ID", false, false},
        {"ID DESC DESC", false, false},
        {"GR\u00dcN", false, false},
    };
    for (const Row& row : rows) {
        const QString list = QString::fromUtf8(row.list);
        EXPECT_EQ(KDO_IsValidSQLFieldList(list), row.asColumns) << row.list;
        EXPECT_EQ(KDO_IsValidSQLOrderList(list), row.asOrder) << row.list;
    }

    try {
        KDO_CheckSQLFieldList(QStringLiteral("ID) || ('x'"));
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("80040E14: ID) || ('x'")}));
    }
    EXPECT_THROW(KDO_CheckSQLOrderList(QStringLiteral("*")), EKolvexError);
    EXPECT_NO_THROW(KDO_CheckSQLOrderList(QStringLiteral("ID DESC")));
}

} // namespace
} // namespace KDO_SQLNames_test
