#include "tests/spoiled/spoiler.h"

#include "platform/db/database_error.h"

#include <random>

namespace test {
namespace {

// A column of a base table, as the catalogue gives it.
struct Column {
    QString table;
    QString name;
    int type = 0;   // RDB$FIELD_TYPE
    int scale = 0;  // negative for fixed decimals
    int length = 0; // in characters, for texts
};

std::vector<Column> Columns(db::Connection& books) {
    return books.Load(R"(SELECT TRIM(R.RDB$RELATION_NAME), TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE,
                                COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0)
                         FROM RDB$RELATION_FIELDS R
                         JOIN RDB$RELATIONS T ON T.RDB$RELATION_NAME = R.RDB$RELATION_NAME
                         JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE
                         WHERE COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0 AND T.RDB$VIEW_BLR IS NULL
                           AND F.RDB$COMPUTED_BLR IS NULL
                         ORDER BY 1, 2)",
                      {}, [](const db::Row& row) {
                          return Column{row.At(0).Text(), row.At(1).Text(), static_cast<int>(row.At(2).Int()),
                                        static_cast<int>(row.At(3).Int()), static_cast<int>(row.At(4).Int())};
                      });
}

class Spoiler {
public:
    explicit Spoiler(unsigned seed) : random_(seed) {}

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    template <typename T, size_t n>
    const T& OneOf(const T (&choices)[n]) {
        return choices[Below(static_cast<int>(n))];
    }

    Value For(const Column& column) {
        if (Below(6) == 0)
            return {};
        switch (column.type) {
        case 7:  // SMALLINT
        case 8:  // INTEGER
        case 16: // BIGINT
            if (column.scale < 0) {
                static const qint64 kCents[] = {0, -1, -123456789, 999999999999, -999999999999, 99999999999999};
                return Currency::FromCents(OneOf(kCents));
            } else {
                static const int kCodes[] = {0, -1, 9, 99, 987654, 32767};
                return column.type == 7 ? Below(2) ? 0 : -1 : OneOf(kCodes);
            }
        case 10:   // FLOAT
        case 27: { // DOUBLE PRECISION
            static const double kNumbers[] = {0, -1, -1e12, 1e12, 0.005, -0.125};
            return OneOf(kNumbers);
        }
        case 12:   // DATE
        case 35: { // TIMESTAMP
            static const QDate kDates[] = {QDate(1900, 1, 1), QDate(2099, 12, 31), QDate(2020, 2, 29),
                                           QDate(2019, 12, 31), QDate(2021, 1, 1)};
            return OneOf(kDates);
        }
        case 261: // BLOB
            return Text(4000);
        default: // CHAR, VARCHAR
            return Text(std::max(column.length, 1));
        }
    }

private:
    QString Text(int length) {
        static const QString kTexts[] = {"",         " ",  "'", "\"", "O'Brien \"Zé\"", "linha\r\nquebrada",
                                         "a;b|c<&>", "\t", "0", "-1", "ÇÃÉÍÓÚçãéíóú–€"};
        if (Below(3) == 0) // fills the column
            return QString("Ação'\"\r\n").repeated(length / 8 + 1).left(length);
        return OneOf(kTexts).left(length);
    }

    std::mt19937 random_;
};

// What the jobs read before they write anything, each of which stops its job at once when blank or pointing at
// nothing: the SICOM deliveries read the court's codes and types of the entities and units, the entity's lock, the
// Fundeb deductions, the laws, the correspondence of revenue codes, the sheet and creditor of each commitment of the
// month, the unit of each budget and revenue sheet, and what the month's typed rows name: a complement's unit, a debt's
// unit and its movements' type, a contract's creditor and works, a bidder's or responsible's supplier, a fuel
// requisition's vehicle; the budget XML the entities' local code; the renumbering the entity's type at the court; the
// cash flow whether each payment is apportioned to its commitments; the trial balance the chart's first level; the
// general balance the entity's name and court type; and every printed report the stored document of its signatures.
bool CheckedAtStart(const Column& column) {
    static const std::map<QString, QStringList> kChecked = {
        {"TABEMPRESA",
         {"EMPRESA", "NOME", "CODAUDESP", "TIPO", "TIPO_TCE", "TIPO_TCE2", "CODLO_TCE", "TRAVA", "INCORPORADO"}},
        {"TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "CODTCE", "CODAUDESP"}},
        {"RECORC_DEDUCOES", {"COD_TCE"}},
        {"DESPES", {"FICHA", "CODIF"}},
        {"DESDIS", {"FICHA", "CODLO"}},
        {"RECDIS", {"CODLOREC"}},
        {"DESFOR", {"CODIF"}},
        {"TCMGO_DCL", {"PODER", "ORGAO", "UNIDADE"}},
        {"TCMGO_DIC", {"PODER", "ORGAO", "UNIDADE"}},
        {"TCMGO_DIC_DETALHE", {"TPDETALHE"}},
        {"CONTRATOS", {"CODIF"}},
        {"CONTRATOS_OBRA", {"CODOBRA"}},
        {"CADOBRA", {"SEQUENCIAL"}},
        {"PROLICS", {"CODIF"}},
        {"RESPFASELIC", {"CODIF"}},
        {"ICADREQ", {"PLACA"}},
        {"VEICULO", {"PLACA"}},
        {"PPA_CADASTRO", {"MODULO", "LEI", "CODLEI"}},
        {"RECTAB", {"CODRE", "COD_TCE"}},
        {"ORDPAG", {"ORDPG", "COMP", "DTPAG"}},
        {"RATEIO_PAGAMENTO", {"ORDPG", "ID"}},
        {"CONPLA_TCE", {"N1"}},
        {"XMLFORFILES", {"ARQUIVO"}},
    };
    const auto table = kChecked.find(column.table);
    return table != kChecked.end() && table->second.contains(column.name);
}

} // namespace

QStringList Spoil(db::Connection& books, unsigned seed, int changes, Alvo alvo) {
    std::vector<Column> columns = Columns(books);
    // The script version and the client record only stop the program at start-up, which their own tests show.
    std::erase_if(columns, [&](const Column& column) {
        return column.table == "VERSAO" || column.table == "CADCLI" ||
               CheckedAtStart(column) != (alvo == Alvo::VerificacoesIniciais);
    });
    // Each table's rows in the order of their keys, which an update leaves in place.
    std::map<QString, std::vector<QByteArray>> rows;
    for (const Column& column : columns) {
        if (!rows.contains(column.table))
            rows[column.table] = books.Load(
                db::Sql("SELECT RDB$DB_KEY FROM :table ORDER BY 1", {{"table", db::Sql::Name(column.table)}}),
                [](const db::Row& row) { return row.At(0).Bytes(); });
    }
    std::erase_if(columns, [&](const Column& column) { return rows[column.table].empty(); });

    Spoiler spoiler(seed);
    QStringList done;
    for (int change = 0; change < changes && !columns.empty(); ++change) {
        const Column& column = columns[static_cast<size_t>(spoiler.Below(static_cast<int>(columns.size())))];
        const std::vector<QByteArray>& keys = rows[column.table];
        const int row = spoiler.Below(static_cast<int>(keys.size())) + 1;
        const Value value = spoiler.For(column);
        try {
            // Names from the catalogue, checked by Sql::Name.
            books.Execute(db::Sql("UPDATE :table SET :column = :value WHERE RDB$DB_KEY = :key",
                                  {{"table", db::Sql::Name(column.table)},
                                   {"column", db::Sql::Name(column.name)},
                                   {"value", value},
                                   {"key", keys[static_cast<size_t>(row - 1)]}}));
            done.append(QString("%1.%2 linha %3 = %4")
                            .arg(column.table, column.name)
                            .arg(row)
                            .arg(value.Text().replace('\r', "\\r").replace('\n', "\\n")));
        } catch (const db::DatabaseError&) {
            // A null that the column refuses, or a key that another row holds: as a real suite would.
        }
    }
    return done;
}

} // namespace test
